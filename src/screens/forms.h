#pragma once

#include "controls.h"

#include <QWidget>

#include <memory>
#include <span>
#include <tuple>

namespace game {
class Module1;
}

namespace screens {

class Forms;
class Inicio;
class Quibarne;
class Fr;
class atencao;
class Como_Jogar_i;
class Como_Jogar;
class Fim;

// A top-level window of the game, built from its control table. Controls
// keep their places whatever size the user gives the window.
class Form : public QWidget
{
    Q_OBJECT
public:
    Form(Forms &forms, const WindowLayout &layout, std::span<const Control> controls);

    // Runs once, while the window is created, before it is first on screen.
    virtual void load() {}

protected:
    template<typename T>
    T *control(const char *name) const
    {
        return findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }
    void paintEvent(QPaintEvent *event) override;

    Forms &m_forms;

private:
    QColor m_background;
};

// The seven windows, each created from its layout the first time it is
// shown and never destroyed before the program ends, and the game counters
// they share.
class Forms
{
public:
    explicit Forms(game::Module1 &model);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    game::Module1 &model() { return m_model; }

    // Modeless, with no owner; a window already on screen is only raised.
    template<typename W>
    void show()
    {
        showWindow(window<W>());
    }

    // Leaves the window and everything on it as it was, off the screen.
    void hide(Form &form);

    // Ends the program at once: every window goes, no handler runs after it.
    void end();

    // The window, created from its layout (running its load handler) if it
    // does not exist yet.
    template<typename W>
    W &window();

    template<typename W>
    bool exists() const
    {
        return std::get<std::unique_ptr<W>>(m_windows) != nullptr;
    }

private:
    static void showWindow(Form &form);

    game::Module1 &m_model;
    std::tuple<std::unique_ptr<Inicio>,
               std::unique_ptr<Quibarne>,
               std::unique_ptr<Fr>,
               std::unique_ptr<atencao>,
               std::unique_ptr<Como_Jogar_i>,
               std::unique_ptr<Como_Jogar>,
               std::unique_ptr<Fim>>
        m_windows;
};

} // namespace screens
