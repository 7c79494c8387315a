// map_wait: starts a program on the current X display and reports how long it took from exec
// until its first top-level window was mapped, and until that window's first frame was drawn,
// and the program's peak resident memory.
//
//   map_wait [--settle MS] [--timeout MS] PROGRAM [ARGS...]
//   prints: startup_ms=<float> first_frame_ms=<float> vmhwm_kb=<int> cpu_ms=<float>
//
// It listens for MapNotify on the root window (there is no window manager under Xvfb, so a
// top-level window is a child of the root) instead of polling, so the figure is exact to the
// event. At the map it reads the CPU time the program's threads have used so far (from their
// schedstat, exact to the nanosecond): on a loaded machine that figure varies much less than the
// time to the map.
//
// A program may map its window long before it draws anything into it, so the time the user
// waits is the time to the first frame: the first drawing into the mapped window, reported by
// the X DAMAGE extension. Every top-level window gets a damage object when it is created (before
// it can be mapped or drawn); damage from before the map is discarded. A Qt window has no
// background, so the server draws nothing into it at the map: its first damage is the program's
// first put of its back buffer. A window that is never drawn into makes the run fail, as one
// that never maps does; so does one drawn only before map_wait could watch it.
//
// After the map it waits `settle` ms (at least until the first frame) so the peak memory
// includes the first paint, reads VmHWM from /proc, then ends the program with SIGTERM.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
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
#include <map>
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

// A window may be gone before its damage object is made or freed: those errors are expected.
int IgnoreGoneWindows(Display*, XErrorEvent*) {
    return 0;
}

// Xvfb resets itself when its last client leaves, as the one of the previous measurement did, and
// refuses connections while it does: the display is tried again for up to two seconds.
Display* OpenDisplay() {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr)) {
            return display;
        }
        usleep(10000);
    }
    return nullptr;
}

enum class Wait { kDone, kTimedOut, kChildEnded };

// The top-level windows of the program and the events map_wait waits for.
class Watch {
  public:
    Watch(Display* display, int damageEvent, pid_t pid)
        : m_display(display), m_damageEvent(damageEvent), m_pid(pid) {}

    // Waits until the first normal (not override-redirect) top-level window is mapped, then
    // until that window is drawn into. Sets mappedAt, cpuAtMap and drawnAt as each happens.
    Wait Run(double deadline) {
        const int fd = ConnectionNumber(m_display);
        while (NowMs() < deadline) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (Handle(event)) {
                    return Wait::kDone;
                }
            }
            if (ChildExited(m_pid)) {
                return Wait::kChildEnded;
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 5);
        }
        return Wait::kTimedOut;
    }

    double mappedAt = -1;
    double cpuAtMap = -1;
    double drawnAt = -1;

  private:
    // True once the mapped window has been drawn into.
    bool Handle(const XEvent& event) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            // A damage object made on a window that is already mapped reports the whole window
            // at once, though nothing was drawn. It is emptied right away, and every report
            // older than that emptying (by the request serial the server stamps on events) is
            // ignored: such a report is of nothing drawn, or of drawing the emptying dropped.
            const Damage damage =
                XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty);
            m_armedAt[damage] = NextRequest(m_display);
            XDamageSubtract(m_display, damage, None, None);
        } else if (event.type == MapNotify && !event.xmap.override_redirect && mappedAt < 0) {
            mappedAt = NowMs();
            cpuAtMap = CpuMs(m_pid);
            m_mapped = event.xmap.window;
        } else if (event.type == m_damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const auto armed = m_armedAt.find(damage.damage);
            if (armed == m_armedAt.end() || damage.serial < armed->second) {
                return false;
            }
            // Empties the damage so that the next drawing is reported too.
            XDamageSubtract(m_display, damage.damage, None, None);
            if (mappedAt >= 0 && damage.drawable == m_mapped) {
                drawnAt = NowMs();
                return true;
            }
        }
        return false;
    }

    Display* m_display;
    int m_damageEvent;
    pid_t m_pid;
    std::map<Damage, unsigned long> m_armedAt;  // the serial of each damage's first emptying
    Window m_mapped = None;
};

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
    Display* display = OpenDisplay();
    if (display == nullptr) {
        std::fprintf(stderr, "map_wait: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_wait: the display has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreGoneWindows);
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
    Watch watch(display, damageEvent, pid);
    const Wait wait = watch.Run(start + timeoutMs);
    if (wait != Wait::kDone) {
        const bool mapped = watch.mappedAt >= 0;
        std::fprintf(stderr, "map_wait: %s\n",
                     wait == Wait::kChildEnded
                         ? (mapped ? "the program ended before drawing its window"
                                   : "the program ended before mapping a window")
                         : (mapped ? "timed out waiting for the first frame"
                                   : "timed out waiting for the map"));
        EndChild(pid);
        return 1;
    }
    const double settleUntil = watch.mappedAt + settleMs;
    if (NowMs() < settleUntil) {
        usleep(static_cast<useconds_t>((settleUntil - NowMs()) * 1000));
    }
    const long peakKb = PeakResidentKb(pid);
    EndChild(pid);
    XCloseDisplay(display);
    std::printf("startup_ms=%.2f first_frame_ms=%.2f vmhwm_kb=%ld cpu_ms=%.2f\n",
                watch.mappedAt - start, watch.drawnAt - start, peakKb, watch.cpuAtMap);
    return 0;
}
