/*
 * Runs the game screen: a click on "Rodar" asks the shared model for a spin, then shows the two
 * numbers, the matching result pictures, the winner's mark and the counts. The pictures of a
 * spinner lie on top of each other, and a result is shown by making one of them visible over the
 * plain spinner. Both "Rodar" and "Novo Jogo" therefore first go back to the plain spinners. The
 * counts live in the model, which the statistics window also reads; the boxes here only display
 * them.
 */
#include "quibarne.h"
#include "como_jogar.h"
#include "fim.h"
#include "fr.h"
#include "inicio.h"
#include "numbers.h"

#include <QPushButton>

namespace screens {

namespace {

using namespace colours;
using images::Picture;

// At points * 4 / 3, 9.75 points come to 13 pixels and the 12 points below to 16.
constexpr Font Bold9 = {9.75, Bold};
constexpr Font Bold12 = {12, Bold};

// The client area is 12420 / 15 = 828 by 8355 / 15 = 557 pixels. In the table below, the result
// pictures must stay ahead of Picture1 and Picture2, because an earlier row is stacked higher and
// the results have to cover the plain spinners.
constexpr WindowLayout settings = {
    .name = "Quibarne",
    .caption = "QUIBARNE",
    .width = 12420,
    .height = 8355,
    .background = Black,
    .font = Font{8.25, Regular},
};

// From the top of the stacking order down.
constexpr Control controls[] = {
    {.kind = Kind::TextBox, .name = "Text1", .left = 3600, .top = 6840, .width = 2055, .height = 495, .font = Bold12, .foreColour = Blue, .tabIndex = 30},
    {.kind = Kind::TextBox, .name = "Txt1", .left = 3600, .top = 4080, .width = 2055, .height = 495, .font = Bold12, .foreColour = Blue, .tabIndex = 29},
    {.kind = Kind::TextBox, .name = "Text2", .left = 6360, .top = 6840, .width = 2055, .height = 495, .font = Bold12, .foreColour = Blue, .tabIndex = 28},
    {.kind = Kind::CommandButton, .name = "Command7", .left = 5280, .top = 5520, .width = 1455, .height = 495, .text = "Rodar", .font = Bold9, .tabIndex = 25},
    {.kind = Kind::CommandButton, .name = "Command6", .left = 600, .top = 4560, .width = 1935, .height = 495, .text = "Ajuda", .font = Bold9, .tabIndex = 24},
    {.kind = Kind::TextBox, .name = "Text4", .left = 11040, .top = 3360, .width = 855, .height = 375, .text = "0", .font = Bold9, .foreColour = Blue, .tabIndex = 23},
    {.kind = Kind::TextBox, .name = "Text3", .left = 11040, .top = 2880, .width = 855, .height = 375, .text = "0", .font = Bold9, .foreColour = Blue, .tabIndex = 22},
    {.kind = Kind::CommandButton, .name = "Command5", .left = 1200, .top = 6600, .width = 735, .height = 735, .picture = Picture::ExitDoor, .tabIndex = 18, .accessibleName = "Sair"},
    {.kind = Kind::CommandButton, .name = "Command4", .left = 600, .top = 5520, .width = 1935, .height = 495, .text = "Estatísticas", .font = Bold9, .tabIndex = 17},
    {.kind = Kind::CommandButton, .name = "Command2", .left = 600, .top = 3600, .width = 1935, .height = 495, .text = "Novo Jogo", .font = Bold9, .tabIndex = 16},
    {.kind = Kind::TextBox, .name = "Txt3", .left = 11040, .top = 1920, .width = 855, .height = 390, .text = "0", .font = Bold9, .foreColour = Blue, .tabIndex = 15},
    {.kind = Kind::PictureBox, .name = "Picture11", .left = 6360, .top = 1920, .width = 2085, .height = 1905, .picture = Picture::SpinnerIIResult5, .tabIndex = 11, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture10", .left = 6360, .top = 1920, .width = 2070, .height = 1905, .picture = Picture::SpinnerIIResult4, .tabIndex = 10, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture9", .left = 6360, .top = 1920, .width = 2070, .height = 1905, .picture = Picture::SpinnerIIResult3, .tabIndex = 9, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture8", .left = 6360, .top = 1920, .width = 2085, .height = 1905, .picture = Picture::SpinnerIIResult2, .tabIndex = 8, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture7", .left = 6360, .top = 1920, .width = 2085, .height = 1905, .picture = Picture::SpinnerIIResult1, .tabIndex = 7, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture6", .left = 3600, .top = 1920, .width = 2040, .height = 1920, .picture = Picture::SpinnerIResult2, .tabIndex = 6, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture5", .left = 3600, .top = 1920, .width = 2040, .height = 1920, .picture = Picture::SpinnerIResult4, .tabIndex = 5, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture4", .left = 3600, .top = 1920, .width = 2040, .height = 1920, .picture = Picture::SpinnerIResult3, .tabIndex = 4, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture3", .left = 3600, .top = 1920, .width = 2040, .height = 1920, .picture = Picture::SpinnerIResult1, .tabIndex = 3, .visible = false},
    {.kind = Kind::PictureBox, .name = "Picture2", .left = 6360, .top = 1920, .width = 2070, .height = 1905, .picture = Picture::SpinnerII, .tabIndex = 2},
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 3600, .top = 1920, .width = 2040, .height = 1920, .picture = Picture::SpinnerI, .tabIndex = 1},
    {.kind = Kind::TextBox, .name = "Txt2", .left = 6360, .top = 4080, .width = 2055, .height = 495, .font = Bold12, .foreColour = Blue, .backColour = MenuBackground, .tabIndex = 0, .keepSelection = true},
    {.kind = Kind::PictureBox, .name = "Picture40", .left = 0, .top = 0, .width = 3255, .height = 2895, .backColour = MenuText, .picture = Picture::RouletteWheel, .tabIndex = 31, .border = false, .fixedSize = true},
    {.kind = Kind::Label, .name = "Lb3", .left = 8760, .top = 1920, .width = 2295, .height = 495, .text = "Nº de Jogadas:", .font = Font{12, Regular}, .foreColour = Yellow, .tabIndex = 14},
    {.kind = Kind::Label, .name = "Label5", .left = 6360, .top = 1200, .width = 2055, .height = 375, .text = "ROLETA II", .font = Bold12, .foreColour = Yellow, .tabIndex = 27, .align = Align::Centre},
    {.kind = Kind::Label, .name = "Label4", .left = 3600, .top = 1200, .width = 2055, .height = 375, .text = "ROLETA I", .font = Bold12, .foreColour = Yellow, .tabIndex = 26, .align = Align::Centre},
    {.kind = Kind::Label, .name = "Label3", .left = 9480, .top = 3360, .width = 1215, .height = 375, .text = "Jogador B", .font = Font{11.25, Bold}, .foreColour = White, .tabIndex = 21},
    {.kind = Kind::Label, .name = "Label2", .left = 9480, .top = 2880, .width = 1335, .height = 435, .text = "Jogador A", .font = Font{11.25, Bold}, .foreColour = White, .tabIndex = 20},
    {.kind = Kind::Label, .name = "Label1", .left = 8760, .top = 2400, .width = 3135, .height = 495, .text = "Número de Vitórias:", .font = Font{12, Regular}, .foreColour = Yellow, .tabIndex = 19},
    {.kind = Kind::Label, .name = "Lb2", .left = 6360, .top = 6240, .width = 2055, .height = 615, .text = "Jogador B:", .font = Font{18, Bold}, .foreColour = Yellow, .tabIndex = 13, .align = Align::Centre},
    {.kind = Kind::Label, .name = "Lb1", .left = 3600, .top = 6240, .width = 2055, .height = 615, .text = "Jogador A:", .font = Font{18, Bold}, .foreColour = Yellow, .tabIndex = 12, .align = Align::Centre},
};

} // namespace

