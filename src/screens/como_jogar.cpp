/*
 * Lays out the rules window that belongs to the game screen, with both spinner pictures above the
 * rule lines, and wires its one button back to that screen. The constant table carries the whole
 * layout. The picture boxes take their final size from their pictures, not from the width and
 * height given here.
 */
#include "como_jogar.h"
#include "helptexts.h"
#include "quibarne.h"

#include <QPushButton>

namespace screens {

namespace {

using namespace colours;
using images::Picture;

// Marks the two lines on the spinners and the spinning; 11.25 points come out as 15 pixels, one
// less than the 16 of the 12 point window font.
constexpr Font Bold11 = {11.25, Bold};

// Three of the rule lines are drawn in the window font.
constexpr WindowLayout settings = {
    .name = "Como_Jogar",
    .caption = "AJUDA",
    .width = 7995,
    .height = 5985,
    .background = DarkGrey,
    .font = Font{12, Regular},
};

// From the top of the stacking order down.
constexpr Control controls[] = {
    {.kind = Kind::CommandButton, .name = "Command1", .left = 5880, .top = 5280, .width = 1935, .height = 495, .text = "Voltar", .font = Font{9.75, Bold}, .tabIndex = 2},
    {.kind = Kind::PictureBox, .name = "P1", .left = 1440, .top = 720, .width = 2040, .height = 1920, .picture = Picture::SpinnerI, .tabIndex = 0},
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 4560, .top = 720, .width = 2070, .height = 1905, .picture = Picture::SpinnerII, .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label12", .left = 120, .top = 2760, .width = 7695, .height = 375, .text = helptexts::twoSpinners, .font = Bold11, .foreColour = LightYellow, .tabIndex = 3},
    {.kind = Kind::Label, .name = "Label11", .left = 120, .top = 3480, .width = 7695, .height = 375, .text = helptexts::noted, .foreColour = LightYellow, .tabIndex = 4},
    {.kind = Kind::Label, .name = "Label10", .left = 120, .top = 3840, .width = 7695, .height = 735, .text = helptexts::playerA, .foreColour = LightYellow, .tabIndex = 5},
    {.kind = Kind::Label, .name = "Label9", .left = 120, .top = 4560, .width = 7815, .height = 735, .text = helptexts::playerB, .foreColour = LightYellow, .tabIndex = 6},
    {.kind = Kind::Label, .name = "Label8", .left = 120, .top = 3120, .width = 7695, .height = 495, .text = helptexts::spinning, .font = Bold11, .foreColour = LightYellow, .tabIndex = 7},
    {.kind = Kind::Label, .name = "Label1", .left = 0, .top = 0, .width = 7935, .height = 495, .text = helptexts::title, .font = Font{18, Bold}, .foreColour = Yellow, .tabIndex = 8, .align = Align::Centre},
};

} // namespace

// The button is looked up by its table name, so renaming Command1 there means renaming it here
// too.
Como_Jogar::Como_Jogar(Forms &forms)
    : Form(forms, settings, controls)
{
    // "Voltar"
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, [this] {
        // Hiding comes first so that the rules and the game screen are not up together.
        m_forms.hide(*this);
        m_forms.show<Quibarne>();
    });
}

} // namespace screens
