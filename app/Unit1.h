#pragma once
// The main window: three puzzle pages, the exit button and the panel, built
// from the window description.

#include <QWidget>

#include "WindowControls.h"

namespace kelbrin {
class OuterFrame;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 public slots:
  // A CalcError from a solve operation is not caught here: it leaves the
  // handler for the application's one error report.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectClick(const char* button, void (TForm1::*handler)());

  kelbrin::WindowControls controls_{*this};
  kelbrin::OuterFrame* outerFrame_ = nullptr;
  bool shown_ = false;
};
