// Starts a program and prints the seconds from its launch until X maps a top-level window
// whose title begins with the given text; then ends the program.
// Usage: map_timer TITLE TIMEOUT_SECONDS program [args...]  (under a display with no window
// manager, so that top-level windows are the root's own children).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::string titleOf(Display* d, Window w)
{
    XTextProperty p {};
    std::string title;
    if (XGetWMName(d, w, &p) && p.value) {
        title.assign(reinterpret_cast<const char*>(p.value), p.nitems);
        XFree(p.value);
    }
    return title;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // a window may be gone before its title is read
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE TIMEOUT_SECONDS program [args...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const double timeout = std::atof(argv[2]);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::_Exit(127);
    }
    double mapped = -1;
    const int fd = ConnectionNumber(d);
    while (mapped < 0) {
        const double left = start + timeout - now();
        if (left <= 0)
            break;
        if (!XPending(d)) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval tv {long(left), long((left - long(left)) * 1e6)};
            if (select(fd + 1, &set, nullptr, nullptr, &tv) < 0 && errno != EINTR)
                break;
            if (!XPending(d))
                continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && titleOf(d, e.xmap.window).rfind(wanted, 0) == 0)
            mapped = now();
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(d);
    if (mapped < 0) {
        std::fprintf(stderr, "no window titled \"%s...\" was mapped\n", wanted.c_str());
        return 1;
    }
    std::printf("%.6f\n", mapped - start);
    return 0;
}
