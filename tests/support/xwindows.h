#pragma once

// What the X server shows of a program's windows, read with xwininfo and xprop.
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The ids of this process's top-level windows with this title; other tests
// may have windows of their own on the same display.
inline QStringList windowsTitled(const QString &title, qint64 pid)
{
    QStringList ids;
    const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"(.*)\":"));
    const QString owner = QStringLiteral("_NET_WM_PID(CARDINAL) = %1").arg(pid);
    for (const QString &row : runTool(QStringLiteral("xwininfo"), {"-root", "-children"}).split('\n')) {
        const auto match = line.match(row);
        if (match.hasMatch() && match.captured(2) == title
            && runTool(QStringLiteral("xprop"), {"-id", match.captured(1), "_NET_WM_PID"}).trimmed() == owner)
            ids << match.captured(1);
    }
    return ids;
}

inline QString windowInfo(const QString &id)
{
    return runTool(QStringLiteral("xwininfo"), {"-id", id});
}

inline bool isOnScreen(const QString &id)
{
    return windowInfo(id).contains(QStringLiteral("Map State: IsViewable"));
}

// The windows titled "INÍCIO" of the program with this pid, once the first
// of them is on the screen; none if it is not there within 15 s.
inline QStringList titleScreensOf(qint64 pid)
{
    QStringList ids;
    const bool shown = QTest::qWaitFor([&] { return !(ids = windowsTitled(QStringLiteral("INÍCIO"), pid)).isEmpty() && isOnScreen(ids.first()); }, 15000);
    return shown ? ids : QStringList();
}
