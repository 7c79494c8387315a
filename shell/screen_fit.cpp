#include "shell/screen_fit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>
#include <cmath>

#include "shell/frame_extents.h"

namespace quorvel::shell {

namespace {

// More than any window manager's frame: a window with this much room to spare fits without
// asking what its frame will be.
const QMargins kAmpleFrame(32, 64, 32, 32);
// How long the window waits for the window manager's answer before its first map.
constexpr int kFrameAnswerMs = 500;
// A window manager that does not answer still frames the window: the frame is looked for every
// so often after the first show, for a few seconds at most.
constexpr int kFrameLookMs = 50;
constexpr int kFrameLooks = 100;

// A frame in screen pixels as the window's own pixels: rounded up for room, so that a fit made
// with it never comes short, and to the nearest for a position.
QMargins RoomFor(const QMargins& frame, qreal ratio) {
    const auto up = [ratio](int pixels) { return int(std::ceil(pixels / ratio)); };
    return {up(frame.left()), up(frame.top()), up(frame.right()), up(frame.bottom())};
}

QPoint ClientOffset(const QMargins& frame, qreal ratio) {
    return {int(std::lround(frame.left() / ratio)), int(std::lround(frame.top() / ratio))};
}

}  // namespace

QSize ScrolledViewSize(QSize content, QSize room, int scrollBarExtent) {
    bool horizontal = content.width() > room.width();
    bool vertical = content.height() > room.height();
    if (!horizontal && !vertical) {
        return content;
    }
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = content.width() + (vertical ? scrollBarExtent : 0) > room.width();
        vertical = content.height() + (horizontal ? scrollBarExtent : 0) > room.height();
    }
    const QSize view(content.width() + (vertical ? scrollBarExtent : 0),
                     content.height() + (horizontal ? scrollBarExtent : 0));
    return view.boundedTo(room);
}

ScreenFit::ScreenFit(QMainWindow* window, QWidget* client)
    : QObject(window), m_window(window), m_client(client) {
    m_frameWatch.setInterval(kFrameLookMs);
    connect(&m_frameWatch, &QTimer::timeout, this, [this] { lookForFrame(); });
}

void ScreenFit::placeFrame() {
    QWindow* handle = m_window->windowHandle();
    const QScreen* screen = m_window->screen();
    if (handle == nullptr || screen == nullptr) {
        return;
    }
    const QPoint corner = screen->availableGeometry().topLeft();
    std::optional<QMargins> frame;
    if (!m_framed && !fits(kAmpleFrame)) {
        frame = RequestFrameExtents(handle, kFrameAnswerMs);
        if (frame) {
            m_frame = RoomFor(*frame, handle->devicePixelRatio());
            m_framed = true;
        } else {
            m_frameLooks = 0;
            m_frameWatch.start();
        }
    }
    fit();
    // The native window must have its final size first, or the widget sets its geometry again
    // when it maps it.
    handle->resize(m_window->size());
    if (frame) {
        // The frame is known: the client area goes just inside it.
        handle->setPosition(corner + ClientOffset(*frame, handle->devicePixelRatio()));
    } else {
        // A frame position tells the window manager to place the frame, not the client area,
        // there (north-west gravity), whatever frame it gives.
        handle->setFramePosition(corner);
    }
    if (!m_watchingScreen) {
        m_watchingScreen = true;
        // A desktop panel that comes or goes changes the room; a window it would cover in part
        // goes back to the corner.
        connect(screen, &QScreen::availableGeometryChanged, this, [this](const QRect& area) {
            fit();
            if (!area.contains(m_window->frameGeometry())) {
                moveFrameToCorner();
            }
        });
    }
}

void ScreenFit::lookForFrame() {
    const QWindow* handle = m_window->windowHandle();
    const auto frame = FrameExtents(handle);
    if (!frame || frame->top() <= 0) {
        if (++m_frameLooks >= kFrameLooks) {
            m_frameWatch.stop();
        }
        return;
    }
    m_frameWatch.stop();
    m_framed = true;
    if (const QMargins room = RoomFor(*frame, handle->devicePixelRatio()); room != m_frame) {
        m_frame = room;
        fit();
        moveFrameToCorner();
    }
}

void ScreenFit::moveFrameToCorner() {
    if (const QScreen* screen = m_window->screen()) {
        m_window->move(screen->availableGeometry().topLeft());  // counts with the frame
    }
}

QSize ScreenFit::room(const QMargins& frame) const {
    const QWidget* menu = m_window->menuWidget();
    const int menuHeight = menu != nullptr ? menu->sizeHint().height() : 0;
    return m_window->screen()->availableGeometry().size().shrunkBy(frame) - QSize(0, menuHeight);
}

bool ScreenFit::fits(const QMargins& frame) const {
    const QSize space = room(frame);
    return m_client->width() <= space.width() && m_client->height() <= space.height();
}

void ScreenFit::fit() {
    if (m_window->screen() == nullptr) {
        return;
    }
    const QSize view = ScrolledViewSize(m_client->size(), room(m_frame),
                                        m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (view == m_client->size() && m_scroll == nullptr) {
        return;  // the design size fits
    }
    wrapClient();
    if (m_scroll->size() != view) {
        m_scroll->setFixedSize(view);
        m_window->layout()->activate();  // the window takes its new fixed size now
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && m_client->isAncestorOf(focus)) {
            m_scroll->ensureWidgetVisible(focus);
        }
    }
}

void ScreenFit::wrapClient() {
    if (m_scroll != nullptr) {
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    m_window->takeCentralWidget();
    m_scroll = new QScrollArea(m_window);
    m_scroll->setObjectName("ClientScroll");
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_client);
    m_window->setCentralWidget(m_scroll);
    if (focus != nullptr && m_client->isAncestorOf(focus)) {
        focus->setFocus(Qt::OtherFocusReason);
    }
    // A control that takes the focus (Enter chain, Tab, a click) scrolls into view.
    connect(qApp, &QApplication::focusChanged, m_scroll, [this](QWidget*, QWidget* now) {
        if (now != nullptr && m_client->isAncestorOf(now)) {
            m_scroll->ensureWidgetVisible(now);
        }
    });
}

}  // namespace quorvel::shell
