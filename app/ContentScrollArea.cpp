#include "ContentScrollArea.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

#include "Scrolling.h"

namespace kelbrin {

ContentScrollArea::ContentScrollArea(const NativeControls& controls, QWidget* parent)
    : QScrollArea(parent), controls_(controls) {
  horizontalScrollBar()->setSingleStep(kScrollLineStep);
  verticalScrollBar()->setSingleStep(kScrollLineStep);
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);
  // Tab is not the only way in: the arrow keys, accelerators and clicks on a
  // half-hidden control move the focus too, and each must bring it into view.
  focusTracking_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ScrollIntoView(now); });
}

// The focus moves while the window's widgets are being destroyed, and QObject
// disconnects only after this class's part of the object is gone.
ContentScrollArea::~ContentScrollArea() { disconnect(focusTracking_); }

void ContentScrollArea::keyPressEvent(QKeyEvent* event) { event->ignore(); }

bool ContentScrollArea::event(QEvent* event) {
  const bool handled = QScrollArea::event(event);
  if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::StyleChange) SetPageSteps();
  return handled;
}

bool ContentScrollArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  if (watched == widget() && event->type() == QEvent::Resize) ShowScrollBars();
  const bool handled = QScrollArea::eventFilter(watched, event);
  if (watched == widget() && event->type() == QEvent::Resize) SetPageSteps();
  return handled;
}

void ContentScrollArea::resizeEvent(QResizeEvent* event) {
  ShowScrollBars();
  QScrollArea::resizeEvent(event);
  SetPageSteps();
}

// The turn goes along the axis it mostly lies on, as QAbstractScrollArea
// sends it; Qt's angles grow upwards and to the left, towards the content's
// start.
void ContentScrollArea::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (widget() == nullptr) return;
  const QPoint angle = event->angleDelta();
  const bool horizontal = std::abs(angle.x()) > std::abs(angle.y());
  QScrollBar& bar = horizontal ? *horizontalScrollBar() : *verticalScrollBar();
  int& remainder = horizontal ? horizontalWheelRemainder_ : verticalWheelRemainder_;
  const WheelView view = TurnWheel(
      {bar.value(), remainder}, -(horizontal ? angle.x() : angle.y()), {QApplication::wheelScrollLines()},
      horizontal ? viewport()->width() : viewport()->height(), horizontal ? widget()->width() : widget()->height());
  remainder = view.remainder;
  bar.setValue(view.position);
}

QPoint ContentScrollArea::ScrollPosition() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void ContentScrollArea::ScrollTo(QPoint position) {
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

// One event can move the focus several times: a page change first hands it to
// whatever Qt picks on the new page, then the page-change rule moves it on.
// Each move scrolls from where the view stood before the first, so the view
// ends where scrolling straight to the last control puts it. The moves are all
// made before anything is drawn. What is brought into view is the described
// control the focus is in: for the tab strip, its whole page control.
void ContentScrollArea::ScrollIntoView(QWidget* focused) {
  const std::string_view name = controls_.ControlOf(focused);
  const QWidget* control = name.empty() ? nullptr : controls_.Find(name);
  if (control == nullptr || widget() == nullptr || !widget()->isAncestorOf(control)) return;
  const QPoint before = viewBeforeFocusMoves_.value_or(ScrollPosition());
  if (!viewBeforeFocusMoves_) {
    viewBeforeFocusMoves_ = before;
    QMetaObject::invokeMethod(
        this, [this] { viewBeforeFocusMoves_.reset(); }, Qt::QueuedConnection);
  }
  const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
  const QSize visible = viewport()->size();
  ScrollTo(
      {PositionShowing(before.x(), visible.width(), widget()->width(), place.left(), place.left() + place.width()),
       PositionShowing(before.y(), visible.height(), widget()->height(), place.top(), place.top() + place.height())});
}

// The bars are decided from the client area as it would be without them, so
// they are the same at one size however the window came to it; Qt's own
// choice goes by the view it has now.
void ContentScrollArea::ShowScrollBars() {
  if (widget() == nullptr) return;
  // Not maximumViewportSize(), which takes off the bars that are on for good.
  const QSize client = contentsRect().size();
  const ScrollBars bars =
      ScrollBarsFor({client.width(), client.height()}, {widget()->width(), widget()->height()},
                    {verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height()});
  setHorizontalScrollBarPolicy(bars.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(bars.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// QScrollArea pages by the whole visible extent.
void ContentScrollArea::SetPageSteps() {
  horizontalScrollBar()->setPageStep(ScrollPageStep(viewport()->width()));
  verticalScrollBar()->setPageStep(ScrollPageStep(viewport()->height()));
}

}  // namespace kelbrin
