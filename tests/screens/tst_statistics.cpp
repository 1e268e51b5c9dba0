#include "gamefixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

using Pairs = QList<std::pair<int, int>>;

QString percentBox(const char *name)
{
    return textOf("Fr", name);
}

// Opens the game screen and plays these spins on it.
bool play(GameFixture &game, const Pairs &pairs)
{
    if (!topLevel("Quibarne") && !click("Inicio", "Command1"))
        return false;
    for (const auto &[numberI, numberII] : pairs) {
        if (!game.spin(numberI, numberII))
            return false;
    }
    return true;
}

bool openStatistics()
{
    return click("Quibarne", "Command4") && topLevel("Fr")->isVisible();
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    // "Calcular" shows each player's wins per spin in the one text form, or warns before any spin.
    void calcularShowsThePercentages_data()
    {
        QTest::addColumn<Pairs>("pairs");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("percentA");
        QTest::addColumn<QString>("percentB");
        QTest::newRow("no spin yet") << Pairs{} << true << "" << "";
        QTest::newRow("4 spins, A won 1") << Pairs{{1, 1}, {2, 2}, {1, 2}, {3, 4}} << false << "25" << "0";
        QTest::newRow("3 spins, A 1, B 2") << Pairs{{3, 3}, {2, 4}, {4, 2}} << false << "33.33" << "66.67";
        QTest::newRow("8 spins, 1 win") << Pairs{{2, 4}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}} << false << "0" << "12.5";
        QTest::newRow("A won every spin") << Pairs{{1, 1}, {3, 3}} << false << "100" << "0";
        QTest::newRow("nobody scored") << Pairs{{2, 2}, {4, 4}, {1, 5}} << false << "0" << "0";
    }
    void calcularShowsThePercentages()
    {
        QFETCH(Pairs, pairs);
        QFETCH(bool, warning);
        GameFixture game;
        QVERIFY(play(game, pairs));
        QVERIFY(openStatistics());
        QVERIFY(click("Fr", "Command1"));
        QCOMPARE(topLevel("atencao") != nullptr, warning);
        QCOMPARE(topLevel("atencao") && topLevel("atencao")->isVisible(), warning);
        QTEST(percentBox("Text5"), "percentA");
        QTEST(percentBox("Text6"), "percentB");
        // A second press on the same counts shows the same texts, and no second warning.
        QVERIFY(click("Fr", "Command1"));
        QTEST(percentBox("Text5"), "percentA");
        QTEST(percentBox("Text6"), "percentB");
        QCOMPARE(windowsNamed("atencao"), warning ? 1 : 0);
    }

    // After "Novo Jogo" the warning comes back and the old percentages stay in their boxes.
    void calcularAfterNovoJogoWarnsAndKeepsTheOldFigures()
    {
        GameFixture game;
        QVERIFY(play(game, {{3, 3}, {2, 2}}));
        QVERIFY(openStatistics());
        QVERIFY(click("Fr", "Command1"));
        QVERIFY(click("Quibarne", "Command2"));
        QVERIFY(click("Fr", "Command1"));
        QVERIFY(topLevel("atencao")->isVisible());
        QCOMPARE(percentBox("Text5"), QStringLiteral("50"));
        QCOMPARE(percentBox("Text6"), QStringLiteral("0"));
        QCOMPARE(game.model.PercentA, std::optional<double>(50.0));
    }

    // Spins while the statistics are open change nothing there until the next "Calcular".
    void rodarLeavesTheStatisticsAlone()
    {
        GameFixture game;
        QVERIFY(play(game, {{1, 1}}));
        QVERIFY(openStatistics());
        QVERIFY(click("Fr", "Command1"));
        QVERIFY(play(game, {{2, 2}, {4, 4}, {2, 4}}));
        QCOMPARE(percentBox("Text5"), QStringLiteral("100"));
        QCOMPARE(percentBox("Text6"), QStringLiteral("0"));
        QVERIFY(click("Quibarne", "Command4")); // "Estatísticas" again: the same boxes
        QCOMPARE(percentBox("Text5"), QStringLiteral("100"));
        QVERIFY(click("Fr", "Command1"));
        QCOMPARE(percentBox("Text5"), QStringLiteral("25"));
        QCOMPARE(percentBox("Text6"), QStringLiteral("25"));
    }

    // "Voltar" shows the game screen, hides the statistics and empties both boxes;
    // the warning stays until its own "Voltar", which brings back the statistics.
    void voltarEmptiesTheBoxes()
    {
        GameFixture game;
        QVERIFY(play(game, {}));
        QVERIFY(openStatistics());
        QVERIFY(click("Fr", "Command1")); // warning
        QVERIFY(play(game, {{1, 1}}));
        QVERIFY(click("Fr", "Command1"));
        QCOMPARE(percentBox("Text5"), QStringLiteral("100"));
        QVERIFY(click("Fr", "Command5"));
        QCOMPARE(visibleWindows(), (QStringList{"Quibarne", "atencao"}));
        QCOMPARE(percentBox("Text5"), QString());
        QCOMPARE(percentBox("Text6"), QString());
        QVERIFY(click("atencao", "Command1"));
        QCOMPARE(visibleWindows(), (QStringList{"Fr", "Quibarne"}));
        QCOMPARE(percentBox("Text5"), QString());
    }

    // The close box runs no handler: the statistics window goes alone and
    // comes back with both boxes empty, as after its "Voltar", never with
    // old percentages beside new counts. The game screen's keeps the game.
    void closeBoxes()
    {
        GameFixture game;
        QVERIFY(play(game, {{1, 1}, {2, 4}}));
        QVERIFY(openStatistics());
        QVERIFY(click("Fr", "Command1"));
        QCOMPARE(percentBox("Text5"), QStringLiteral("50"));
        QVERIFY(topLevel("Fr")->close());
        QCOMPARE(visibleWindows(), QStringList{"Quibarne"});
        QCOMPARE(percentBox("Text5"), QString());
        QCOMPARE(percentBox("Text6"), QString());

        QVERIFY(click("Quibarne", "Command2")); // "Novo Jogo"
        QVERIFY(play(game, {{3, 3}, {4, 2}, {1, 2}}));
        QVERIFY(openStatistics());
        QCOMPARE(percentBox("Text5"), QString());
        QCOMPARE(percentBox("Text6"), QString());
        QVERIFY(click("Fr", "Command1"));
        QCOMPARE(percentBox("Text5"), QStringLiteral("33.33"));
        QCOMPARE(percentBox("Text6"), QStringLiteral("33.33"));

        QVERIFY(topLevel("Quibarne")->close());
        QCOMPARE(visibleWindows(), QStringList{"Fr"});
        QCOMPARE(percentBox("Text5"), QStringLiteral("33.33"));
        QVERIFY(click("Fr", "Command5")); // "Voltar": the game screen as it was
        for (const auto &[box, text] : {std::pair{"Txt1", "1"}, {"Txt2", "2"}, {"Txt3", "3"}, {"Text3", "1"}, {"Text4", "1"}})
            QCOMPARE(textOf("Quibarne", box), QString::fromLatin1(text));
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
