#pragma once
// The window's client area: its content keeps its size and place, and scroll
// bars show by the rules' ScrollBarsFor for the client area and the content.
// The content scrolls by its scroll bars, by the wheel as the rules'
// TurnWheel moves it, and as their PositionShowing brings a newly focused
// control into view; keys never scroll it.

#include <QPoint>
#include <QScrollArea>

#include <optional>

#include "NativeControls.h"

namespace kelbrin {

class ContentScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  // `controls` are the described controls in the content it is given.
  ContentScrollArea(const NativeControls& controls, QWidget* parent);
  ~ContentScrollArea() override;

 protected:
  // QAbstractScrollArea scrolls by the arrow and page keys that reach it, which
  // are the keys the focused control had no use for.
  void keyPressEvent(QKeyEvent* event) override;
  // QScrollArea sets both page steps to the whole view whenever it updates its
  // scroll bars: when the view or the content is resized, on a style change,
  // and on a layout request, which showing or hiding a scroll bar posts, so
  // that it comes after the resize. Each of these sets this class's steps again.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // QAbstractScrollArea hands a turn to a scroll bar, which works out the
  // distance itself, and a scroll bar under the pointer takes a vertical turn
  // for its own axis; here every turn, over the view or a bar, goes by the rules.
  void wheelEvent(QWheelEvent* event) override;

 private:
  QPoint ScrollPosition() const;
  void ScrollTo(QPoint position);
  void ScrollIntoView(QWidget* focused);
  void ShowScrollBars();
  void SetPageSteps();

  // A copy, as the window's widgets go before the scroll area does.
  const NativeControls controls_;
  QMetaObject::Connection focusTracking_;
  // Where the view stood before the first focus change of the event being
  // handled; unset between events.
  std::optional<QPoint> viewBeforeFocusMoves_;
  // What turns of the wheel finer than a pixel have left over, along each axis.
  int horizontalWheelRemainder_ = 0;
  int verticalWheelRemainder_ = 0;
};

}  // namespace kelbrin
