/*
 * Declares a Form subclass that overrides load() and keeps its text and picture boxes as raw
 * pointers, with the spin and new-game steps private to it.
 */
#pragma once

#include "forms.h"

class QPushButton;

namespace screens {

// The game screen: both spinners, the drawn numbers, the players' result
// boxes and the counts.
class Quibarne : public Form
{
    Q_OBJECT
public:
    explicit Quibarne(Forms &forms);
    void load() override;

private:
    void rodar();
    void novoJogo();
    void showPlainSpinners();

    // Const covers only the screen's own pointers, so the box returned can still be changed.
    PictureBox *resultI(int number) const;
    PictureBox *resultII(int number) const;

    // Null until assigned, so nothing may dereference these earlier; destroying the raw pointers
    // frees no box.
    TextBox *Text1 = nullptr;
    TextBox *Text2 = nullptr;
    TextBox *Text3 = nullptr;
    TextBox *Text4 = nullptr;
    TextBox *Txt1 = nullptr;
    TextBox *Txt2 = nullptr;
    TextBox *Txt3 = nullptr;
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    PictureBox *Picture3 = nullptr;
    PictureBox *Picture4 = nullptr;
    PictureBox *Picture5 = nullptr;
    PictureBox *Picture6 = nullptr;
    PictureBox *Picture7 = nullptr;
    PictureBox *Picture8 = nullptr;
    PictureBox *Picture9 = nullptr;
    PictureBox *Picture10 = nullptr;
    PictureBox *Picture11 = nullptr;
};

} // namespace screens
