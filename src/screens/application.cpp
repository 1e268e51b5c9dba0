#include "application.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace screens {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The platform's own threads may speak while it starts, too.
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;

// Which display could not be opened, as the environment names it.
QByteArray unopenedDisplay()
{
    QByteArrayList names;
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            names << name;
    }
    if (names.isEmpty())
        return "nenhum ecrã: DISPLAY e WAYLAND_DISPLAY não estão definidos";
    return "o ecrã " + names.join(" nem o ecrã ");
}

// Held while the platform starts: its warnings on the way to a failure
// would bury the one line that says what went wrong.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quibarne: não é possível abrir %s\n", unopenedDisplay().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(heldMutex);
    heldMessages.push_back({type, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage &message : held)
        previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    return application;
}

} // namespace screens
