/*
 * Builds the warning window from a constant table and makes its one button hide it and show Fr.
 */
#include "atencao.h"
#include "fr.h"

#include <QPushButton>

namespace screens {

namespace {

using namespace colours;

// The only window without a font of its own: both controls set theirs.
constexpr WindowLayout settings = {
    .name = "atencao",
    .caption = "ATENÇÃO",
    .width = 4680,
    .height = 3090,
    .background = DarkGrey,
};

// The label comes first in tab order but takes no focus, so the button has it when the window
// opens.
constexpr Control controls[] = {
    {.kind = Kind::CommandButton, .name = "Command1", .left = 3120, .top = 2400, .width = 1335, .height = 495, .text = "Voltar", .font = Font{11.25, Bold}, .tabIndex = 1},
    {.kind = Kind::Label, .name = "Label1", .left = 720, .top = 480, .width = 3015, .height = 1215, .text = "Ainda não efectuou nenhuma jogada!", .font = Font{15.75, Bold}, .foreColour = Yellow, .tabIndex = 0, .align = Align::Centre},
};

} // namespace

// The lookup below goes by the name in the table, so both must change together.
atencao::atencao(Forms &forms)
    : Form(forms, settings, controls)
{
    // "Voltar"
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, [this] {
        m_forms.hide(*this);
        m_forms.show<Fr>();
    });
}

} // namespace screens
