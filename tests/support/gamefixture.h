#pragma once

#include "atencao.h"
#include "como_jogar.h"
#include "como_jogar_i.h"
#include "fim.h"
#include "forceddraws.h"
#include "forms.h"
#include "fr.h"
#include "inicio.h"
#include "module1.h"
#include "patience.h"
#include "quibarne.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

// A game as the program starts it, with draws the test chooses: the title
// screen alone on the screen. Its windows go when it does.
struct GameFixture
{
    GameFixture()
        : draws(new ForcedDraws)
        , model(std::unique_ptr<game::RandomSource>(draws))
        , forms(model)
    {
        forms.show<screens::Inicio>();
    }

    // "Rodar", with the draws that make it come out as (numberI, numberII).
    bool spin(int numberI, int numberII);

    ForcedDraws *draws; // owned by the model
    game::Module1 model;
    screens::Forms forms;
};

// The program's window of that name, or nullptr while it does not exist.
inline QWidget *topLevel(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(windows, [&](QWidget *w) { return w->objectName() == name; });
    return found == windows.end() ? nullptr : *found;
}

inline QStringList windowNames(bool visibleOnly)
{
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->objectName().isEmpty() && (!visibleOnly || window->isVisible()))
            names << window->objectName();
    }
    names.sort();
    return names;
}

// Windows that exist, and those on the screen, by name in sorted order.
inline QStringList existingWindows()
{
    return windowNames(false);
}

inline QStringList visibleWindows()
{
    return windowNames(true);
}

// How many windows of that name exist: never more than one.
inline int windowsNamed(const QString &name)
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->objectName() == name;
    return count;
}

template<typename T = QWidget>
T *controlOf(const QString &window, const QString &name)
{
    QWidget *form = topLevel(window);
    return form ? form->findChild<T *>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// Clicks a button as the user would: only one that is on the screen.
inline bool click(const QString &window, const QString &button)
{
    auto *target = controlOf<QPushButton>(window, button);
    if (!target || !target->isVisible() || !target->isEnabled()) {
        qWarning("cannot click %s on %s: not on the screen", qPrintable(button), qPrintable(window));
        return false;
    }
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

inline bool GameFixture::spin(int numberI, int numberII)
{
    draws->pushPair(numberI, numberII);
    return click("Quibarne", "Command7");
}

// What a text box shows.
inline QString textOf(const QString &window, const QString &box)
{
    return controlOf<QLineEdit>(window, box)->text();
}

inline const QStringList allWindowNames = {"Inicio", "Quibarne", "Fr", "atencao", "Como_Jogar_i", "Como_Jogar", "Fim"};

// The window of that name, created from its layout if it does not exist yet.
inline QWidget *createWindow(screens::Forms &forms, const QString &name)
{
    using namespace screens;
    if (name == "Inicio")
        return &forms.window<Inicio>();
    if (name == "Quibarne")
        return &forms.window<Quibarne>();
    if (name == "Fr")
        return &forms.window<Fr>();
    if (name == "atencao")
        return &forms.window<atencao>();
    if (name == "Como_Jogar_i")
        return &forms.window<Como_Jogar_i>();
    if (name == "Como_Jogar")
        return &forms.window<Como_Jogar>();
    return &forms.window<Fim>();
}

// Test data: the three exit picture buttons, as columns "window" and "button".
inline void addExitButtonRows()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("Inicio") << "Inicio" << "Command2";
    QTest::newRow("Quibarne") << "Quibarne" << "Command5";
    QTest::newRow("Fim") << "Fim" << "Command1";
}
