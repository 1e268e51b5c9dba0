/*
 * Opens the game screen from the title screen, feeds it chosen spins and compares what the user
 * would see: which pictures are visible, what the text boxes hold and, for the result drawings,
 * the pixels themselves. Each test builds its own GameFixture and calls openGame() before reading
 * a control, because the title screen's button is what creates the game screen. The helpers turn
 * the screen into string lists, so one comparison covers a whole look.
 */
#include "gamefixture.h"
#include "pictures.h"
#include "quibarne.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Picture3 to Picture6 belong to the first number, Picture7 to Picture11 to the second. The first
// group is not in numeric order: 1 shows Picture3, 2 Picture6, 3 Picture4 and 4 Picture5. In the
// second, n shows Picture(n + 6), so 5 shows Picture11.
const QStringList resultPictures = {"Picture3", "Picture4", "Picture5", "Picture6", "Picture7",
                                    "Picture8", "Picture9", "Picture10", "Picture11"};

// Names come out in the fixed order of the lists, so expected lists must be written in that order
// too. isVisible() is true only while the window itself is shown, so the game screen has to be
// open.
QStringList visiblePictures()
{
    QStringList names;
    for (const QString &name : QStringList{"Picture1", "Picture2"} + resultPictures) {
        if (controlOf("Quibarne", name)->isVisible())
            names << name;
    }
    return names;
}

QString text(const QString &name)
{
    return textOf("Quibarne", name);
}

// Every text and picture the game screen shows, to compare two looks.
QStringList look()
{
    // Pictures come first by bare name, then each text as name=value, so a mismatch names the
    // control; an empty box gives "Txt1=".
    QStringList all = visiblePictures();
    for (const char *name : {"Txt1", "Txt2", "Txt3", "Text1", "Text2", "Text3", "Text4"})
        all << QStringLiteral("%1=%2").arg(name, text(name));
    return all;
}

const QStringList lookAtStart = {"Picture1", "Picture2", "Txt1=", "Txt2=", "Txt3=0", "Text1=", "Text2=", "Text3=0", "Text4=0"};

// The title screen's "Jogar", as the user reaches the game screen.
bool openGame()
{
    return click("Inicio", "Command1") && QTest::qWaitForWindowExposed(topLevel("Quibarne"), patience);
}

bool isRed(QRgb pixel)
{
    return pixel == qRgb(255, 0, 0);
}

} // namespace

class TestQuibarne : public QObject
{
    Q_OBJECT

private slots:
    // "Rodar" shows the drawn numbers, the result picture of each, and scores the first spin.
    void rodarShowsTheSpin_data()
    {
        QTest::addColumn<int>("numberI");
        QTest::addColumn<int>("numberII");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("winsA");
        QTest::addColumn<QString>("winsB");
        const QString premiado = QStringLiteral("Premiado");
        // In these rows A wins on equal odd numbers and B on two different even ones; equal evens
        // and different odds win for nobody.
        QTest::newRow("(3,3) A") << 3 << 3 << QStringList{"Picture1", "Picture2", "Picture4", "Picture9"} << premiado << "" << "1" << "0";
        QTest::newRow("(1,1) A") << 1 << 1 << QStringList{"Picture1", "Picture2", "Picture3", "Picture7"} << premiado << "" << "1" << "0";
        QTest::newRow("(2,4) B") << 2 << 4 << QStringList{"Picture1", "Picture2", "Picture6", "Picture10"} << "" << premiado << "0" << "1";
        QTest::newRow("(4,2) B") << 4 << 2 << QStringList{"Picture1", "Picture2", "Picture5", "Picture8"} << "" << premiado << "0" << "1";
        QTest::newRow("(4,4) nobody") << 4 << 4 << QStringList{"Picture1", "Picture2", "Picture5", "Picture10"} << "" << "" << "0" << "0";
        QTest::newRow("(2,2) nobody") << 2 << 2 << QStringList{"Picture1", "Picture2", "Picture6", "Picture8"} << "" << "" << "0" << "0";
        QTest::newRow("(1,5) nobody") << 1 << 5 << QStringList{"Picture1", "Picture2", "Picture3", "Picture11"} << "" << "" << "0" << "0";
    }
    void rodarShowsTheSpin()
    {
        QFETCH(int, numberI);
        QFETCH(int, numberII);
        QFETCH(QStringList, pictures);
        GameFixture game;
        QVERIFY(openGame());
        // Checked before the spin, so the pictures and counts compared below can only come from
        // that one spin.
        QCOMPARE(look(), lookAtStart);

        QVERIFY(game.spin(numberI, numberII));

        QCOMPARE(visiblePictures(), pictures);
        QCOMPARE(text("Txt1"), QString::number(numberI));
        QCOMPARE(text("Txt2"), QString::number(numberII));
        QTEST(text("Text1"), "text1");
        QTEST(text("Text2"), "text2");
        QTEST(text("Text3"), "winsA");
        QTEST(text("Text4"), "winsB");
        QCOMPARE(text("Txt3"), QStringLiteral("1"));
    }

