/*
 * Reads, over Qt's own xcb connection, the margins a window manager puts around a top-level
 * window. Both public functions fetch the connection first and give no value without it, then
 * decode the property through Read. The requesting variant also checks that the window manager
 * lists the request, sends it to the root window and polls the property until it appears or the
 * time is up. Nothing is cached: atoms and properties are fetched from the X server on each call.
 */
#include "shell/frame_extents.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quorvel::shell {

namespace {

// xcb hands out replies in malloc'ed memory that the caller owns, so they are released with free,
// not delete.
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Null when Qt runs on a platform other than X11, such as Wayland.
xcb_connection_t* Connection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for a server round trip. The 0 makes the server create a missing atom, so XCB_ATOM_NONE is
// left for a failed request.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether the window manager lists `atom` among the hints it supports (_NET_SUPPORTED).
bool Supported(xcb_connection_t* connection, xcb_atom_t atom) {
    constexpr uint32_t kMaxAtoms = 1024;
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, Root(connection), Atom(connection, "_NET_SUPPORTED"),
                             XCB_ATOM_ATOM, 0, kMaxAtoms),
            nullptr),
        &std::free);
    // A property that does not exist comes back with format 0, so this test covers it too.
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == atom) {
            return true;
        }
    }
    return false;
}

// The property holds left, right, top, bottom.
std::optional<QMargins> Read(xcb_connection_t* connection, const QWindow* window,
                             xcb_atom_t extents) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window->winId(), extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // Four 32-bit values make 16 bytes; a shorter property must not be indexed below.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle values swap: a property of 1, 2, 30,
    // 4 gives left 1, top 30, right 2, bottom 4.
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWindow* window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || window == nullptr) {
        return std::nullopt;
    }
    return Read(connection, window, Atom(connection, "_NET_FRAME_EXTENTS"));
}

std::optional<QMargins> RequestFrameExtents(const QWindow* window, int timeoutMs) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || window == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !Supported(connection, request)) {
        return std::nullopt;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window->winId();
    message.type = request;
    // The window manager listens on the root window with these masks, so the event goes there and
    // names the window inside the message.
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The window manager answers by setting the property on the window.
    QElapsedTimer waited;
    waited.start();
    // The property is read at least once, even with a timeout of 0, and one that is already set is
    // returned at once. The loop blocks the calling thread but needs no Qt event loop, as Read
    // waits for its own reply.
    do {
        if (auto margins = Read(connection, window, extents)) {
            return margins;
        }
        QThread::usleep(500);
    } while (waited.elapsed() < timeoutMs);
    return std::nullopt;
}

}  // namespace quorvel::shell
