// An install into a scratch prefix leaves a program that starts and a menu entry.
#include "xwindows.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Runs the built tree's install step into a temporary directory, then checks the result in two
// stages. First it reads the files as a desktop menu would, and then it starts the program by its
// bare name. The later stage needs the earlier one: the command started at the end is the one the
// desktop entry was just seen to name.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    // "cmake --install" puts the program in bin/ and its desktop entry, in Portuguese, in share/applications/.
    void installedProgramStartsFromItsMenuEntry()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::ForwardedChannels);
        install.start(QStringLiteral("cmake"), {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix.path()});
        // This also fails when cmake could not be started, so the exit code below belongs to a
        // finished run.
        QVERIFY(install.waitForFinished(patience));
        QCOMPARE(install.exitCode(), 0);

        const QString program = prefix.filePath(QStringLiteral("bin/quibarne"));
        const QString entry = prefix.filePath(QStringLiteral("share/applications/quibarne.desktop"));
        QVERIFY(QFile::exists(program));
        QVERIFY(QFile::exists(entry));
        QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {entry}), 0);
        QSettings desktop(entry, QSettings::IniFormat);
        desktop.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(desktop.value(QStringLiteral("Name")).toString(), QStringLiteral("Quibarne"));
        QCOMPARE(desktop.value(QStringLiteral("Comment")).toString(), QStringLiteral("Jogo de sorte com duas roletas e dois jogadores"));
        QCOMPARE(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("quibarne"));

        // The menu runs Exec from PATH.
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The scratch bin/ goes first so that its quibarne wins over one already on the system;
        // the rest of PATH stays so that sh is found.
        environment.insert(QStringLiteral("PATH"), prefix.filePath(QStringLiteral("bin")) + ':' + environment.value(QStringLiteral("PATH")));
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::ForwardedChannels);
        // With exec the program takes over the shell's process, so processId() is the pid its
        // windows carry, and terminate() reaches the program itself.
        game.start(QStringLiteral("sh"), {"-c", "exec quibarne"});
        QVERIFY(game.waitForStarted(patience));
        QVERIFY2(!titleScreensOf(game.processId()).isEmpty(), "no title screen on the screen");
        game.terminate();
        QVERIFY(game.waitForFinished(patience));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
