#pragma once

// The game as built, started in a process of its own.
#include "patience.h"
#include "xwindows.h"

#include <QList>
#include <QProcess>
#include <QString>

#include <utility>

#ifndef QUIBARNE_PROGRAM
#error "QUIBARNE_PROGRAM names the program to start"
#endif

// The built program, started with the test's environment and these changes
// (an empty value removes the variable). What it writes goes to the test's
// own output unless the test reads it.
struct Program
{
    using Changes = QList<std::pair<QString, QString>>;

    explicit Program(const Changes &changes = {}, QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels)
    {
        process.setProcessChannelMode(channels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[variable, value] : changes) {
            if (value.isEmpty())
                environment.remove(variable);
            else
                environment.insert(variable, value);
        }
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUIBARNE_PROGRAM), QStringList());
    }

    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(patience);
        }
    }

    qint64 pid() const { return process.processId(); }

    // The one window with this title on the screen, once it is there.
    QString window(const QString &title)
    {
        const QStringList ids = windowsOnScreen(title, pid());
        return ids.size() == 1 ? ids.first() : QString();
    }

    bool endsWithStatus(int status) { return ::endsWithStatus(process, status); }

    QProcess process;
};
