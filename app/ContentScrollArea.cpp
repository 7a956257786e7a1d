#include "ContentScrollArea.h"

#include <QApplication>
#include <QScrollBar>

namespace kelbrin {

namespace {

constexpr int kLineStep = 8;

}  // namespace

ContentScrollArea::ContentScrollArea(QWidget* parent) : QScrollArea(parent) {
  horizontalScrollBar()->setSingleStep(kLineStep);
  verticalScrollBar()->setSingleStep(kLineStep);
  // Tab is not the only way in: the arrow keys, accelerators and clicks on a
  // half-hidden control move the focus too, and each must bring it into view.
  focusTracking_ = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { ScrollIntoView(now); });
}

// The focus moves while the window's widgets are being destroyed, and QObject
// disconnects only after this class's part of the object is gone.
ContentScrollArea::~ContentScrollArea() { disconnect(focusTracking_); }

void ContentScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  SetPageSteps();
}

void ContentScrollArea::ScrollIntoView(QWidget* focused) {
  if (focused != nullptr && widget() != nullptr && widget()->isAncestorOf(focused)) {
    ensureWidgetVisible(focused, 0, 0);
  }
}

// QScrollArea pages by the whole visible extent; a page step here keeps a
// tenth of the old view in sight.
void ContentScrollArea::SetPageSteps() {
  horizontalScrollBar()->setPageStep(viewport()->width() * 9 / 10);
  verticalScrollBar()->setPageStep(viewport()->height() * 9 / 10);
}

}  // namespace kelbrin
