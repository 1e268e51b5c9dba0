#include "gamefixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

namespace {

bool activate(QWidget *window)
{
    window->show();
    // On a bare X server no window manager activates new windows.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, patience);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Tab visits the buttons and text boxes of each window in their focus order, and comes round again.
    void tabFollowsTheFocusOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Inicio") << "Inicio" << QStringList{"Command1", "Command2", "Command3"};
        QTest::newRow("Quibarne") << "Quibarne"
                                  << QStringList{"Txt2", "Txt3", "Command2", "Command4", "Command5", "Text3",
                                                 "Text4", "Command6", "Command7", "Text2", "Txt1", "Text1"};
        QTest::newRow("Fr") << "Fr" << QStringList{"Text5", "Text6", "Command5", "Command1"};
        QTest::newRow("atencao") << "atencao" << QStringList{"Command1"};
        QTest::newRow("Como_Jogar_i") << "Como_Jogar_i" << QStringList{"Command1"};
        QTest::newRow("Como_Jogar") << "Como_Jogar" << QStringList{"Command1"};
        QTest::newRow("Fim") << "Fim" << QStringList{"Command1"};
    }
    void tabFollowsTheFocusOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        GameFixture game;
        QWidget *form = createWindow(game.forms, window);
        QVERIFY(activate(form));
        // The first in the focus order has the focus when the window comes up.
        QCOMPARE(QApplication::focusWidget(), controlOf(window, order.first()));
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order.mid(1) + order.first(1));
    }

    // Space presses the button that has the focus.
    void spacePressesTheFocusedButton()
    {
        GameFixture game;
        QVERIFY(activate(topLevel("Inicio")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // "Jogar"
        QCOMPARE(visibleWindows(), QStringList{"Quibarne"});

        QVERIFY(activate(topLevel("Quibarne")));
        auto *rodar = controlOf("Quibarne", "Command7");
        rodar->setFocus(Qt::TabFocusReason);
        game.draws->pushPair(3, 3);
        QTest::keyClick(rodar, Qt::Key_Space);
        QCOMPARE(textOf("Quibarne", "Text1"), QStringLiteral("Premiado"));
        QCOMPARE(textOf("Quibarne", "Txt3"), QStringLiteral("1"));
    }

    // The exit picture buttons have no caption: screen readers announce them as "Sair".
    void exitButtonsAreNamedForScreenReaders_data()
    {
        addExitButtonRows();
    }
    void exitButtonsAreNamedForScreenReaders()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        GameFixture game;
        createWindow(game.forms, window)->show();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(controlOf(window, button));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Sair"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
