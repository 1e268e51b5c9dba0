#pragma once

#include "forms.h"

namespace screens {

// The statistics window: each player's wins as a percentage of the spins.
class Fr : public Form
{
    Q_OBJECT
public:
    explicit Fr(Forms &forms);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void calcular();
    void voltar();
    void emptyBoxes();

    TextBox *Text5 = nullptr;
    TextBox *Text6 = nullptr;
};

} // namespace screens
