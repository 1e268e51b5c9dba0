// Run with QT_SCALE_FACTOR=2: every window twice as large, every control in proportion.
#include "gamefixture.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// The window as drawn at one device pixel a pixel, whatever the screen's scale.
QImage renderedAtOne(QWidget *window)
{
    QImage image(window->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    window->render(&image);
    return image;
}

// The smallest rectangle inside area holding pixels unlike the corner's.
QRect inkBox(const QImage &image, const QRect &area)
{
    const QRgb background = image.pixel(area.topLeft());
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void windowsScaleInProportion_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : allWindowNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Pictures stand at twice their places and sizes; texts cover twice their boxes.
    void windowsScaleInProportion()
    {
        QFETCH(QString, window);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        GameFixture game;
        QWidget *form = createWindow(game.forms, window);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form, patience));
        QCOMPARE(form->devicePixelRatio(), 2.0);

        const QImage twice = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(twice.size(), form->size() * 2);
        const QImage once = renderedAtOne(form);

        for (QWidget *control : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible())
                continue;
            const QRect at = control->geometry();
            if (qobject_cast<screens::PictureBox *>(control)) {
                const QRect inside = at.adjusted(2, 2, -2, -2) & form->rect();
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    for (int x = inside.left(); x <= inside.right(); ++x)
                        QCOMPARE(twice.pixel(2 * x, 2 * y), once.pixel(x, y));
            } else if (auto *label = qobject_cast<QLabel *>(control)) {
                const QRect area = at & form->rect();
                const QRect small = inkBox(once, area);
                const QRect large = inkBox(twice, QRect(area.topLeft() * 2, area.size() * 2));
                QVERIFY2(!small.isEmpty(), qPrintable(label->objectName()));
                // Glyphs hinted at another size may shift by a pixel or two.
                QVERIFY2(std::abs(large.left() - 2 * small.left()) <= 3 && std::abs(large.top() - 2 * small.top()) <= 3
                             && std::abs(large.width() - 2 * small.width()) <= 6 && std::abs(large.height() - 2 * small.height()) <= 6,
                         qPrintable(QStringLiteral("%1: %2,%3 %4x%5 at 1, %6,%7 %8x%9 at 2")
                                        .arg(label->objectName()).arg(small.x()).arg(small.y()).arg(small.width()).arg(small.height())
                                        .arg(large.x()).arg(large.y()).arg(large.width()).arg(large.height())));
            }
        }
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
