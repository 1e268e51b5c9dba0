// Run where no font answers to "Comic Sans MS" or "Comic Neue": every text still shows.
#include "gamefixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Each window gets its own row and a fresh fixture, and is checked in two ways: by the font family
// Qt resolved and by the pixels it drew.
class TestNoFonts : public QObject
{
    Q_OBJECT

private slots:
    void everyTextShows_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : allWindowNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Each label and captioned button draws its text in the toolkit's sans.
    void everyTextShows()
    {
        QFETCH(QString, window);
        GameFixture game;
        QWidget *form = createWindow(game.forms, window);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form, patience));
        // RGB32 makes every pixel opaque, so a full-strength text pixel compares equal to the
        // palette's ink colour.
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int texts = 0;
        for (QWidget *control : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            QString text;
            QColor ink;
            if (auto *label = qobject_cast<QLabel *>(control)) {
                text = label->text();
                ink = label->palette().color(QPalette::WindowText);
            } else if (auto *button = qobject_cast<QPushButton *>(control)) {
                text = button->text();
                ink = button->palette().color(QPalette::ButtonText);
            }
            if (text.isEmpty() || !control->isVisible())
                continue;
            ++texts;
            // QFontInfo reports the family really in use, where QFont would only repeat the one
            // asked for.
            const QString family = QFontInfo(control->font()).family();
            QVERIFY2(!family.contains(QStringLiteral("Comic")), qPrintable(family));
            QVERIFY2(!family.isEmpty(), qPrintable(control->objectName()));
            int inked = 0;
            // Clipped to the form, since a control reaching past its edge would index outside the
            // image.
            const QRect area = control->geometry() & form->rect();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    inked += shot.pixelColor(x, y) == ink;
            // Only pixels of the exact ink colour count, so blended glyph edges do not help
            // towards the 11 needed.
            QVERIFY2(inked > 10, qPrintable(control->objectName() + " shows no text"));
        }
        // Fails a window where the loop skipped every control and so checked nothing.
        QVERIFY(texts > 0);
    }
};

QTEST_MAIN(TestNoFonts)
#include "tst_nofonts.moc"
