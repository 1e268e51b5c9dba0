#include "forceddraws.h"
#include "module1.h"
#include "numbertext.h"

#include <QTest>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

using game::Module1;

namespace {

double drawFor(int number, int sides)
{
    return ForcedDraws::drawFor(number, sides);
}

Module1 forcedModule(std::deque<double> draws)
{
    return Module1(std::make_unique<ForcedDraws>(std::move(draws)));
}

std::uint64_t frozenClock()
{
    return 1234567890;
}

// Moves on at each reading, as the system clock does between two re-seeds,
// but the same in every run, so the test's verdict never depends on the day.
std::uint64_t tickingClock()
{
    static std::uint64_t now = 1'798'000'000'000'000'000;
    return now += 1'337;
}

// A count as the test compares it; unset shows as -1.
qint64 count(const game::Count &c)
{
    return c ? *c : -1;
}

double percent(const game::Percent &p)
{
    return p ? *p : -1.0;
}

// Chi-square of the 20 pairs over this many spins.
double pairChiSquare(Module1 &model, int spins)
{
    std::vector<int> counts(20, 0);
    for (int i = 0; i < spins; ++i) {
        const game::Spin spin = model.spin();
        ++counts[(spin.numberI - 1) * 5 + spin.numberII - 1];
    }
    const double expected = spins / 20.0;
    double chi = 0;
    for (int count : counts)
        chi += (count - expected) * (count - expected) / expected;
    return chi;
}

// 19 degrees of freedom: P(chi-square > 64) < 1e-6.
constexpr double chiSquareLimit = 64.0;

} // namespace

class TestModule1 : public QObject
{
    Q_OBJECT

private slots:
    // Every counter starts unset, and an unset count reads as 0.
    void countersStartUnset()
    {
        const Module1 model;
        QVERIFY(!model.Jogadas && !model.VitoriasA && !model.VitoriasB);
        QVERIFY(!model.PercentA && !model.PercentB);
        QCOMPARE(game::value(model.Jogadas), qint64(0));
    }

    // The 20 equally likely pairs: A on (1,1) and (3,3), B on (2,4) and (4,2), nobody else.
    void spinScoresThePair_data()
    {
        QTest::addColumn<int>("numberI");
        QTest::addColumn<int>("numberII");
        QTest::addColumn<QString>("winner");
        const char *table[4][5] = {
            {"A", "-", "-", "-", "-"},
            {"-", "-", "-", "B", "-"},
            {"-", "-", "A", "-", "-"},
            {"-", "B", "-", "-", "-"},
        };
        for (int i = 1; i <= 4; ++i) {
            for (int ii = 1; ii <= 5; ++ii)
                QTest::addRow("(%d,%d)", i, ii) << i << ii << QString::fromLatin1(table[i - 1][ii - 1]);
        }
    }
    void spinScoresThePair()
    {
        QFETCH(int, numberI);
        QFETCH(int, numberII);
        QFETCH(QString, winner);
        auto draws = std::make_unique<ForcedDraws>();
        draws->pushPair(numberI, numberII);
        const ForcedDraws &forced = *draws;
        Module1 model(std::move(draws));
        model.Jogadas = 7;
        model.VitoriasA = 2;
        model.VitoriasB = 3;

        const game::Spin spin = model.spin();

        QCOMPARE(spin.numberI, numberI);
        QCOMPARE(spin.numberII, numberII);
        QCOMPARE(spin.scoredA, winner == "A");
        QCOMPARE(spin.scoredB, winner == "B");
        QCOMPARE(count(model.Jogadas), qint64(8));
        QCOMPARE(count(model.VitoriasA), qint64(winner == "A" ? 3 : 2));
        QCOMPARE(count(model.VitoriasB), qint64(winner == "B" ? 4 : 3));
        // A re-seed before each of the two draws.
        QCOMPARE(forced.log, (std::vector<char>{'s', 'r', 's', 'r'}));
    }

