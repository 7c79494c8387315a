// paint_late: a window that is mapped at once and drawn into late, or never, or one that draws
// only into a second window: the cases bench/map_wait_test.sh starts bench/map_wait on.
//
//   paint_late MS        maps a window, draws into it MS ms later
//   paint_late never     maps a window, never draws into it
//   paint_late other     maps a window, then a second one, and draws only into the second
//
// The windows have no background, as Qt's have, so the server draws nothing into them at the map.
// The program runs until it is ended.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Window MapWindow(Display* display, int x) {
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    const Window window =
        XCreateWindow(display, DefaultRootWindow(display), x, 0, 200, 100, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWBackPixmap, &attributes);
    XMapWindow(display, window);
    XFlush(display);
    return window;
}

void Draw(Display* display, Window window) {
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, WhitePixel(display, DefaultScreen(display)));
    XFillRectangle(display, window, gc, 0, 0, 200, 100);
    XFlush(display);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_late MS|never|other\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "paint_late: cannot open the display\n");
        return 2;
    }
    const Window first = MapWindow(display, 0);
    if (std::strcmp(argv[1], "other") == 0) {
        usleep(100000);
        Draw(display, MapWindow(display, 300));
    } else if (std::strcmp(argv[1], "never") != 0) {
        usleep(static_cast<useconds_t>(std::atoi(argv[1])) * 1000);
        Draw(display, first);
    }
    for (;;) {
        pause();
    }
}
