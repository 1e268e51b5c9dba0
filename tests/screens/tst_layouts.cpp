/*
 * Compares the real windows with tables of what the user should see, written here by hand instead
 * of being read from the program. One test runs once for each window and goes from the window
 * itself to the stacking order, the focus chain and then control by control. The remaining tests
 * look at what a table cannot hold: painted pixels of the exit buttons and wheel pictures, the
 * font really used, and a label that takes its size from its text. The tables need a live
 * QApplication, because some of their colours come from its palette.
 */
#include "gamefixture.h"
#include "pictures.h"

#include <QFontInfo>
#include <QtMath>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using images::Picture;

namespace {

// What the user should find on each window, written out from the window
// tables: positions and sizes in twips, font sizes in points.
enum Kind { Button, PictureButton, BorderedPicture, CutPicture, TextBox, Label, CentredLabel };

// One row of a window's table. The defaults stand for what a row leaves out, and a check that
// depends on an optional value is skipped or replaced by a weaker one, except for the colours of
// labels and text boxes.
struct Expected
{
    const char *name;
    Kind kind;
    int left, top, width, height;
    // A null pointer, allowed for labels, means that the text is not written down here: the test
    // then asks only that the label is not empty.
    const char *text = "";
    double points = 0; // 0: the window's font
    // Looked at only where the row also gives a size in points; a control with the window's font
    // is compared with that font as a whole.
    int weight = 400;
    // Rows for labels and text boxes must set this, and text boxes must set the background too:
    // the test reads those values without asking whether they are there.
    std::optional<QColor> fore = std::nullopt;
    std::optional<QColor> back = std::nullopt;
    std::optional<Picture> picture = std::nullopt;
    bool visible = true;
    // The place counts in the window's focus chain, which also holds labels and pictures that Tab
    // passes over.
    int focus = -1; // -1: no place given
};

// A window's expected title, size, background and controls. The size is that of the inner area,
// without the frame, and the order of the controls is itself checked.
struct ExpectedWindow
{
    const char *name;
    const char *caption;
    int width, height;
    QColor background;
    double points; // 0: the toolkit's font
    QList<Expected> controls; // top of the stacking order first
};

// Fixed colours can be constants, as they need no running application; the desktop's colours
// cannot, and are fetched when the tables are built.
const QColor blue(0, 0, 255), yellow(255, 255, 0), white(255, 255, 255), lightYellow(255, 255, 128),
    darkGrey(64, 64, 64), black(0, 0, 0);

// The desktop's colours, as the program must take them from the palette.
QColor system(QPalette::ColorRole role)
{
    return QApplication::palette().color(role);
}

// Builds the tables anew at each call, because the palette can be read only once the application
// exists. Within a window the labels come last in the list, which matches their place at the
// bottom of the stack.
QList<ExpectedWindow> windows()
{
    // Named by their use in the tables, not by palette role: menuText, for example, is the colour
    // behind the wheel pictures where they leave their box uncovered.
    const QColor windowBackground = system(QPalette::Base), windowText = system(QPalette::Text);
    const QColor menuBackground = system(QPalette::Window), menuText = system(QPalette::WindowText);
    // Both help windows show these five sentences, though in labels with other names and sizes.
    // They are compared character by character, so spaces count as well.
    const char *twoSpinners = "- Neste jogo existem duas roletas.";
    const char *spinning = "- Faz-se rodar a  roleta 1 e de seguida a roleta 2.";
    const char *noted = "- Anotam-se os números saídos.";
    const char *playerA = "- O jogador A pontua se, depois de accionadas as duas roletas, os números são  iguais.";
    const char *playerB = "- O jogador B pontua se, depois de accionadas as duas roletas, os numeros saídos são ambos pares.";
    return {
        {"Inicio", "INÍCIO", 6960, 5985, darkGrey, 8.25, {
            {"Command3", Button, 2760, 4320, 1335, 735, "Ajuda", 9.75, 700, {}, {}, {}, true, 3},
            {"Command2", PictureButton, 4800, 4320, 1335, 735, "", 0, 400, {}, {}, Picture::ExitDoor, true, 2},
            {"Command1", Button, 720, 4320, 1335, 735, "Jogar", 9.75, 700, {}, {}, {}, true, 0},
            {"Picture1", CutPicture, 1560, 1200, 3885, 2835, "", 0, 400, {}, menuText, Picture::RouletteWheel, true, 4},
            {"Label1", CentredLabel, 0, 240, 6975, 1095, "QUIBARNE", 18, 700, yellow, {}, {}, true, 1},
        }},
        {"Quibarne", "QUIBARNE", 12420, 8355, black, 8.25, {
            {"Text1", TextBox, 3600, 6840, 2055, 495, "", 12, 700, blue, windowBackground, {}, true, 30},
            {"Txt1", TextBox, 3600, 4080, 2055, 495, "", 12, 700, blue, windowBackground, {}, true, 29},
            {"Text2", TextBox, 6360, 6840, 2055, 495, "", 12, 700, blue, windowBackground, {}, true, 28},
            {"Command7", Button, 5280, 5520, 1455, 495, "Rodar", 9.75, 700, {}, {}, {}, true, 25},
            {"Command6", Button, 600, 4560, 1935, 495, "Ajuda", 9.75, 700, {}, {}, {}, true, 24},
            {"Text4", TextBox, 11040, 3360, 855, 375, "0", 9.75, 700, blue, windowBackground, {}, true, 23},
            {"Text3", TextBox, 11040, 2880, 855, 375, "0", 9.75, 700, blue, windowBackground, {}, true, 22},
            {"Command5", PictureButton, 1200, 6600, 735, 735, "", 0, 400, {}, {}, Picture::ExitDoor, true, 18},
            {"Command4", Button, 600, 5520, 1935, 495, "Estatísticas", 9.75, 700, {}, {}, {}, true, 17},
            {"Command2", Button, 600, 3600, 1935, 495, "Novo Jogo", 9.75, 700, {}, {}, {}, true, 16},
            {"Txt3", TextBox, 11040, 1920, 855, 390, "0", 9.75, 700, blue, windowBackground, {}, true, 15},
            {"Picture11", BorderedPicture, 6360, 1920, 2085, 1905, "", 0, 400, {}, {}, Picture::SpinnerIIResult5, false, 11},
            {"Picture10", BorderedPicture, 6360, 1920, 2070, 1905, "", 0, 400, {}, {}, Picture::SpinnerIIResult4, false, 10},
            {"Picture9", BorderedPicture, 6360, 1920, 2070, 1905, "", 0, 400, {}, {}, Picture::SpinnerIIResult3, false, 9},
            {"Picture8", BorderedPicture, 6360, 1920, 2085, 1905, "", 0, 400, {}, {}, Picture::SpinnerIIResult2, false, 8},
            {"Picture7", BorderedPicture, 6360, 1920, 2085, 1905, "", 0, 400, {}, {}, Picture::SpinnerIIResult1, false, 7},
            {"Picture6", BorderedPicture, 3600, 1920, 2040, 1920, "", 0, 400, {}, {}, Picture::SpinnerIResult2, false, 6},
            {"Picture5", BorderedPicture, 3600, 1920, 2040, 1920, "", 0, 400, {}, {}, Picture::SpinnerIResult4, false, 5},
            {"Picture4", BorderedPicture, 3600, 1920, 2040, 1920, "", 0, 400, {}, {}, Picture::SpinnerIResult3, false, 4},
            {"Picture3", BorderedPicture, 3600, 1920, 2040, 1920, "", 0, 400, {}, {}, Picture::SpinnerIResult1, false, 3},
            {"Picture2", BorderedPicture, 6360, 1920, 2070, 1905, "", 0, 400, {}, {}, Picture::SpinnerII, true, 2},
            {"Picture1", BorderedPicture, 3600, 1920, 2040, 1920, "", 0, 400, {}, {}, Picture::SpinnerI, true, 1},
            {"Txt2", TextBox, 6360, 4080, 2055, 495, "", 12, 700, blue, menuBackground, {}, true, 0},
            {"Picture40", CutPicture, 0, 0, 3255, 2895, "", 0, 400, {}, menuText, Picture::RouletteWheel, true, 31},
            {"Lb3", Label, 8760, 1920, 2295, 495, "Nº de Jogadas:", 12, 400, yellow, {}, {}, true, 14},
            {"Label5", CentredLabel, 6360, 1200, 2055, 375, "ROLETA II", 12, 700, yellow, {}, {}, true, 27},
            {"Label4", CentredLabel, 3600, 1200, 2055, 375, "ROLETA I", 12, 700, yellow, {}, {}, true, 26},
            {"Label3", Label, 9480, 3360, 1215, 375, "Jogador B", 11.25, 700, white, {}, {}, true, 21},
            {"Label2", Label, 9480, 2880, 1335, 435, "Jogador A", 11.25, 700, white, {}, {}, true, 20},
            {"Label1", Label, 8760, 2400, 3135, 495, "Número de Vitórias:", 12, 400, yellow, {}, {}, true, 19},
            {"Lb2", CentredLabel, 6360, 6240, 2055, 615, "Jogador B:", 18, 700, yellow, {}, {}, true, 13},
            {"Lb1", CentredLabel, 3600, 6240, 2055, 615, "Jogador A:", 18, 700, yellow, {}, {}, true, 12},
        }},
        {"Fr", "ESTATÍSTICAS", 6165, 5910, darkGrey, 9.75, {
            {"Command1", Button, 2040, 3960, 1695, 495, "Calcular", 9.75, 700, {}, {}, {}, true, 5},
            {"Command5", Button, 2040, 4800, 1695, 495, "Voltar", 9.75, 700, {}, {}, {}, true, 4},
            {"Text6", TextBox, 3240, 2040, 1455, 285, "", 9.75, 700, windowText, windowBackground, {}, true, 3},
            {"Text5", TextBox, 1080, 2040, 1455, 285, "", 9.75, 700, windowText, windowBackground, {}, true, 2},
            {"Label4", CentredLabel, 0, 120, 5895, 855, "ESTATÍSTICAS do JOGO", 18, 700, yellow, {}, {}, true, 7},
            {"Label1", Label, 600, 960, 2175, 495, "% VITÓRIAS:", 14.25, 400, white, {}, {}, true, 6},
            {"Label3", Label, 3240, 1560, 1695, 375, "Jogador B:", 14.25, 400, yellow, {}, {}, true, 1},
            {"Label2", Label, 1080, 1560, 1575, 375, "Jogador A:", 14.25, 400, yellow, {}, {}, true, 0},
        }},
        {"atencao", "ATENÇÃO", 4680, 3090, darkGrey, 0, {
            {"Command1", Button, 3120, 2400, 1335, 495, "Voltar", 11.25, 700, {}, {}, {}, true, 1},
            {"Label1", CentredLabel, 720, 480, 3015, 1215, "Ainda não efectuou nenhuma jogada!", 15.75, 700, yellow, {}, {}, true, 0},
        }},
        {"Como_Jogar_i", "AJUDA", 7890, 6000, darkGrey, 9.75, {
            {"Command1", Button, 5880, 5400, 1935, 495, "Voltar", 9.75, 700, {}, {}, {}, true, 2},
            {"P1", BorderedPicture, 1320, 600, 2040, 1920, "", 0, 400, {}, {}, Picture::SpinnerI, true, 0},
            {"Picture1", BorderedPicture, 4440, 600, 2070, 1905, "", 0, 400, {}, {}, Picture::SpinnerII, true, 1},
            {"Label2", Label, 120, 3120, 7695, 735, spinning, 11.25, 700, lightYellow, {}, {}, true, -1},
            {"Label7", Label, 120, 4560, 7815, 735, playerB, 12, 400, lightYellow, {}, {}, true, -1},
            {"Label6", Label, 120, 3840, 7695, 735, playerA, 12, 400, lightYellow, {}, {}, true, -1},
            {"Label5", Label, 120, 3480, 7695, 375, noted, 12, 400, lightYellow, {}, {}, true, -1},
            {"Label4", Label, 120, 2760, 7695, 735, twoSpinners, 11.25, 700, lightYellow, {}, {}, true, -1},
            {"Label1", CentredLabel, 0, 0, 7935, 495, "Como jogar", 18, 700, yellow, {}, {}, true, -1},
        }},
        {"Como_Jogar", "AJUDA", 7995, 5985, darkGrey, 12, {
            {"Command1", Button, 5880, 5280, 1935, 495, "Voltar", 9.75, 700, {}, {}, {}, true, 2},
            {"P1", BorderedPicture, 1440, 720, 2040, 1920, "", 0, 400, {}, {}, Picture::SpinnerI, true, 0},
            {"Picture1", BorderedPicture, 4560, 720, 2070, 1905, "", 0, 400, {}, {}, Picture::SpinnerII, true, 1},
            {"Label12", Label, 120, 2760, 7695, 375, twoSpinners, 11.25, 700, lightYellow, {}, {}, true, -1},
            {"Label11", Label, 120, 3480, 7695, 375, noted, 0, 400, lightYellow, {}, {}, true, -1},
            {"Label10", Label, 120, 3840, 7695, 735, playerA, 0, 400, lightYellow, {}, {}, true, -1},
            {"Label9", Label, 120, 4560, 7815, 735, playerB, 0, 400, lightYellow, {}, {}, true, -1},
            {"Label8", Label, 120, 3120, 7695, 495, spinning, 11.25, 700, lightYellow, {}, {}, true, -1},
            {"Label1", CentredLabel, 0, 0, 7935, 495, "Como jogar", 18, 700, yellow, {}, {}, true, -1},
        }},
        {"Fim", "FIM", 5070, 3360, darkGrey, 8.25, {
            {"Command1", PictureButton, 4200, 2640, 735, 615, "", 0, 400, {}, {}, Picture::ExitDoor, true, 4},
            {"Label5", Label, 240, 2160, 4215, 495, "2008 / 2009", 12, 400, white, {}, {}, true, 5},
            {"Label4", Label, 240, 1320, 5055, 735, nullptr, 12, 400, white, {}, {}, true, 3},
            // Sized to its text: only its top left is fixed.
            {"Label3", Label, 240, 1680, 0, 0, nullptr, 12, 400, white, {}, {}, true, 2},
            {"Label2", Label, 240, 960, 4215, 495, nullptr, 12, 400, white, {}, {}, true, 1},
            {"Label1", Label, 240, 240, 2775, 495, "Realizado por:", 14.25, 400, yellow, {}, {}, true, 0},
        }},
    };
}

// Works out pixels without the program's own conversion, so that a mistake there shows up as a
// difference. The table values are multiples of 15, so nothing is lost: 3885 gives 259.
int px(int twips)
{
    return twips / 15;
}

// Labels are set apart because they are stacked beneath the other controls whatever their place
// among them.
bool isLabel(Kind kind)
{
    return kind == Label || kind == CentredLabel;
}

// Font sizes are pixels: points * 4 / 3.
void compareFont(const QFont &font, double points, int weight)
{
    // A mismatch leaves only this helper: the test is marked as failed, but the caller goes on
    // with its next check. With no family set, value(0) gives an empty string and the comparison
    // fails instead of reading past the end.
    QCOMPARE(font.families().value(0), QStringLiteral("Comic Sans MS"));
    QCOMPARE(font.pixelSize(), qRound(points * 4 / 3));
    QCOMPARE(font.weight(), weight);
}

// Fetches the picture a control holds, not what is painted on the screen. The result is in RGB32
// because QImage treats images of different formats as unequal, and the expected picture is
// converted the same way.
QImage pictureShown(const QWidget *widget)
{
    if (auto *box = qobject_cast<const screens::PictureBox *>(widget))
        return box->picture().toImage().convertToFormat(QImage::Format_RGB32);
    // Whatever is not a picture box must be a push button here, since the cast does not check. The
    // caller has already tested the type by the time it asks.
    const auto *button = static_cast<const QPushButton *>(widget);
    // Asked for at the button's own icon size, so an icon size too small for the picture gives a
    // smaller image and the comparison fails.
    return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT

private slots:
    // Makes one test row for each window, named after it, so that a failure says which window is
    // wrong. Only the index is handed over; the test builds the tables again and picks its window.
    void windowMatchesItsTable_data()
    {
        QTest::addColumn<int>("index");
        const auto all = windows();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << i;
    }

    // Every live control stands where its table puts it and looks as it says.
    void windowMatchesItsTable()
    {
        QFETCH(int, index);
        // Taken as a copy, since the list returned by windows() is gone at the end of this
        // statement and a reference into it would dangle.
        const ExpectedWindow expected = windows().at(index);
        GameFixture game;
        QWidget *window = createWindow(game.forms, QString::fromLatin1(expected.name));
        window->show();
        // Waits until the window is really on the screen before its size and its painted content
        // are read.
        QVERIFY(QTest::qWaitForWindowExposed(window, patience));

        QCOMPARE(window->objectName(), QString::fromLatin1(expected.name));
        QCOMPARE(window->windowTitle(), QString::fromUtf8(expected.caption));
        QCOMPARE(window->size(), QSize(px(expected.width), px(expected.height)));
        // A dialog with a parent would also count as a window, so the missing parent is tested
        // separately.
        QVERIFY(window->isWindow() && !window->parentWidget());
        if (expected.points > 0)
            compareFont(window->font(), expected.points, 400);
        else
            QCOMPARE(window->font(), QApplication::font());
        // No control covers the bottom right corner of any window.
        const QImage shot = window->grab().toImage();
        // Reads a painted pixel, which shows the background the user gets and not merely the one
        // set in the palette.
        QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() - 1), expected.background);

