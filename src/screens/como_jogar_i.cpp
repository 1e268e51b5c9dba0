/*
 * Lays out the rules window that belongs to the title screen and wires its one button back there.
 * It shares its texts and pictures with Como_Jogar through helptexts and Picture, but keeps its
 * own positions, sizes and fonts, so a change of layout in one does not reach the other.
 */
#include "como_jogar_i.h"
#include "helptexts.h"
#include "inicio.h"

#include <QPushButton>

namespace screens {

namespace {

using namespace colours;
using images::Picture;

// For the two lines on the spinners and the spinning, 15 pixels high.
constexpr Font Bold11 = {11.25, Bold};
// Named on three rule lines because the window font here is smaller: 12 points give 16 pixels,
// 9.75 give 13.
constexpr Font Regular12 = {12, Regular};

// Every control with text names its own font, so changing the window font here leaves the
// displayed text as it is.
constexpr WindowLayout settings = {
    .name = "Como_Jogar_i",
    .caption = "AJUDA",
    .width = 7890,
    .height = 6000,
    .background = DarkGrey,
    .font = Font{9.75, Regular},
};

// From the top of the stacking order down; the title and the line about
// player B reach past the right edge of the client area.
constexpr Control controls[] = {
    {.kind = Kind::CommandButton, .name = "Command1", .left = 5880, .top = 5400, .width = 1935, .height = 495, .text = "Voltar", .font = Font{9.75, Bold}, .tabIndex = 2},
    {.kind = Kind::PictureBox, .name = "P1", .left = 1320, .top = 600, .width = 2040, .height = 1920, .picture = Picture::SpinnerI, .tabIndex = 0},
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 4440, .top = 600, .width = 2070, .height = 1905, .picture = Picture::SpinnerII, .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label2", .left = 120, .top = 3120, .width = 7695, .height = 735, .text = helptexts::spinning, .font = Bold11, .foreColour = LightYellow, .tabIndex = 3},
    {.kind = Kind::Label, .name = "Label7", .left = 120, .top = 4560, .width = 7815, .height = 735, .text = helptexts::playerB, .font = Regular12, .foreColour = LightYellow, .tabIndex = 4},
    {.kind = Kind::Label, .name = "Label6", .left = 120, .top = 3840, .width = 7695, .height = 735, .text = helptexts::playerA, .font = Regular12, .foreColour = LightYellow, .tabIndex = 5},
    {.kind = Kind::Label, .name = "Label5", .left = 120, .top = 3480, .width = 7695, .height = 375, .text = helptexts::noted, .font = Regular12, .foreColour = LightYellow, .tabIndex = 6},
    {.kind = Kind::Label, .name = "Label4", .left = 120, .top = 2760, .width = 7695, .height = 735, .text = helptexts::twoSpinners, .font = Bold11, .foreColour = LightYellow, .tabIndex = 7},
    {.kind = Kind::Label, .name = "Label1", .left = 0, .top = 0, .width = 7935, .height = 495, .text = helptexts::title, .font = Font{18, Bold}, .foreColour = Yellow, .tabIndex = 8, .align = Align::Centre},
};

} // namespace

// Passing this as the context ends the connection together with the window.
Como_Jogar_i::Como_Jogar_i(Forms &forms)
    : Form(forms, settings, controls)
{
    // "Voltar"
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, [this] {
        // Same order as in Como_Jogar: this window goes away before the next one appears.
        m_forms.hide(*this);
        m_forms.show<Inicio>();
    });
}

} // namespace screens
