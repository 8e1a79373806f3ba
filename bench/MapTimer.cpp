// Starts a program and prints the seconds from its launch until X maps a top-level window
// whose title begins with the given text, and the CPU seconds the program had used by then
// (all its threads: the figure a loaded machine disturbs least); then ends the program.
// Usage: map_timer TITLE TIMEOUT_SECONDS program [args...]  (under a display with no window
// manager, so that top-level windows are the root's own children).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <dirent.h>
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

// CPU seconds a running process has used, all its threads (/proc/PID/task/*/schedstat).
double cpuSeconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double ns = 0;
    while (const dirent* task = readdir(dir)) {
        if (task->d_name[0] == '.')
            continue;
        FILE* f = std::fopen((tasks + "/" + task->d_name + "/schedstat").c_str(), "r");
        unsigned long long onCpu = 0;
        if (f && std::fscanf(f, "%llu", &onCpu) == 1)
            ns += double(onCpu);
        if (f)
            std::fclose(f);
    }
    closedir(dir);
    return ns / 1e9;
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
    double mapped = -1, cpu = -1;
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
        if (e.type == MapNotify && titleOf(d, e.xmap.window).rfind(wanted, 0) == 0) {
            mapped = now();
            cpu = cpuSeconds(child);
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(d);
    if (mapped < 0) {
        std::fprintf(stderr, "no window titled \"%s...\" was mapped\n", wanted.c_str());
        return 1;
    }
    std::printf("%.6f %.6f\n", mapped - start, cpu);
    return 0;
}
