#pragma once

// What the X server shows of a program's windows, read with xwininfo and
// xprop; and, under a window manager, what the user does to them, with
// xdotool and wmctrl.
#include "patience.h"

#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>

// Whether a started process ends by itself, with this status.
inline bool endsWithStatus(QProcess &process, int status)
{
    return process.waitForFinished(patience) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == status;
}

// A tool's standard output, once it has ended; empty if it failed.
inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return endsWithStatus(process, 0) ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// Whether a tool ran to its end and succeeded.
inline bool runsWell(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return endsWithStatus(process, 0);
}

// The ids of this process's windows with this title, at any depth, so that
// a window manager's frames around them do not hide them; other tests may
// have windows of their own on the same display.
inline QStringList windowsTitled(const QString &title, qint64 pid)
{
    QStringList ids;
    const QRegularExpression line(QStringLiteral("^\\s*(0x[0-9a-f]+) \"(.*)\":"));
    const QString owner = QStringLiteral("_NET_WM_PID(CARDINAL) = %1").arg(pid);
    for (const QString &row : runTool(QStringLiteral("xwininfo"), {"-root", "-tree"}).split('\n')) {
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

// The windows of the program with this pid and this title, once the first
// of them is on the screen; none if it does not come.
inline QStringList windowsOnScreen(const QString &title, qint64 pid)
{
    QStringList ids;
    const bool shown = QTest::qWaitFor([&] { return !(ids = windowsTitled(title, pid)).isEmpty() && isOnScreen(ids.first()); }, patience);
    return shown ? ids : QStringList();
}

inline QStringList titleScreensOf(qint64 pid)
{
    return windowsOnScreen(QStringLiteral("INÍCIO"), pid);
}

// Whether the program's windows with this title all leave the screen.
inline bool leavesTheScreen(const QString &title, qint64 pid)
{
    return QTest::qWaitFor([&] {
        const QStringList ids = windowsTitled(title, pid);
        return std::none_of(ids.begin(), ids.end(), isOnScreen);
    }, patience);
}

// Window ids as numbers: xwininfo and xprop spell them alike, but need not.
inline quint64 windowNumber(const QString &id)
{
    return id.toULongLong(nullptr, 16);
}

// The ids that a root-window property of the window manager lists.
inline QList<quint64> rootWindows(const char *property)
{
    QList<quint64> windows;
    const QString value = runTool(QStringLiteral("xprop"), {"-root", QString::fromLatin1(property)});
    for (const auto &match : QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(value))
        windows << windowNumber(match.captured());
    return windows;
}

// The window that has the focus, as the window manager reports it.
inline quint64 activeWindow()
{
    const QList<quint64> active = rootWindows("_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? 0 : active.first();
}

// Whether the window manager stacks the first window above the second.
inline bool stacksAbove(const QString &upper, const QString &lower)
{
    const QList<quint64> stacking = rootWindows("_NET_CLIENT_LIST_STACKING"); // bottom first
    const qsizetype up = stacking.indexOf(windowNumber(upper));
    const qsizetype down = stacking.indexOf(windowNumber(lower));
    return up >= 0 && down >= 0 && up > down;
}

// Whether the window comes to the top of the given other and gets the focus.
inline bool comesForward(const QString &id, const QString &over)
{
    return QTest::qWaitFor([&] { return activeWindow() == windowNumber(id) && stacksAbove(id, over); }, patience);
}

// A left click at this point of the window, in its own pixels, through the
// X server as the user's mouse would.
inline bool clickAt(const QString &id, QPoint point)
{
    return runsWell(QStringLiteral("xdotool"), {"mousemove", "--window", id, QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

// The title bar's close box, which the window manager turns into a request
// to the program to close the window.
inline bool closeBox(const QString &id)
{
    return runsWell(QStringLiteral("wmctrl"), {"-i", "-c", id});
}

// What the user does in the window manager to bring a window forward.
inline bool activate(const QString &id)
{
    return runsWell(QStringLiteral("wmctrl"), {"-i", "-a", id});
}
