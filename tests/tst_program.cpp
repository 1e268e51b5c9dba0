// The real program in a real X window: started as a user starts it.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The X window ids of this process's top-level windows with this title;
// other tests may have windows of their own on the same display.
QStringList windowsTitled(const QString &title, qint64 pid)
{
    QStringList ids;
    const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"(.*)\":"));
    const QString owner = QStringLiteral("_NET_WM_PID(CARDINAL) = %1").arg(pid);
    for (const QString &row : run(QStringLiteral("xwininfo"), {"-root", "-children"}).split('\n')) {
        const auto match = line.match(row);
        if (match.hasMatch() && match.captured(2) == title
            && run(QStringLiteral("xprop"), {"-id", match.captured(1), "_NET_WM_PID"}).trimmed() == owner)
            ids << match.captured(1);
    }
    return ids;
}

bool isOnScreen(const QString &id)
{
    return run(QStringLiteral("xwininfo"), {"-id", id}).contains(QStringLiteral("Map State: IsViewable"));
}

} // namespace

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
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "needs an X server (the test command starts Xvfb)");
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
        QStringList ids;
        QTRY_VERIFY_WITH_TIMEOUT(!(ids = windowsTitled(QStringLiteral("INÍCIO"), pid)).isEmpty() && isOnScreen(ids.first()), 15000);
        QCOMPARE(ids.size(), 1);
        const QString info = run(QStringLiteral("xwininfo"), {"-id", ids.first()});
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
