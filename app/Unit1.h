#pragma once
// The main window: three puzzle pages, the exit button and the panel, built
// from the form Unit1.ui.

#include <QPushButton>
#include <QWidget>

#include <memory>

#include "WindowControls.h"

namespace kelbrin {
class OuterFrame;
}

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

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
  void ConnectClick(QPushButton* button, void (TForm1::*handler)());

  std::unique_ptr<Ui::TForm1> ui_;
  kelbrin::WindowControls controls_{*this};
  kelbrin::OuterFrame* outerFrame_ = nullptr;
  bool shown_ = false;
};
