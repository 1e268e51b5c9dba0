// The real program on a Wayland desktop, Debian's default: on a headless
// weston of the test's own it runs natively, with no fall-back to X.
#include "program.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void programRunsNativelyOnWayland()
    {
        // The compositor's socket goes into a runtime folder of the test's own.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString socket = QStringLiteral("quibarne-test");
        QProcess compositor;
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        compositor.setProcessEnvironment(environment);
        compositor.start(QStringLiteral(WESTON_PROGRAM),
                         {"--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0", "--no-config"});
        QVERIFY(compositor.waitForStarted(patience));
        const bool listening = QTest::qWaitFor([&] { return QFile::exists(runtime.filePath(socket)) || compositor.state() == QProcess::NotRunning; }, patience);
        QVERIFY2(listening && compositor.state() == QProcess::Running, compositor.readAll().constData());

        // As a Wayland session starts it: no X display, the platform Qt's choice.
        // The client's protocol log shows what it asks of the compositor.
        Program program({{"QT_QPA_PLATFORM", ""},
                         {"DISPLAY", ""},
                         {"XDG_RUNTIME_DIR", runtime.path()},
                         {"XDG_SESSION_TYPE", "wayland"},
                         {"WAYLAND_DISPLAY", socket},
                         {"WAYLAND_DEBUG", "client"}},
                        QProcess::SeparateChannels);
        QString log;
        const auto read = [&] {
            log += QString::fromUtf8(program.process.readAllStandardError());
            return log;
        };
        // The title screen: a top-level surface with its caption, configured
        // by the compositor and then drawn.
        const QRegularExpression shown(QStringLiteral(R"(xdg_toplevel@(\d+)\.set_title\("INÍCIO"\)[\s\S]*xdg_toplevel@\1\.configure\([\s\S]*wl_surface@\d+\.attach\(wl_buffer@[\s\S]*wl_surface@\d+\.commit\(\))"));
        const bool drawn = QTest::qWaitFor([&] { return read().contains(shown) || program.process.state() == QProcess::NotRunning; }, patience);
        QVERIFY2(drawn && program.process.state() == QProcess::Running, qPrintable(log.right(4000)));
        QVERIFY2(!log.contains(QStringLiteral("platform plugin")), qPrintable(log.left(4000)));

        program.process.terminate();
        QVERIFY(program.process.waitForFinished(patience));
        compositor.terminate();
        QVERIFY(compositor.waitForFinished(patience));
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
