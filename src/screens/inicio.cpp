#include "inicio.h"
#include "como_jogar_i.h"
#include "fim.h"
#include "quibarne.h"

#include <QPushButton>

namespace screens {

namespace {

using namespace colours;
using images::Picture;

constexpr WindowLayout settings = {
    .name = "Inicio",
    .caption = "INÍCIO",
    .width = 6960,
    .height = 5985,
    .background = DarkGrey,
    .font = Font{8.25, Regular},
};

// From the top of the stacking order down. "Jogar" is a picture button
// with no picture, so it shows its caption like an ordinary button.
constexpr Control controls[] = {
    {.kind = Kind::CommandButton, .name = "Command3", .left = 2760, .top = 4320, .width = 1335, .height = 735, .text = "Ajuda", .font = Font{9.75, Bold}, .tabIndex = 3},
    {.kind = Kind::CommandButton, .name = "Command2", .left = 4800, .top = 4320, .width = 1335, .height = 735, .picture = Picture::ExitDoor, .tabIndex = 2, .accessibleName = "Sair"},
    {.kind = Kind::CommandButton, .name = "Command1", .left = 720, .top = 4320, .width = 1335, .height = 735, .text = "Jogar", .font = Font{9.75, Bold}, .tabIndex = 0},
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 1560, .top = 1200, .width = 3885, .height = 2835, .backColour = MenuText, .picture = Picture::RouletteWheel, .tabIndex = 4, .border = false, .fixedSize = true},
    {.kind = Kind::Label, .name = "Label1", .left = 0, .top = 240, .width = 6975, .height = 1095, .text = "QUIBARNE", .font = Font{18, Bold}, .foreColour = Yellow, .tabIndex = 1, .align = Align::Centre},
};

} // namespace

Inicio::Inicio(Forms &forms)
    : Form(forms, settings, controls)
{
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &Inicio::jogar);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, [this] { m_forms.show<Como_Jogar_i>(); });
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, [this] {
        m_forms.show<Fim>();
        m_forms.hide(*this);
    });
}

// "Jogar": the game screen's load handler shows this window again while it
// is created, so the hide must come after the show.
void Inicio::jogar()
{
    m_forms.show<Quibarne>();
    m_forms.hide(*this);
}

} // namespace screens
