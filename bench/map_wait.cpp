// map_wait: starts a program on the current X display and reports how long it took from exec
// until its first top-level window was mapped, and the program's peak resident memory.
//
//   map_wait [--settle MS] [--timeout MS] PROGRAM [ARGS...]
//   prints: startup_ms=<float> vmhwm_kb=<int> cpu_ms=<float>
//
// It listens for MapNotify on the root window (there is no window manager under Xvfb, so a
// top-level window is a child of the root) instead of polling, so the figure is exact to the
// event. At the map it reads the CPU time the program's threads have used so far (from their
// schedstat, exact to the nanosecond): on a loaded machine that figure varies much less than the
// time to the map. After the map it waits `settle` ms so the peak memory includes the first
// paint, reads VmHWM from /proc, then ends the program with SIGTERM.
#include <X11/Xlib.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The CPU time all threads of `pid` have run, in ms: the first field of each thread's schedstat.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) {
        return -1;
    }
    double total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double runNs = 0;
        if (stat >> runNs) {
            total += runNs / 1e6;
        }
    }
    closedir(dir);
    return total;
}

bool ChildExited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void EndChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (ChildExited(pid)) {
            return;
        }
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits for the first MapNotify of a normal (not override-redirect) top-level window.
// Returns the time of the event, or a negative value on timeout or when the child ended.
double WaitForMap(Display* display, pid_t pid, double deadline) {
    const int fd = ConnectionNumber(display);
    while (NowMs() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return NowMs();
            }
        }
        if (ChildExited(pid)) {
            return -2;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    int settleMs = 300;
    int timeoutMs = 20000;
    int first = 1;
    while (first + 1 < argc && argv[first][0] == '-') {
        if (std::strcmp(argv[first], "--settle") == 0) {
            settleMs = std::atoi(argv[first + 1]);
        } else if (std::strcmp(argv[first], "--timeout") == 0) {
            timeoutMs = std::atoi(argv[first + 1]);
        } else {
            break;
        }
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_wait [--settle MS] [--timeout MS] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_wait: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("map_wait: exec");
        _exit(127);
    }
    const double mapped = WaitForMap(display, pid, start + timeoutMs);
    if (mapped < 0) {
        std::fprintf(stderr, "map_wait: %s\n",
                     mapped == -2 ? "the program ended before mapping a window" : "timed out");
        EndChild(pid);
        return 1;
    }
    const double cpuMs = CpuMs(pid);
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long peakKb = PeakResidentKb(pid);
    EndChild(pid);
    XCloseDisplay(display);
    std::printf("startup_ms=%.2f vmhwm_kb=%ld cpu_ms=%.2f\n", mapped - start, peakKb, cpuMs);
    return 0;
}