    // The first spin of a run counts 1; a first win brings its count to 1 and leaves the other unset.
    void firstSpinCountsFromUnset()
    {
        Module1 model = forcedModule({drawFor(3, 4), drawFor(3, 5)});
        model.spin();
        QCOMPARE(count(model.Jogadas), qint64(1));
        QCOMPARE(count(model.VitoriasA), qint64(1));
        QVERIFY(!model.VitoriasB);
    }

    // The no-spins test: yes while unset and after a reset, no after a spin.
    void noSpinsTest()
    {
        Module1 model = forcedModule({0.0, 0.0, 0.0, 0.0});
        QVERIFY(model.noSpins());
        model.newGameReset();
        QVERIFY(model.noSpins());
        QCOMPARE(count(model.Jogadas), qint64(0));
        QCOMPARE(count(model.VitoriasA), qint64(0));
        QCOMPARE(count(model.VitoriasB), qint64(0));
        model.spin();
        QVERIFY(!model.noSpins());
        QCOMPARE(count(model.Jogadas), qint64(1));
        model.newGameReset();
        QVERIFY(model.noSpins());
    }

    // r = 0 gives 1 on both spinners; the largest r below 1 gives 4 and 5.
    void drawEdges()
    {
        const double belowOne = std::nextafter(1.0, 0.0);
        Module1 model = forcedModule({0.0, 0.0, belowOne, belowOne});
        const game::Spin low = model.spin();
        QCOMPARE(low.numberI, 1);
        QCOMPARE(low.numberII, 1);
        const game::Spin high = model.spin();
        QCOMPARE(high.numberI, 4);
        QCOMPARE(high.numberII, 5);
    }

    // Counts are 64-bit: nothing stops at the end of 16 bits.
    void countsGoPast16Bits()
    {
        Module1 model = forcedModule({0.0, 0.0});
        model.Jogadas = 32767;
        model.VitoriasA = 32767;
        model.spin(); // (1, 1): A scores
        QCOMPARE(count(model.Jogadas), qint64(32768));
        QCOMPARE(count(model.VitoriasA), qint64(32768));
    }

    // Wins / spins * 100 to two decimals, halves rounded upwards.
    void percentage_data()
    {
        QTest::addColumn<qint64>("wins");
        QTest::addColumn<qint64>("spins");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 in 3") << 1LL << 3LL << 33.33 << "33.33";
        QTest::newRow("2 in 3") << 2LL << 3LL << 66.67 << "66.67";
        QTest::newRow("1 in 6") << 1LL << 6LL << 16.67 << "16.67";
        QTest::newRow("1 in 7") << 1LL << 7LL << 14.29 << "14.29";
        QTest::newRow("1 in 8") << 1LL << 8LL << 12.5 << "12.5";
        QTest::newRow("3 in 4") << 3LL << 4LL << 75.0 << "75";
        QTest::newRow("1 in 4") << 1LL << 4LL << 25.0 << "25";
        QTest::newRow("every spin") << 9LL << 9LL << 100.0 << "100";
        QTest::newRow("none") << 0LL << 5LL << 0.0 << "0";
        QTest::newRow("half: 1 in 32 is 3.125") << 1LL << 32LL << 3.13 << "3.13";
        QTest::newRow("half: 1 in 160 is 0.625") << 1LL << 160LL << 0.63 << "0.63";
        QTest::newRow("half: 1 in 800 is 0.125") << 1LL << 800LL << 0.13 << "0.13";
        QTest::newRow("half: 1 in 20000 is 0.005") << 1LL << 20000LL << 0.01 << "0.01";
        QTest::newRow("below half: 1 in 8000 is 0.0125") << 1LL << 8000LL << 0.01 << "0.01";
        // Halves that binary doubles put just below the half, and so round down.
        QTest::newRow("half: 23 in 160 is 14.375") << 23LL << 160LL << 14.38 << "14.38";
        QTest::newRow("half: 41 in 160 is 25.625") << 41LL << 160LL << 25.63 << "25.63";
        QTest::newRow("half: 97 in 160 is 60.625") << 97LL << 160LL << 60.63 << "60.63";
        QTest::newRow("half: 194 in 320 is 60.625") << 194LL << 320LL << 60.63 << "60.63";
        QTest::newRow("64-bit counts") << std::numeric_limits<qint64>::max() / 3 << std::numeric_limits<qint64>::max() << 33.33 << "33.33";
    }
    void percentage()
    {
        QFETCH(qint64, wins);
        QFETCH(qint64, spins);
        QFETCH(double, percent);
        QFETCH(QString, text);
        const double computed = game::percentage(wins, spins);
        QCOMPARE(computed, percent);
        QCOMPARE(QString::fromStdString(game::numberText(computed)), text);
    }

