// Starts a program and prints its pid and the milliseconds until a window
// with the given title is mapped on the X display; the program goes on.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Reads at most 1024 units of 32 bits, so 4096 bytes. A window without the property in this type
// yields an empty string.
std::string title(Display *display, Window window)
{
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) == Success && data) {
        name.assign(reinterpret_cast<char *>(data), items);
        XFree(data);
    }
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // Map events of the root's children are requested before the fork, so that a program that maps
    // its window at once is not missed; XSync waits until the server has handled the request.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // argv ends in a null pointer, so argv + 2 is already a complete argument list with
        // PROGRAM as its own argv[0].
        execv(argv[2], argv + 2);
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && title(display, event.xmap.window) == argv[1])
            break;
    }
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    std::printf("%d %.1f\n", static_cast<int>(pid), elapsed.count());
    XCloseDisplay(display);
    return 0;
}
