// How the program ends, tried in child processes: this test runs itself
// again with the name of a scenario, and the child plays it in a real event loop.
#include "gamefixture.h"

#include <QAbstractEventDispatcher>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// The child's report: which windows were still on the screen when its event loop ended.
int runScenario(const char *scenario, int argc, char **argv)
{
    QApplication app(argc, argv);
    GameFixture game;
    QTimer::singleShot(0, [&] {
        if (!std::strcmp(scenario, "end-button")) {
            click("Inicio", "Command1");
            click("Quibarne", "Command4");
            click("Quibarne", "Command5");
            click("Fim", "Command1");
        } else if (!std::strcmp(scenario, "scripted-game")) {
            // All seven windows, a hundred spins, then the end button.
            click("Inicio", "Command3");
            click("Como_Jogar_i", "Command1");
            click("Inicio", "Command1");
            click("Quibarne", "Command4");
            click("Fr", "Command1");
            click("atencao", "Command1");
            for (int i = 0; i < 100; ++i) {
                game.spin(i % 4 + 1, i % 5 + 1);
            }
            click("Fr", "Command1");
            click("Quibarne", "Command2");
            click("Quibarne", "Command6");
            click("Como_Jogar", "Command1");
            click("Fr", "Command5");
            click("Quibarne", "Command5");
            click("Fim", "Command1");
        } else if (!std::strcmp(scenario, "close-last")) {
            click("Inicio", "Command1");
            topLevel("Quibarne")->close();
        } else if (!std::strcmp(scenario, "voltar-from-the-last-window")) {
            click("Inicio", "Command1");
            click("Quibarne", "Command4");
            click("Fr", "Command1"); // no spin yet: the warning
            topLevel("Fr")->close();
            topLevel("Quibarne")->close();
            click("atencao", "Command1"); // hides the last window on the screen, then shows Fr
        } else if (!std::strcmp(scenario, "close-one-of-two")) {
            click("Inicio", "Command3");
            topLevel("Como_Jogar_i")->close();
        }
        // Queued behind all that the scenario posted, the quit that Qt posts
        // when the last window closes among it; an event loop that still goes
        // round after that will not end by itself, at any speed: the child
        // says so and stops itself.
        QMetaObject::invokeMethod(&app, [] {
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp, [] {
                std::printf("still running: %s\n", qPrintable(visibleWindows().join(' ')));
                QCoreApplication::exit(3);
            }, Qt::SingleShotConnection);
        }, Qt::QueuedConnection);
    });
    const int status = app.exec();
    std::printf("on screen at the end: %s\n", qPrintable(visibleWindows().join(' ')));
    return status;
}

struct Child
{
    int exitCode = -1;
    QString output;
};

Child runChild(const QString &scenario)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), scenario});
    if (!child.waitForFinished(patience)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1, QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed()};
}

} // namespace

class TestEnding : public QObject
{
    Q_OBJECT

private slots:
    // The end screen's exit button ends the whole program at once, with status 0;
    // so does closing the last window on the screen. Hiding the last window
    // within a handler that then shows another, or closing one of two, goes on.
    void programEndsOnlyWhereItShould_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("end button") << "end-button" << "on screen at the end:" << 0;
        QTest::newRow("scripted game") << "scripted-game" << "on screen at the end:" << 0;
        QTest::newRow("close the last window") << "close-last" << "on screen at the end:" << 0;
        QTest::newRow("Voltar from the last window") << "voltar-from-the-last-window" << "still running: Fr\non screen at the end: Fr" << 3;
        QTest::newRow("close one of two") << "close-one-of-two" << "still running: Inicio\non screen at the end: Inicio" << 3;
    }
    void programEndsOnlyWhereItShould()
    {
        QFETCH(QString, scenario);
        const Child child = runChild(scenario);
        QTEST(child.output, "output");
        QTEST(child.exitCode, "exitCode");
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && !std::strcmp(argv[1], "--scenario"))
        return runScenario(argv[2], argc, argv);
    QApplication app(argc, argv);
    TestEnding test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ending.moc"
