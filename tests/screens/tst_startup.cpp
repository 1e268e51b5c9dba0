#include "gamefixture.h"
#include "quibarne.h"

#include <QLineEdit>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // At start the title screen is the only window, with the focus on "Jogar" and the counters unset.
    void startShowsTheTitleScreenAlone()
    {
        GameFixture game;
        QCOMPARE(existingWindows(), QStringList{"Inicio"});
        QCOMPARE(visibleWindows(), QStringList{"Inicio"});
        // On a bare X server no window manager activates new windows.
        topLevel("Inicio")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(topLevel("Inicio"), patience));
        QCOMPARE(QApplication::focusWidget(), controlOf("Inicio", "Command1"));
        QVERIFY(!game.model.Jogadas && !game.model.VitoriasA && !game.model.VitoriasB);
        QVERIFY(!game.model.PercentA && !game.model.PercentB);
    }

    // The first "Jogar" creates the game screen and leaves only it on the screen.
    void firstJogarOpensTheGameScreen()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command1"));
        QCOMPARE(existingWindows(), (QStringList{"Inicio", "Quibarne"}));
        QCOMPARE(visibleWindows(), QStringList{"Quibarne"});
        QCOMPARE(textOf("Quibarne", "Txt3"), QStringLiteral("0"));
    }

    // The game screen's load handler shows the title screen while it is created, and never again.
    void loadHandlerRunsOnceAtCreation()
    {
        GameFixture game;
        auto &inicio = game.forms.window<screens::Inicio>();
        game.forms.hide(inicio);
        game.forms.show<screens::Quibarne>();
        QVERIFY(inicio.isVisible());

        game.forms.hide(inicio);
        auto &quibarne = game.forms.window<screens::Quibarne>();
        game.forms.hide(quibarne);
        game.forms.show<screens::Quibarne>();
        QVERIFY(!inicio.isVisible());
        QVERIFY(quibarne.isVisible());
    }

    // A later "Jogar" brings back the same game screen as it was and creates nothing.
    void laterJogarKeepsTheGame()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command3")); // "Ajuda" first, so the help window can lead back
        QVERIFY(click("Inicio", "Command1"));
        QWidget *quibarne = topLevel("Quibarne");
        QVERIFY(game.spin(3, 3));
        QVERIFY(click("Como_Jogar_i", "Command1")); // "Voltar" shows the title screen again
        QCOMPARE(visibleWindows(), (QStringList{"Inicio", "Quibarne"}));

        const QStringList before = existingWindows();
        QVERIFY(click("Inicio", "Command1"));
        QCOMPARE(existingWindows(), before);
        QCOMPARE(topLevel("Quibarne"), quibarne);
        QCOMPARE(visibleWindows(), QStringList{"Quibarne"});
        QCOMPARE(textOf("Quibarne", "Txt1"), QStringLiteral("3"));
        QCOMPARE(textOf("Quibarne", "Text1"), QStringLiteral("Premiado"));
        QCOMPARE(textOf("Quibarne", "Txt3"), QStringLiteral("1"));
        QVERIFY(controlOf("Quibarne", "Picture4")->isVisible());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