    // A spin for nobody after a win empties "Premiado" and keeps the win count.
    void spinForNobodyEmptiesTheResultBox()
    {
        GameFixture game;
        QVERIFY(openGame());
        QVERIFY(game.spin(2, 4));
        QCOMPARE(text("Text2"), QStringLiteral("Premiado"));
        QVERIFY(game.spin(2, 2));
        QCOMPARE(text("Text1"), QString());
        QCOMPARE(text("Text2"), QString());
        QCOMPARE(text("Text4"), QStringLiteral("1"));
        QCOMPARE(text("Txt3"), QStringLiteral("2"));
    }

    // After two spins only the second spin's pictures show; the counts follow the model.
    void secondSpinReplacesTheFirst()
    {
        GameFixture game;
        QVERIFY(openGame());
        QVERIFY(game.spin(1, 1));
        QVERIFY(game.spin(4, 5));
        QCOMPARE(visiblePictures(), (QStringList{"Picture1", "Picture2", "Picture5", "Picture11"}));
        QVERIFY(game.spin(3, 3));
        QVERIFY(game.spin(4, 2));
        // Four spins: (1,1) and (3,3) for A, (4,2) for B and (4,5) for nobody, hence 4, 2 and 1.
        QCOMPARE(text("Txt3"), QStringLiteral("4"));
        QCOMPARE(text("Text3"), QStringLiteral("2"));
        QCOMPARE(text("Text4"), QStringLiteral("1"));
        QCOMPARE(game::value(game.model.Jogadas), 4);
    }

    // "Novo Jogo" brings back the look at start, the same when pressed twice,
    // zeroes the counts and leaves the percentages.
    void novoJogoRestoresTheStart()
    {
        GameFixture game;
        QVERIFY(openGame());
        QVERIFY(game.spin(3, 3));
        QVERIFY(game.spin(2, 4));
        // Called here so that there are percentages to keep: one win each gives 50.0 for both,
        // which must outlast the reset.
        game.model.computePercentages();

        QVERIFY(click("Quibarne", "Command2"));
        QCOMPARE(look(), lookAtStart);
        // An optional holding 0 differs from an empty one, so a counter that was merely unset
        // would fail here.
        QCOMPARE(game.model.Jogadas, std::optional<std::int64_t>(0));
        QCOMPARE(game.model.VitoriasA, std::optional<std::int64_t>(0));
        QCOMPARE(game.model.VitoriasB, std::optional<std::int64_t>(0));
        QCOMPARE(game.model.PercentA, std::optional<double>(50.0));
        QCOMPARE(game.model.PercentB, std::optional<double>(50.0));

        QVERIFY(click("Quibarne", "Command2"));
        QCOMPARE(look(), lookAtStart);

        QVERIFY(game.spin(1, 1));
        QCOMPARE(text("Txt3"), QStringLiteral("1"));
        QCOMPARE(text("Text3"), QStringLiteral("1"));
    }

    // On screen, each column shows the result drawing of its number, red sector and all.
    void resultDrawingsAreOnScreen_data()
    {
        QTest::addColumn<int>("numberI");
        QTest::addColumn<int>("numberII");
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("(%d,%d)", i, i + 1) << i << i + 1;
    }
    void resultDrawingsAreOnScreen()
    {
        QFETCH(int, numberI);
        QFETCH(int, numberII);
        GameFixture game;
        QVERIFY(openGame());
        QVERIFY(game.spin(numberI, numberII));
        const QImage screen = topLevel("Quibarne")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Both columns' boxes stand at 1920 twips (128 px) down, inside a 2-px border.
        const struct { int left; QImage drawing; } columns[] = {
            {3600 / 15, images::pictureImage(images::spinnerIResult(numberI))},
            {6360 / 15, images::pictureImage(images::spinnerIIResult(numberII))},
        };
        // The left edges work out at 3600 / 15 = 240 and 6360 / 15 = 424 px; the 2 added below
        // steps over the border to the drawing's first pixel.
        for (const auto &[left, drawing] : columns) {
            const QImage shown = screen.copy(left + 2, 128 + 2, drawing.width(), drawing.height());
            QCOMPARE(shown, drawing.convertToFormat(QImage::Format_RGB32));
            int red = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    red += isRed(shown.pixel(x, y));
            // The image comparison would also pass if the source drawing had no red, so red pixels
            // are counted separately.
            QVERIFY2(red > 1000, "the drawn sector is not red on screen");
        }
    }

    // Txt2 keeps its selection highlighted when it loses the focus; Txt1 does not.
    void spinnerIINumberKeepsItsSelection()
    {
        GameFixture game;
        QVERIFY(openGame());
        // On a bare X server no window manager activates new windows.
        topLevel("Quibarne")->activateWindow();
        // Focus changes reach the boxes only in an active window, so this wait must come before
        // the setFocus() calls.
        QVERIFY(QTest::qWaitForWindowActive(topLevel("Quibarne"), patience));
        // Puts a 3 in both boxes; with no text, selectAll() would leave nothing selected.
        QVERIFY(game.spin(3, 3));
        for (const char *name : {"Txt1", "Txt2"}) {
            auto *box = controlOf<QLineEdit>("Quibarne", name);
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            // The tab reason matters: QLineEdit by default drops its selection on such a loss of
            // focus, but not when the whole window turns inactive.
            controlOf("Quibarne", "Command7")->setFocus(Qt::TabFocusReason);
            QCOMPARE(box->hasSelectedText(), QByteArray(name) == "Txt2");
        }
    }
};

QTEST_MAIN(TestQuibarne)
#include "tst_quibarne.moc"