    // The computation reads unset wins as 0 and sets both percentages.
    void computePercentagesFromTheCounters()
    {
        Module1 model = forcedModule({drawFor(1, 4), drawFor(1, 5)});
        model.spin(); // A scores; VitoriasB stays unset
        model.computePercentages();
        QCOMPARE(percent(model.PercentA), 100.0);
        QCOMPARE(percent(model.PercentB), 0.0);
    }

    // The new-game reset leaves the percentages; the next computation replaces them.
    void resetKeepsPercentages()
    {
        Module1 model = forcedModule({drawFor(2, 4), drawFor(4, 5), drawFor(2, 4), drawFor(2, 5)});
        model.spin(); // B scores
        model.computePercentages();
        model.newGameReset();
        QCOMPARE(percent(model.PercentA), 0.0);
        QCOMPARE(percent(model.PercentB), 100.0);
        model.spin(); // (2, 2): nobody
        model.computePercentages();
        QCOMPARE(percent(model.PercentB), 0.0);
    }

    // Whole numbers show as their digits alone.
    void wholeNumberText_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0LL << "0";
        QTest::newRow("3") << 3LL << "3";
        QTest::newRow("32768") << 32768LL << "32768";
    }
    void wholeNumberText()
    {
        QFETCH(qint64, number);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(game::numberText(std::int64_t{number})), text);
        QCOMPARE(QString::fromStdString(game::numberText(static_cast<double>(number))), text);
    }

    // Over many spins of the game's generator the 20 pairs come out uniform.
    void pairsAreUniform()
    {
        Module1 model(std::make_unique<game::ClockSeededRandom>(2026, tickingClock));
        const double chi = pairChiSquare(model, 200000);
        QVERIFY2(chi < chiSquareLimit, qPrintable(QStringLiteral("pairs not uniform: chi-square %1").arg(chi)));
    }

    // With the clock standing still, spinner II's draw is still its own:
    // the re-seed mixes the clock in rather than starting over from it.
    void drawsStaySeparateWhenTheClockStandsStill()
    {
        Module1 model(std::make_unique<game::ClockSeededRandom>(42, frozenClock));
        const double chi = pairChiSquare(model, 200000);
        QVERIFY2(chi < chiSquareLimit, qPrintable(QStringLiteral("pairs not uniform with a frozen clock: chi-square %1").arg(chi)));

        game::ClockSeededRandom random(42, frozenClock);
        random.reseed();
        const double first = random.next();
        random.reseed();
        QVERIFY(random.next() != first);
    }

    // Two runs of the program draw different sequences.
    void runsDiffer()
    {
        game::ClockSeededRandom one;
        game::ClockSeededRandom two;
        std::vector<double> a, b;
        for (int i = 0; i < 8; ++i) {
            one.reseed();
            two.reseed();
            a.push_back(one.next());
            b.push_back(two.next());
        }
        QVERIFY(a != b);
    }
};

QTEST_APPLESS_MAIN(TestModule1)
#include "tst_module1.moc"
