/*
 * Checks the building blocks the windows share: the conversions of colours, twips and font sizes,
 * then how windows are created, shown, hidden and resized. The conversion tests call the helpers
 * directly and build no window. The others each make their own GameFixture, which already brings
 * up Inicio, so they start from the same state whatever ran before.
 */
#include "controls.h"
#include "fr.h"
#include "gamefixture.h"
#include "quibarne.h"

#include <QLineEdit>
#include <QTest>

using screens::Colour;

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    // Colours are 0x00BBGGRR, red in the low byte; 0x800000nn names a desktop colour.
    void coloursReadBlueGreenRed_data()
    {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QColor>("expected");
        // The expected desktop colours come from the running application's palette, so these rows
        // hold under any theme.
        const QPalette palette = QApplication::palette();
        QTest::newRow("blue") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("yellow") << 0x0000FFFFu << QColor(255, 255, 0);
        // Read from the low byte up: FF is red 255, FF is green 255, 80 is blue 128.
        QTest::newRow("light yellow") << 0x0080FFFFu << QColor(255, 255, 128);
        QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("dark grey") << 0x00404040u << QColor(64, 64, 64);
        // With the top bit set the value is no longer split into channels: 0x80000005 must give
        // the palette's Base, not a red of 5.
        QTest::newRow("menu background") << 0x80000004u << palette.color(QPalette::Window);
        QTest::newRow("window background") << 0x80000005u << palette.color(QPalette::Base);
        QTest::newRow("menu text") << 0x80000007u << palette.color(QPalette::WindowText);
        QTest::newRow("window text") << 0x80000008u << palette.color(QPalette::Text);
        QTest::newRow("highlight") << 0x8000000Du << palette.color(QPalette::Highlight);
        QTest::newRow("button face") << 0x8000000Fu << palette.color(QPalette::Button);
        QTest::newRow("button text") << 0x80000012u << palette.color(QPalette::ButtonText);
    }
    void coloursReadBlueGreenRed()
    {
        QFETCH(uint, colour);
        QFETCH(QColor, expected);
        QCOMPARE(screens::toQColor(Colour{colour}), expected);
    }

    // 15 twips to a pixel.
    void twipsArePixelsTimesFifteen()
    {
        QCOMPARE(screens::pixels(15), 1);
        QCOMPARE(screens::pixels(2040), 136);
        QCOMPARE(screens::pixels(12420), 828);
    }

    // Fonts are sized in pixels, points * 4 / 3, and asked for by the name "Comic Sans MS".
    void fontSizesArePixels_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // These sizes all come to whole pixels, 8.25 * 4 / 3 being exactly 11, so the rows say
        // nothing about rounding.
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("9.75") << 9.75 << 13;
        QTest::newRow("11.25") << 11.25 << 15;
        QTest::newRow("12") << 12.0 << 16;
        QTest::newRow("14.25") << 14.25 << 19;
        QTest::newRow("15.75") << 15.75 << 21;
        QTest::newRow("18") << 18.0 << 24;
    }
    void fontSizesArePixels()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        const QFont font = screens::comicSans({points, screens::Bold});
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.weight(), QFont::Bold);
        // The order counts: Qt tries the second family only where the first is missing.
        QCOMPARE(font.families(), (QStringList{"Comic Sans MS", "Comic Neue"}));
    }

    // A window is created on its first show and is the same window ever after.
    void windowIsCreatedOnceOnFirstShow()
    {
        GameFixture game;
        QVERIFY(!game.forms.exists<screens::Fr>());
        game.forms.show<screens::Fr>();
        QVERIFY(game.forms.exists<screens::Fr>());
        QWidget *fr = topLevel("Fr");
        QVERIFY(fr && fr->isVisible());
        game.forms.show<screens::Fr>();
        // Comparing addresses shows that the second show built no new window.
        QCOMPARE(&game.forms.window<screens::Fr>(), fr);
        QCOMPARE(existingWindows(), (QStringList{"Fr", "Inicio"}));
    }

    // Hiding keeps a window and all it holds; showing it again, or while on screen, changes nothing.
    void hideKeepsEverything()
    {
        GameFixture game;
        // Asking for the window creates it without putting it on the screen; show does that.
        auto &quibarne = game.forms.window<screens::Quibarne>();
        game.forms.show<screens::Quibarne>();
        QVERIFY(game.spin(4, 3));
        game.forms.hide(quibarne);
        QVERIFY(!quibarne.isVisible());
        // A handler may still set a hidden window's controls.
        controlOf<QLineEdit>("Quibarne", "Text1")->setText(QStringLiteral("x"));
        game.forms.show<screens::Quibarne>();
        game.forms.show<screens::Quibarne>();
        QVERIFY(quibarne.isVisible());
        QCOMPARE(textOf("Quibarne", "Txt1"), QStringLiteral("4"));
        QCOMPARE(textOf("Quibarne", "Text1"), QStringLiteral("x"));
        // The spin of 4 and 3 uncovered one result picture for each spinner, Picture5 for the 4
        // and Picture9 for the 3; Picture3 belongs to a 1 and must stay hidden.
        QVERIFY(controlOf("Quibarne", "Picture5")->isVisible());
        QVERIFY(controlOf("Quibarne", "Picture9")->isVisible());
        QVERIFY(!controlOf("Quibarne", "Picture3")->isVisible());
    }

    // The windows keep their controls' places whatever size the user gives them.
    void resizeKeepsThePlaces()
    {
        GameFixture game;
        QWidget *inicio = topLevel("Inicio");
        QWidget *jogar = controlOf("Inicio", "Command1");
        const QRect before = jogar->geometry();
        inicio->resize(900, 700);
        // Lets the event loop handle what the resize posted, so that a late move of the button
        // would be seen.
        QTest::qWait(0);
        QCOMPARE(jogar->geometry(), before);
        // Now the window is too small to reach the button, whose top is at 288 px; its geometry
        // must stay all the same.
        inicio->resize(200, 150);
        QTest::qWait(0);
        QCOMPARE(jogar->geometry(), before);
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
