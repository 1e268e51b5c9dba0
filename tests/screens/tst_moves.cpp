#include "gamefixture.h"

#include <QLineEdit>
#include <QTest>

class TestMoves : public QObject
{
    Q_OBJECT

private slots:
    // "Ajuda" on the title screen opens its help window beside it, once however often pressed.
    void titleHelpOpensBesideTheTitleScreen()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command3"));
        QCOMPARE(visibleWindows(), (QStringList{"Como_Jogar_i", "Inicio"}));
        QVERIFY(click("Inicio", "Command3"));
        QCOMPARE(windowsNamed("Como_Jogar_i"), 1);
        QVERIFY(click("Como_Jogar_i", "Command1"));
        QCOMPARE(visibleWindows(), QStringList{"Inicio"});
    }

    // With the title help open, "Jogar" leaves it up; its "Voltar" brings back the title screen beside the game.
    void titleHelpOutlivesJogar()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command3"));
        QVERIFY(click("Inicio", "Command1"));
        QCOMPARE(visibleWindows(), (QStringList{"Como_Jogar_i", "Quibarne"}));
        QVERIFY(click("Como_Jogar_i", "Command1"));
        QCOMPARE(visibleWindows(), (QStringList{"Inicio", "Quibarne"}));
    }

    // The game's help changes nothing of the game; its "Voltar" leads back to the game screen.
    void gameHelpLeavesTheGameAlone()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command1"));
        QVERIFY(click("Quibarne", "Command6"));
        QCOMPARE(visibleWindows(), (QStringList{"Como_Jogar", "Quibarne"}));
        QVERIFY(game.spin(2, 4));
        QVERIFY(click("Quibarne", "Command2"));
        QVERIFY(game.spin(3, 3));
        QCOMPARE(textOf("Quibarne", "Text1"), QStringLiteral("Premiado"));
        QVERIFY(click("Como_Jogar", "Command1"));
        QCOMPARE(visibleWindows(), QStringList{"Quibarne"});
    }

    // Both help windows can be up at once; each "Voltar" hides its own and shows its own caller.
    void bothHelpWindowsAtOnce()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command3"));
        QVERIFY(click("Inicio", "Command1"));
        QVERIFY(click("Quibarne", "Command6"));
        QCOMPARE(visibleWindows(), (QStringList{"Como_Jogar", "Como_Jogar_i", "Quibarne"}));
        QVERIFY(click("Como_Jogar_i", "Command1"));
        QCOMPARE(visibleWindows(), (QStringList{"Como_Jogar", "Inicio", "Quibarne"}));
        QVERIFY(click("Como_Jogar", "Command1"));
        QCOMPARE(visibleWindows(), (QStringList{"Inicio", "Quibarne"}));
    }

    // A help window's close box hides it and shows nothing else.
    void closeBoxOnlyHidesTheWindow()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command3"));
        QVERIFY(topLevel("Como_Jogar_i")->close());
        QCOMPARE(visibleWindows(), QStringList{"Inicio"});
        QCOMPARE(existingWindows(), (QStringList{"Como_Jogar_i", "Inicio"}));
    }

    // The title screen's exit button shows the end screen and creates no game screen.
    void titleExitShowsTheEndScreen()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command3"));
        QVERIFY(click("Inicio", "Command2"));
        QCOMPARE(visibleWindows(), (QStringList{"Como_Jogar_i", "Fim"}));
        QCOMPARE(existingWindows(), (QStringList{"Como_Jogar_i", "Fim", "Inicio"}));
        // The help window's "Voltar" brings the title screen back beside the end screen.
        QVERIFY(click("Como_Jogar_i", "Command1"));
        QCOMPARE(visibleWindows(), (QStringList{"Fim", "Inicio"}));
        QVERIFY(click("Inicio", "Command2"));
        QCOMPARE(visibleWindows(), QStringList{"Fim"});
        QCOMPARE(windowsNamed("Fim"), 1);
    }

    // The game screen's exit button hides the game as it stands; the statistics
    // window stays and leads back to it, and the game goes on.
    void gameExitKeepsTheGame()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command1"));
        QVERIFY(game.spin(1, 1));
        QVERIFY(click("Quibarne", "Command4"));
        QVERIFY(click("Quibarne", "Command5"));
        QCOMPARE(visibleWindows(), (QStringList{"Fim", "Fr"}));
        QCOMPARE(game::value(game.model.Jogadas), 1);
        QVERIFY(click("Fr", "Command5"));
        QCOMPARE(visibleWindows(), (QStringList{"Fim", "Quibarne"}));
        QCOMPARE(textOf("Quibarne", "Text1"), QStringLiteral("Premiado"));
        QVERIFY(controlOf("Quibarne", "Picture3")->isVisible());
        QVERIFY(game.spin(3, 3));
        QCOMPARE(textOf("Quibarne", "Txt3"), QStringLiteral("2"));
        QCOMPARE(textOf("Quibarne", "Text3"), QStringLiteral("2"));
    }

    // With the game's help open, the exit button leaves it up; its "Voltar" brings back the game beside the end screen.
    void gameHelpOutlivesTheExit()
    {
        GameFixture game;
        QVERIFY(click("Inicio", "Command1"));
        QVERIFY(click("Quibarne", "Command6"));
        QVERIFY(click("Quibarne", "Command5"));
        QCOMPARE(visibleWindows(), (QStringList{"Como_Jogar", "Fim"}));
        QVERIFY(click("Como_Jogar", "Command1"));
        QCOMPARE(visibleWindows(), (QStringList{"Fim", "Quibarne"}));
    }
};

QTEST_MAIN(TestMoves)
#include "tst_moves.moc"
