// The real program in real X windows, under a window manager: started as a
// user starts it, clicked and closed as a user does.
#include "program.h"
#include "xwindows.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The centre of a button, in its window's pixels, from its place in twips.
constexpr QPoint centre(int left, int top, int width, int height)
{
    return {(left + width / 2) / 15, (top + height / 2) / 15};
}
constexpr QPoint jogar = centre(720, 4320, 1335, 735);          // on the title screen
constexpr QPoint estatisticas = centre(600, 5520, 1935, 495);   // on the game screen

// Past the title screen: "Jogar", then "Estatísticas" on the game screen.
bool openStatistics(Program &program, QString &game, QString &statistics)
{
    const QString title = program.window(QStringLiteral("INÍCIO"));
    if (title.isEmpty() || !clickAt(title, jogar))
        return false;
    game = program.window(QStringLiteral("QUIBARNE"));
    if (game.isEmpty() || !leavesTheScreen(QStringLiteral("INÍCIO"), program.pid()) || !clickAt(game, estatisticas))
        return false;
    statistics = program.window(QStringLiteral("ESTATÍSTICAS"));
    return !statistics.isEmpty();
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X server (tests/xserver.sh starts one)");
    }

    void programOpensOnTheTitleScreen_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QSize>("size");
        QTest::newRow("as installed") << "" << "" << QSize(464, 399);
        QTest::newRow("scaled twice") << "QT_SCALE_FACTOR" << "2" << QSize(928, 798);
        QTest::newRow("without Comic fonts") << "FONTCONFIG_FILE" << QStringLiteral(NOFONTS_CONF) << QSize(464, 399);
    }

    // Started with no arguments, the program puts the title screen, and only it, on the screen.
    void programOpensOnTheTitleScreen()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QSize, size);
        Program program(variable.isEmpty() ? Program::Changes{} : Program::Changes{{variable, value}});
        QVERIFY(program.process.waitForStarted(patience));

        const qint64 pid = program.pid();
        const QStringList ids = titleScreensOf(pid);
        QVERIFY2(!ids.isEmpty(), "no title screen on the screen");
        QCOMPARE(ids.size(), 1);
        const QString info = windowInfo(ids.first());
        QVERIFY2(info.contains(QStringLiteral("Width: %1\n").arg(size.width()))
                     && info.contains(QStringLiteral("Height: %1\n").arg(size.height())),
                 qPrintable(info));
        for (const char *other : {"QUIBARNE", "ESTATÍSTICAS", "ATENÇÃO", "AJUDA", "FIM"})
            QVERIFY2(windowsTitled(QString::fromUtf8(other), pid).isEmpty(), other);
        QCOMPARE(program.process.state(), QProcess::Running);
    }

    // The close box of the title screen, the only window, ends the program with status 0.
    void closeBoxOfTheOnlyWindowEndsTheProgram()
    {
        Program program;
        const QString title = program.window(QStringLiteral("INÍCIO"));
        QVERIFY2(!title.isEmpty(), "no title screen on the screen");
        QVERIFY(closeBox(title));
        QVERIFY2(program.endsWithStatus(0), "the program did not end with status 0");
    }

    // Mid-game, the statistics window's close box leaves the program running
    // (it answers the next click); the game screen's, the last window on the
    // screen, ends it with status 0.
    void closeBoxOfTheLastWindowEndsTheProgram()
    {
        Program program;
        QString game, statistics;
        QVERIFY(openStatistics(program, game, statistics));

        QVERIFY(closeBox(statistics));
        QVERIFY(leavesTheScreen(QStringLiteral("ESTATÍSTICAS"), program.pid()));
        QVERIFY2(!program.window(QStringLiteral("QUIBARNE")).isEmpty(), "the game screen went too");
        QVERIFY(clickAt(game, estatisticas));
        statistics = program.window(QStringLiteral("ESTATÍSTICAS"));
        QVERIFY2(!statistics.isEmpty(), "the program no longer answers after the statistics window's close box");

        QVERIFY(closeBox(statistics));
        QVERIFY(leavesTheScreen(QStringLiteral("ESTATÍSTICAS"), program.pid()));
        QCOMPARE(program.process.state(), QProcess::Running);
        QVERIFY(closeBox(game));
        QVERIFY2(program.endsWithStatus(0), "the program did not end with status 0");
    }

    // "Estatísticas" with the statistics window open behind the game screen
    // brings it to the top and gives it the focus.
    void estatisticasBringsTheOpenStatisticsForward()
    {
        Program program;
        QString game, statistics;
        QVERIFY(openStatistics(program, game, statistics));
        QVERIFY(activate(game));
        QVERIFY2(comesForward(game, statistics), "the game screen did not come forward");

        QVERIFY(clickAt(game, estatisticas));
        QVERIFY2(comesForward(statistics, game), "the statistics window stayed behind the game screen");
        QCOMPARE(windowsTitled(QStringLiteral("ESTATÍSTICAS"), program.pid()).size(), 1);
    }

    // With no display to open, one line says so and the program ends with
    // status 1, not with an abort and a core dump.
    void programWithoutADisplayEndsCleanly_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("message");
        QTest::newRow("no display") << "" << ""
                                    << "quibarne: não é possível abrir nenhum ecrã: DISPLAY e WAYLAND_DISPLAY não estão definidos";
        QTest::newRow("no X server there") << ":65000" << "" << "quibarne: não é possível abrir o ecrã :65000";
        QTest::newRow("no compositor there") << "" << "quibarne-no-compositor" << "quibarne: não é possível abrir o ecrã quibarne-no-compositor";
    }
    void programWithoutADisplayEndsCleanly()
    {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, message);
        QVERIFY2(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X65000")), "an X server on :65000");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // As a user's desktop session would start it: the platform is Qt's choice.
        Program program({{"QT_QPA_PLATFORM", ""},
                         {"XDG_RUNTIME_DIR", runtime.path()},
                         {"DISPLAY", display},
                         {"WAYLAND_DISPLAY", waylandDisplay},
                         {"XDG_SESSION_TYPE", waylandDisplay.isEmpty() ? QString() : QStringLiteral("wayland")}},
                        QProcess::SeparateChannels);
        QVERIFY2(program.endsWithStatus(1), "the program did not end with status 1");
        QCOMPARE(QString::fromUtf8(program.process.readAllStandardError()), message + '\n');
        QCOMPARE(program.process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
