#include "fr.h"
#include "atencao.h"
#include "numbers.h"
#include "quibarne.h"

#include <QPushButton>

namespace screens {

namespace {

using namespace colours;

constexpr Font Bold9 = {9.75, Bold};
constexpr Font Regular14 = {14.25, Regular};

constexpr WindowLayout settings = {
    .name = "Fr",
    .caption = "ESTATÍSTICAS",
    .width = 6165,
    .height = 5910,
    .background = DarkGrey,
    .font = Font{9.75, Regular},
};

// From the top of the stacking order down.
constexpr Control controls[] = {
    {.kind = Kind::CommandButton, .name = "Command1", .left = 2040, .top = 3960, .width = 1695, .height = 495, .text = "Calcular", .font = Bold9, .tabIndex = 5},
    {.kind = Kind::CommandButton, .name = "Command5", .left = 2040, .top = 4800, .width = 1695, .height = 495, .text = "Voltar", .font = Bold9, .tabIndex = 4},
    {.kind = Kind::TextBox, .name = "Text6", .left = 3240, .top = 2040, .width = 1455, .height = 285, .font = Bold9, .tabIndex = 3},
    {.kind = Kind::TextBox, .name = "Text5", .left = 1080, .top = 2040, .width = 1455, .height = 285, .font = Bold9, .tabIndex = 2},
    {.kind = Kind::Label, .name = "Label4", .left = 0, .top = 120, .width = 5895, .height = 855, .text = "ESTATÍSTICAS do JOGO", .font = Font{18, Bold}, .foreColour = Yellow, .tabIndex = 7, .align = Align::Centre},
    {.kind = Kind::Label, .name = "Label1", .left = 600, .top = 960, .width = 2175, .height = 495, .text = "% VITÓRIAS:", .font = Regular14, .foreColour = White, .tabIndex = 6},
    {.kind = Kind::Label, .name = "Label3", .left = 3240, .top = 1560, .width = 1695, .height = 375, .text = "Jogador B:", .font = Regular14, .foreColour = Yellow, .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label2", .left = 1080, .top = 1560, .width = 1575, .height = 375, .text = "Jogador A:", .font = Regular14, .foreColour = Yellow, .tabIndex = 0},
};

} // namespace

Fr::Fr(Forms &forms)
    : Form(forms, settings, controls)
{
    Text5 = control<TextBox>("Text5");
    Text6 = control<TextBox>("Text6");
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &Fr::calcular);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &Fr::voltar);
}

// "Calcular": percentages of the counts as they stand; a warning while no
// spin counts, since the percentages divide by the spins.
void Fr::calcular()
{
    game::Module1 &model = m_forms.model();
    if (model.noSpins()) {
        m_forms.show<atencao>();
        return;
    }
    model.computePercentages();
    Text5->setText(asText(*model.PercentA));
    Text6->setText(asText(*model.PercentB));
}

// "Voltar": the boxes are emptied after the hide; they stay empty until
// the next "Calcular".
void Fr::voltar()
{
    m_forms.show<Quibarne>();
    m_forms.hide(*this);
    emptyBoxes();
}

// The close box runs no handler, but leaves the boxes as "Voltar" does:
// percentages kept until the next show would stand beside newer counts.
void Fr::closeEvent(QCloseEvent *event)
{
    emptyBoxes();
    Form::closeEvent(event);
}

void Fr::emptyBoxes()
{
    Text5->setText(QString());
    Text6->setText(QString());
}

} // namespace screens
