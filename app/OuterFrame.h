#pragma once
// The window's stored size is that of its outer frame, but Qt sizes the client
// area, and the frame is the window manager's: on X11 it tells the frame's
// edges in _NET_FRAME_EXTENTS only once it manages the window. The frame is
// asked for as soon as the window exists, so that it is usually known by the
// first show; when it arrives later, the client area is fitted then. Nothing
// waits for it: without a window manager the frame is none and the client area
// is the whole stored size.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace kelbrin {

class OuterFrame : public QObject, public QAbstractNativeEventFilter {
 public:
  // Creates `window`'s native window and asks the window manager for its frame.
  OuterFrame(QWidget& window, QRect outerGeometry);
  ~OuterFrame() override;

  // Places and sizes the client area for the frame known now; called as the
  // window is first shown, before it is mapped.
  void Fit();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void FitTo(QMargins frame);
  void Settle();

  QWidget& window_;
  const QRect outerGeometry_;
  // _NET_FRAME_EXTENTS, the one property the filter watches; 0 without X11 or
  // when the frame cannot be asked for, and then nothing is watched.
  quint32 extentsAtom_ = 0;
  // Once the window manager's frame has been fitted, later changes of the frame
  // (maximizing, a theme) leave the client area alone.
  bool settled_ = false;
};

}  // namespace kelbrin
