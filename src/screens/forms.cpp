#include "forms.h"
#include "atencao.h"
#include "como_jogar.h"
#include "como_jogar_i.h"
#include "fim.h"
#include "fr.h"
#include "inicio.h"
#include "quibarne.h"

#include <QApplication>
#include <QPainter>

namespace screens {

Form::Form(Forms &forms, const WindowLayout &layout, std::span<const Control> controls)
    : m_forms(forms)
    , m_background(toQColor(layout.background))
{
    build(this, layout, controls);
}

void Form::paintEvent(QPaintEvent *)
{
    // Painted here rather than set in the palette, which the buttons and
    // text boxes would inherit.
    QPainter(this).fillRect(rect(), m_background);
}

Forms::Forms(game::Module1 &model)
    : m_model(model)
{
}

Forms::~Forms() = default;

template<typename W>
W &Forms::window()
{
    auto &slot = std::get<std::unique_ptr<W>>(m_windows);
    if (!slot) {
        slot = std::make_unique<W>(*this);
        slot->load();
    }
    return *slot;
}

void Forms::showWindow(Form &form)
{
    if (!form.isVisible()) {
        form.show();
        return;
    }
    // Already on screen: nothing on it changes, but the user sees it come forward.
    form.raise();
    form.activateWindow();
}

void Forms::hide(Form &form)
{
    form.hide();
}

void Forms::end()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

template Inicio &Forms::window<Inicio>();
template Quibarne &Forms::window<Quibarne>();
template Fr &Forms::window<Fr>();
template atencao &Forms::window<atencao>();
template Como_Jogar_i &Forms::window<Como_Jogar_i>();
template Como_Jogar &Forms::window<Como_Jogar>();
template Fim &Forms::window<Fim>();

} // namespace screens
