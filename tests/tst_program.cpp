// The real program in a real X window: started as a user starts it.
#include "xwindows.h"

#include <QProcess>
#include <QTest>

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X server (tests/xserver.sh starts one)");
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        if (!variable.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(variable, value);
            program.setProcessEnvironment(environment);
        }
        program.start(QStringLiteral(QUIBARNE_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());

        const qint64 pid = program.processId();
        const QStringList ids = titleScreensOf(pid);
        QVERIFY2(!ids.isEmpty(), "no title screen on the screen");
        QCOMPARE(ids.size(), 1);
        const QString info = windowInfo(ids.first());
        QVERIFY2(info.contains(QStringLiteral("Width: %1\n").arg(size.width()))
                     && info.contains(QStringLiteral("Height: %1\n").arg(size.height())),
                 qPrintable(info));
        for (const char *other : {"QUIBARNE", "ESTATÍSTICAS", "ATENÇÃO", "AJUDA", "FIM"})
            QVERIFY2(windowsTitled(QString::fromUtf8(other), pid).isEmpty(), other);
        QCOMPARE(program.state(), QProcess::Running);

        program.terminate();
        QVERIFY(program.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