Quibarne::Quibarne(Forms &forms)
    : Form(forms, settings, controls)
{
    // The handlers use these pointers without a null check, so each name and type here must match
    // a row of the table: the lookup gives null for a mismatch. The widgets belong to this window
    // as its children and are not deleted through these pointers.
    Text1 = control<TextBox>("Text1");
    Text2 = control<TextBox>("Text2");
    Text3 = control<TextBox>("Text3");
    Text4 = control<TextBox>("Text4");
    Txt1 = control<TextBox>("Txt1");
    Txt2 = control<TextBox>("Txt2");
    Txt3 = control<TextBox>("Txt3");
    Picture1 = control<PictureBox>("Picture1");
    Picture2 = control<PictureBox>("Picture2");
    Picture3 = control<PictureBox>("Picture3");
    Picture4 = control<PictureBox>("Picture4");
    Picture5 = control<PictureBox>("Picture5");
    Picture6 = control<PictureBox>("Picture6");
    Picture7 = control<PictureBox>("Picture7");
    Picture8 = control<PictureBox>("Picture8");
    Picture9 = control<PictureBox>("Picture9");
    Picture10 = control<PictureBox>("Picture10");
    Picture11 = control<PictureBox>("Picture11");

    connect(control<QPushButton>("Command7"), &QPushButton::clicked, this, &Quibarne::rodar);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this, &Quibarne::novoJogo);
    // Statistics and help open beside this window, which stays on screen and usable, so further
    // spins can be made while they are open.
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, [this] { m_forms.show<Fr>(); });
    connect(control<QPushButton>("Command6"), &QPushButton::clicked, this, [this] { m_forms.show<Como_Jogar>(); });
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, [this] {
        // The credits come up before this window goes, so the program is not left without a window
        // in between. Hiding keeps the boxes and pictures as they are.
        m_forms.show<Fim>();
        m_forms.hide(*this);
    });
}