        QStringList stackTopFirst;
        const QObjectList children = window->children();
        // Qt keeps child widgets in stacking order with the topmost last, so walking backwards
        // gives the order of the tables. Children without a name are not in the tables and are
        // passed over.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->isWidgetType() && !(*it)->objectName().isEmpty())
                stackTopFirst << (*it)->objectName();
        }
        QStringList expectedStack, labels;
        // Place first, name second, so that sorting the pairs orders them by place.
        QList<std::pair<int, QString>> focusOrder;
        for (const Expected &control : expected.controls) {
            (isLabel(control.kind) ? labels : expectedStack) << QString::fromLatin1(control.name);
            // Controls without a given place, such as the labels of the help windows, are left out
            // here and therefore also when the real chain is read.
            if (control.focus >= 0)
                focusOrder.append({control.focus, QString::fromLatin1(control.name)});
        }
        // Labels lie beneath the other kinds; otherwise table order.
        QCOMPARE(stackTopFirst, expectedStack + labels);

        // The focus chain holds the controls in their given places.
        std::ranges::sort(focusOrder);
        // The tables list controls by stacking, not by focus. For Inicio the places 3, 2, 0, 4, 1
        // sort into Command1, Label1, Command2, Command3, Picture1.
        QStringList expectedFocus, chain;
        for (const auto &[place, name] : focusOrder)
            expectedFocus << name;
        // The chain links the widgets of the window in a circle, the window included, so the walk
        // ends when it comes back to where it began.
        for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            // Keeps only the controls with a given place; other widgets may stand between them
            // without upsetting the comparison.
            if (focusOrder.end() != std::ranges::find(focusOrder, w->objectName(), &std::pair<int, QString>::second))
                chain << w->objectName();
        }
        // The chain is a ring: read it from the first place on.
        const qsizetype first = chain.indexOf(expectedFocus.value(0));
        // Must hold before the list is cut, because -1 is no valid length for first().
        QVERIFY(first >= 0);
        // Turns the ring so that it starts at the first place: from C, A, B with A at index 1, the
        // part A, B comes first and C is put behind it.
        chain = chain.mid(first) + chain.first(first);
        QCOMPARE(chain, expectedFocus);

        for (const Expected &control : expected.controls) {
            const QString name = QString::fromLatin1(control.name);
            // The same control names occur in several windows, so the search stays within this
            // window's direct children.
            QWidget *widget = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(widget, qPrintable(name));
            // Asks whether the control would show when its window does. In Quibarne the nine
            // result pictures start hidden, and the two spinner pictures stand in their places.
            QCOMPARE(widget->isVisibleTo(window), control.visible);
            // Only Label3 of Fim has width 0; its size is checked by
            // schoolLineSizesItselfToItsText.
            if (control.width > 0)
                QCOMPARE(widget->geometry(), QRect(px(control.left), px(control.top), px(control.width), px(control.height)));
            else
                QCOMPARE(widget->pos(), QPoint(px(control.left), px(control.top)));
            // Three cases: a size of its own, the window's font, or a picture box without a size,
            // whose font is not checked. In Como_Jogar, for example, Label11 gives 0 and must have
            // the window's 12 points.
            if (control.points > 0)
                compareFont(widget->font(), control.points, control.weight);
            else if (control.kind != BorderedPicture && control.kind != CutPicture)
                QCOMPARE(widget->font(), window->font());

            // From here on the checks depend on the kind: first that the widget has the right
            // class, then the properties that tell related kinds apart.
            switch (control.kind) {
            case Button:
            case PictureButton: {
                auto *button = qobject_cast<QPushButton *>(widget);
                QVERIFY2(button, qPrintable(name));
                QCOMPARE(button->text(), QString::fromUtf8(control.text));
                QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
                // The icon is what separates the two kinds: a plain button must have none, a
                // picture button must have one.
                QCOMPARE(button->icon().isNull(), control.kind == Button);
                break;
            }
            case BorderedPicture:
            case CutPicture: {
                auto *box = qobject_cast<screens::PictureBox *>(widget);
                QVERIFY2(box, qPrintable(name));
                // A bordered picture has a frame of 2 px on each side; a cut picture has none, so
                // its whole box is there for the picture.
                QCOMPARE(box->frameWidth(), control.kind == BorderedPicture ? 2 : 0);
                QCOMPARE(box->focusPolicy(), Qt::NoFocus);
                // Given only for the wheel pictures, where part of the box can stay uncovered.
                if (control.back)
                    QCOMPARE(box->palette().color(QPalette::Window), *control.back);
                break;
            }
            case TextBox: {
                auto *box = qobject_cast<screens::TextBox *>(widget);
                QVERIFY2(box, qPrintable(name));
                QCOMPARE(box->text(), QString::fromUtf8(control.text));
                // The boxes only display values: the user may not type in them, though handlers
                // still set their text.
                QVERIFY(box->isReadOnly());
                // The mask drops the vertical part of the alignment, which the tables do not
                // state. The labels below are compared in the same way.
                QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
                QCOMPARE(box->palette().color(QPalette::Text), *control.fore);
                QCOMPARE(box->palette().color(QPalette::Base), *control.back);
                // Among the text boxes Txt2 alone must keep its selection; for the others the
                // answer must be false.
                QCOMPARE(box->keepsSelection(), name == "Txt2");
                break;
            }
            case Label:
            case CentredLabel: {
                auto *label = qobject_cast<QLabel *>(widget);
                QVERIFY2(label, qPrintable(name));
                if (control.text)
                    QCOMPARE(label->text(), QString::fromUtf8(control.text));
                else
                    QVERIFY(!label->text().isEmpty());
                // As plain text, a character that looks like markup is shown as it stands.
                QCOMPARE(label->textFormat(), Qt::PlainText);
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, control.kind == Label ? Qt::AlignLeft : Qt::AlignHCenter);
                QCOMPARE(label->palette().color(QPalette::WindowText), *control.fore);
                // A label paints no background of its own, so what lies behind it shows between
                // the letters.
                QVERIFY(!label->autoFillBackground());
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
                // A label with a fixed width wraps within it; the one that sizes itself to its
                // text must stay on one line.
                QCOMPARE(label->wordWrap(), control.width > 0);
                break;
            }
            }
            // Comes after the switch on purpose: by now the widget is known to be a button or a
            // picture box, as pictureShown needs.
            if (control.picture)
                QCOMPARE(pictureShown(widget), images::pictureImage(*control.picture).convertToFormat(QImage::Format_RGB32));
            // The button has no caption, so this name is all that a screen reader can announce.
            if (control.kind == PictureButton)
                QCOMPARE(widget->accessibleName(), QStringLiteral("Sair"));
        }
    }

    // Each exit picture button shows the whole icon, with nothing of the button face through it.
    void exitButtonsShowTheWholeIcon_data()
    {
        addExitButtonRows();
    }
    void exitButtonsShowTheWholeIcon()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        GameFixture game;
        createWindow(game.forms, window)->show();
        const QImage icon = images::pictureImage(Picture::ExitDoor).convertToFormat(QImage::Format_RGB32);
        // Grabs the button as painted, with its face and border around the icon.
        const QImage face = controlOf(window, button)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bool found = false;
        // Tries the icon at each position where it fits entirely and stops at the first exact
        // match. One pixel of the button face showing through is enough to miss, and an icon
        // larger than the button is never found, as the loops then do not run.
        for (int y = 0; y + icon.height() <= face.height() && !found; ++y) {
            for (int x = 0; x + icon.width() <= face.width() && !found; ++x)
                found = face.copy(x, y, icon.width(), icon.height()) == icon;
        }
        QVERIFY2(found, "the icon is not shown whole on the button");
    }

    // Both wheel boxes show the picture unscaled from their top left, cut at
    // their own edges; the game screen's box is 4 px taller than the picture.
    void wheelBoxesCutThePicture_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("band");
        QTest::addColumn<QColor>("background");
        // The box is 3885 / 15 = 259 px wide and the picture 270, so the last 11 columns are cut.
        // The height, 2835 / 15 = 189, is exactly the picture's, which leaves no band.
        QTest::newRow("Inicio") << "Inicio" << QPoint(1560 / 15, 1200 / 15) << 259 << 0 << darkGrey;
        // Here 3255 / 15 = 217 columns are shown, and the height of 2895 / 15 = 193 px leaves a
        // band of 4 px under the picture.
        QTest::newRow("Quibarne") << "Quibarne" << QPoint(0, 0) << 217 << 4 << black;
    }
    void wheelBoxesCutThePicture()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, topLeft);
        QFETCH(int, columns);
        QFETCH(int, band);
        QFETCH(QColor, background);
        GameFixture game;
        QWidget *form = createWindow(game.forms, window);
        form->show();
        // Takes the whole window and not just the box, so that the pixels right outside the box
        // can be read too.
        const QImage screen = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage wheel = images::pictureImage(Picture::RouletteWheel).convertToFormat(QImage::Format_RGB32);
        // The columns and bands in the rows rest on this size; another picture would need other
        // numbers.
        QCOMPARE(wheel.size(), QSize(270, 189));
        QCOMPARE(screen.copy(QRect(topLeft, QSize(columns, 189))), wheel.copy(0, 0, columns, 189));
        // The box's own background, which must fill the band that the picture does not reach.
        const QRgb menuText = system(QPalette::WindowText).rgb();
        // Runs only for Quibarne, in rows 189 to 192; with a band of 0 there is nothing to look
        // at.
        for (int y = 189; y < 189 + band; ++y)
            for (int x = 0; x < columns; ++x)
                QCOMPARE(screen.pixel(topLeft + QPoint(x, y)), menuText);
        // Just past the box: the window's own background, not the picture.
        QCOMPARE(screen.pixelColor(topLeft + QPoint(columns, 100)), background);
        // The first row below the box, 193 in Quibarne. Both this point and the one to the right
        // lie clear of other controls, which would otherwise hide the background.
        QCOMPARE(screen.pixelColor(topLeft + QPoint(100, 189 + band)), background);
    }

    // Where Comic Sans MS is missing, its stand-in Comic Neue draws the text.
    void textIsDrawnInComicNeue()
    {
        GameFixture game;
        auto *label = controlOf<QLabel>("Inicio", "Label1");
        QVERIFY(label);
        // The label's own font still names what was asked for; QFontInfo tells which font was
        // found. The test therefore needs a machine with Comic Neue and without Comic Sans MS.
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Comic Neue"));
    }

    // The school line on the end screen is one line exactly as wide as its text.
    void schoolLineSizesItselfToItsText()
    {
        GameFixture game;
        // Creating the window is enough: the label must have its size before the window is ever
        // shown.
        auto &fim = game.forms.window<screens::Fim>();
        auto *label = fim.findChild<QLabel *>("Label3");
        QVERIFY(label);
        const QFontMetricsF metrics(label->font());
        // Text widths are fractions of a pixel and are rounded up, so that a width of 100.2 gives
        // 101 and the last letter is not cut.
        QCOMPARE(label->width(), qCeil(metrics.horizontalAdvance(label->text())));
        QCOMPARE(label->height(), qCeil(metrics.height()));
        // 4185 / 15 is 279 px. If the text happened to be that wide, a label fixed at 279 px would
        // pass the comparison above without following its text.
        QVERIFY(label->width() != 4185 / 15);
    }
};

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
