#pragma once
// The main window: three puzzle pages, the exit button and the panel, built
// from the window description.

#include <QWidget>

#include <string_view>

#include "FormTexts.h"
#include "NativeControls.h"

namespace kelbrin {
class OuterFrame;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // What the solve operations read and write: the edit boxes' texts and the
  // labels' captions.
  kelbrin::ControlTexts& Texts() { return texts_; }

 public slots:
  // The buttons' handlers, which every click of their button runs: each
  // carries out its button's action from the control table. A CalcError from a
  // solve operation is not caught here: it leaves the handler for the
  // application's one error report.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PerformClickOf(std::string_view button);

  kelbrin::NativeControls controls_;
  kelbrin::WindowTexts<kelbrin::NativeControls> texts_{controls_};
  kelbrin::OuterFrame* outerFrame_ = nullptr;
  bool shown_ = false;
};