// Called by Forms::window once the new window is already stored in its slot, so a request for this
// window made during the load finds it instead of creating a second one.
void Quibarne::load()
{
    // When "Jogar" led here, the title window is already on screen and is merely raised; its
    // handler hides it after this window has been shown.
    m_forms.show<Inicio>();
}

// Maps a number of spinner I, which must be 1 to 4, to the picture box holding that result. The
// number is used as an index without a check.
PictureBox *Quibarne::resultI(int number) const
{
    // Ordered by result, not by control name: the table gives result 2 to Picture6, result 3 to
    // Picture4 and result 4 to Picture5. A 2 thus takes index 1 and yields Picture6.
    PictureBox *const pictures[] = {Picture3, Picture6, Picture4, Picture5};
    return pictures[number - 1];
}

// The same for spinner II, whose number must be 1 to 5. Here names and results run in step, so a 3
// takes index 2 and yields Picture9.
PictureBox *Quibarne::resultII(int number) const
{
    PictureBox *const pictures[] = {Picture7, Picture8, Picture9, Picture10, Picture11};
    return pictures[number - 1];
}

// Brings both spinners back to their plain look, whatever was shown before.
void Quibarne::showPlainSpinners()
{
    Picture1->setVisible(true);
    Picture2->setVisible(true);
    // Every result has to go, not just the last one of each spinner: a leftover Picture6 would
    // cover Picture3, which lies lower in the stack, and a 1 would look like a 2.
    for (PictureBox *result : {Picture3, Picture4, Picture5, Picture6, Picture7, Picture8, Picture9, Picture10, Picture11})
        result->setVisible(false);
}

// "Rodar"
void Quibarne::rodar()
{
    showPlainSpinners();
    game::Module1 &model = m_forms.model();
    // Spin first, read the counts afterwards: the boxes below take them from the model as they
    // stand after this call.
    const game::Spin spin = model.spin();
    // The explicit std::int64_t picks the whole-number overload of asText; a plain int would
    // convert equally well to double and make the call ambiguous.
    Txt1->setText(asText(std::int64_t{spin.numberI}));
    Txt2->setText(asText(std::int64_t{spin.numberII}));
    resultI(spin.numberI)->setVisible(true);
    resultII(spin.numberII)->setVisible(true);
    // Both marks are cleared before the outcome is looked at, so a spin that scores for nobody
    // leaves neither player marked from the previous one.
    Text1->setText(QString());
    Text2->setText(QString());
    // The two outcomes are tested separately, and a win count is rewritten only for a player who
    // scored; the other box keeps its text.
    if (spin.scoredA) {
        Text1->setText(QStringLiteral("Premiado"));
        Text3->setText(asText(model.VitoriasA));
    }
    if (spin.scoredB) {
        Text2->setText(QStringLiteral("Premiado"));
        Text4->setText(asText(model.VitoriasB));
    }
    // Outside both conditions, so the number of spins is refreshed even when nobody scores.
    Txt3->setText(asText(model.Jogadas));
}

// "Novo Jogo"
void Quibarne::novoJogo()
{
    showPlainSpinners();
    // The three count boxes return to the "0" they have in the control table, while the number and
    // winner boxes become empty, as they were before the first spin.
    const QString zero = QStringLiteral("0");
    Txt1->setText(QString());
    Txt2->setText(QString());
    Txt3->setText(zero);
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(zero);
    Text4->setText(zero);
    // Clearing the display does not touch the counts, so the model has to be reset as well;
    // otherwise the next spin would bring the old totals back into the boxes.
    m_forms.model().newGameReset();
}

} // namespace screens
