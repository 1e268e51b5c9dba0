/*
 * Builds the credits window from a constant table of one button and five labels, which the Form
 * base turns into widgets. All that is left to do afterwards is to tie the button to Forms::end,
 * so a click here ends the whole program and not just this window.
 */
#include "fim.h"

#include <QPushButton>

namespace screens {

namespace {

using namespace colours;
using images::Picture;

constexpr Font Regular12 = {12, Regular};

// 5070 by 3360 twips give a client area of 338 by 224 pixels. Label4 starts at 240 and is 5055
// wide, so it ends at 5295, 15 pixels beyond the right edge.
constexpr WindowLayout settings = {
    .name = "Fim",
    .caption = "FIM",
    .width = 5070,
    .height = 3360,
    .background = DarkGrey,
    .font = Font{8.25, Regular},
};

// From the top of the stacking order down. The school line sizes itself to
// its text on one line; the course line runs past the right edge.
constexpr Control controls[] = {
    {.kind = Kind::CommandButton, .name = "Command1", .left = 4200, .top = 2640, .width = 735, .height = 615, .picture = Picture::ExitDoor, .tabIndex = 4, .accessibleName = "Sair"},
    {.kind = Kind::Label, .name = "Label5", .left = 240, .top = 2160, .width = 4215, .height = 495, .text = "2008 / 2009", .font = Regular12, .foreColour = White, .tabIndex = 5},
    {.kind = Kind::Label, .name = "Label4", .left = 240, .top = 1320, .width = 5055, .height = 735, .text = "Curso de Programação de Jogos", .font = Regular12, .foreColour = White, .tabIndex = 3},
    {.kind = Kind::Label, .name = "Label3", .left = 240, .top = 1680, .width = 4185, .height = 345, .text = "Escola do Quibarne", .font = Regular12, .foreColour = White, .tabIndex = 2, .sizeToText = true},
    {.kind = Kind::Label, .name = "Label2", .left = 240, .top = 960, .width = 4215, .height = 495, .text = "Equipa Quibarne, n.º 1, turma A", .font = Regular12, .foreColour = White, .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 240, .width = 2775, .height = 495, .text = "Realizado por:", .font = Font{14.25, Regular}, .foreColour = Yellow, .tabIndex = 0},
};

} // namespace

Fim::Fim(Forms &forms)
    : Form(forms, settings, controls)
{
    // The lookup goes by the name in the table, so a button renamed there must be renamed here
    // too.
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { m_forms.end(); });
}

} // namespace screens
