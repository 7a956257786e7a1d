#pragma once
// The window's client area: its content keeps its size and place, and scroll
// bars appear while the client area is smaller than the content.

#include <QScrollArea>

namespace kelbrin {

class ContentScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit ContentScrollArea(QWidget* parent = nullptr);
  ~ContentScrollArea() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ScrollIntoView(QWidget* focused);
  void SetPageSteps();

  QMetaObject::Connection focusTracking_;
};

}  // namespace kelbrin
