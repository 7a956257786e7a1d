#include "OuterFrame.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace kelbrin {
namespace {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Both atoms in one round trip.
std::pair<xcb_atom_t, xcb_atom_t> InternFrameAtoms(xcb_connection_t* connection) {
  static constexpr char kExtents[] = "_NET_FRAME_EXTENTS";
  static constexpr char kRequest[] = "_NET_REQUEST_FRAME_EXTENTS";
  const xcb_intern_atom_cookie_t extents = xcb_intern_atom(connection, 0, sizeof kExtents - 1, kExtents);
  const xcb_intern_atom_cookie_t request = xcb_intern_atom(connection, 0, sizeof kRequest - 1, kRequest);
  xcb_atom_t atoms[2] = {};
  xcb_intern_atom_cookie_t cookies[2] = {extents, request};
  for (int i = 0; i < 2; ++i) {
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
      atoms[i] = reply->atom;
      std::free(reply);
    }
  }
  return {atoms[0], atoms[1]};
}

// _NET_REQUEST_FRAME_EXTENTS: a window manager that supports it sets
// _NET_FRAME_EXTENTS on a window it does not manage yet.
void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t request) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_client_message_event_t message = {};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// The frame's edges in native pixels, once the window manager has set them.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (reply == nullptr) return std::nullopt;
  std::optional<QMargins> frame;
  if (reply->type == XCB_ATOM_CARDINAL && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    const auto* edges = static_cast<const quint32*>(xcb_get_property_value(reply));  // left, right, top, bottom
    frame = QMargins(static_cast<int>(edges[0]), static_cast<int>(edges[2]), static_cast<int>(edges[1]),
                     static_cast<int>(edges[3]));
  }
  std::free(reply);
  return frame;
}

// Native pixels to Qt's device-independent ones.
QMargins Unscaled(QMargins native, double ratio) {
  auto edge = [ratio](int pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
  return QMargins(edge(native.left()), edge(native.top()), edge(native.right()), edge(native.bottom()));
}

}  // namespace

OuterFrame::OuterFrame(QWidget& window, QRect outerGeometry)
    : QObject(&window), window_(window), outerGeometry_(outerGeometry) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto [extents, request] = InternFrameAtoms(connection);
  if (extents == XCB_ATOM_NONE || request == XCB_ATOM_NONE) return;
  extentsAtom_ = extents;
  RequestFrameExtents(connection, static_cast<xcb_window_t>(window.winId()), request);
  qGuiApp->installNativeEventFilter(this);
}

OuterFrame::~OuterFrame() { Settle(); }

void OuterFrame::Fit() {
  if (extentsAtom_ != 0) {
    const std::optional<QMargins> frame =
        FrameExtents(X11Connection(), static_cast<xcb_window_t>(window_.winId()), extentsAtom_);
    if (frame) {
      FitTo(Unscaled(*frame, window_.devicePixelRatioF()));
      Settle();
      return;
    }
  }
  // Elsewhere the platform knows the frame by now, if it ever does.
  FitTo(window_.windowHandle() != nullptr ? window_.windowHandle()->frameMargins() : QMargins());
}

// The client area's place too: once Qt has sized the client area it places
// the client area rather than the frame.
void OuterFrame::FitTo(QMargins frame) {
  if (window_.windowState() == Qt::WindowNoState) window_.setGeometry(outerGeometry_ - frame);
}

void OuterFrame::Settle() {
  if (settled_) return;
  settled_ = true;
  if (extentsAtom_ != 0 && qGuiApp != nullptr) qGuiApp->removeNativeEventFilter(this);
}

bool OuterFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (settled_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
  if (property->atom != extentsAtom_ || property->window != window_.winId()) return false;
  // The first frame the window manager tells of; only a shown window is fitted
  // here, a hidden one at its first show.
  if (!window_.isVisible()) return false;
  if (const std::optional<QMargins> frame = FrameExtents(X11Connection(), property->window, extentsAtom_)) {
    FitTo(Unscaled(*frame, window_.devicePixelRatioF()));
    Settle();
  }
  return false;
}

}  // namespace kelbrin
