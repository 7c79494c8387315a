#pragma once
// Keeps the fixed-size main window reachable on its screen. Its frame (title bar and close box
// included) is placed at the top-left corner of the screen's available area, under any window
// manager. Where the available area is smaller than the window (a small screen, a desktop
// panel, a large scale factor), the window takes the available size and its client area
// scrolls, with its layout, sizes and texts unchanged; otherwise it keeps its design size.

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace quorvel::shell {

// The size of a scrolled view of `content` that fits `room`: the content's own size when it
// fits; otherwise at most `room`, with `scrollBarExtent` added for each direction that scrolls
// (a scroll bar takes room of its own and may make the other direction scroll too).
QSize ScrolledViewSize(QSize content, QSize room, int scrollBarExtent);

class ScreenFit : public QObject {
  public:
    // `client` is the window's fixed-size central widget.
    ScreenFit(QMainWindow* window, QWidget* client);

    // Before the window is first mapped: fits it to the available area with its frame (asking
    // the window manager what frame it will get where the room is short) and has the window
    // manager put the frame at the area's top-left. A frame that turns out otherwise once the
    // window is shown fits and places it again.
    void placeFrame();

    // The scroll area around the client area, null while the window has its design size.
    QScrollArea* scrollArea() const { return m_scroll; }

  private:
    void lookForFrame();
    void fit();
    void moveFrameToCorner();
    void wrapClient();
    QSize room(const QMargins& frame) const;  // for the client area, inside `frame`
    bool fits(const QMargins& frame) const;   // the design size in room(frame)

    QMainWindow* m_window;
    QWidget* m_client;
    QScrollArea* m_scroll = nullptr;  // made only on a screen too small for the window
    QMargins m_frame;                 // the frame margins the last fit counted with
    bool m_framed = false;            // the window manager's frame has been seen
    QTimer m_frameWatch;              // looks for the frame for a while after the first show
    int m_frameLooks = 0;
    bool m_watchingScreen = false;
};

}  // namespace quorvel::shell
