#include "Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>

#include "ButtonClick.h"
#include "FormBuilder.h"
#include "FormDescription.h"
#include "FormGeometry.h"
#include "InputHandler.h"
#include "OuterFrame.h"
#include "RegionalSettings.h"
#include "ReportError.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  // Early, so that the window manager's answer is likely in by the first show.
  // The stored place and size are those of the outer frame (OuterFrame places
  // and sizes the client area inside it), in Qt's device-independent pixels.
  outerFrame_ = new kelbrin::OuterFrame(*this, kelbrin::ToQRect(kelbrin::kForm1.outer));
  controls_ = kelbrin::BuildForm(*this);
  setFont(kelbrin::WindowFont(screen()->logicalDotsPerInchY()));
  kelbrin::ApplyFormMetrics(controls_);
  new kelbrin::InputHandler(*this, controls_);
  // Every click of a button, however it came (the mouse, Enter, Space, an
  // accelerator), is the native button's clicked signal, which runs the
  // button's handler. The handlers let their errors escape; they are reported
  // here, at the edge of the click, because Qt's own code the click came
  // through cannot unwind.
  for (const auto& [button, handler] : kelbrin::kClickHandlers<TForm1>) {
    connect(&controls_.Widget<QPushButton>(button), &QPushButton::clicked, this,
            [this, handler] { kelbrin::RunReportingErrors([this, handler] { (this->*handler)(); }); });
  }
}

static_assert(kelbrin::HandlesEveryButton<TForm1>());

void TForm1::Button1Click() { PerformClickOf("Button1"); }
void TForm1::Button2Click() { PerformClickOf("Button2"); }
void TForm1::Button3Click() { PerformClickOf("Button3"); }
void TForm1::Button4Click() { PerformClickOf("Button4"); }

void TForm1::PerformClickOf(std::string_view button) {
  kelbrin::PerformClick(button, texts_, kelbrin::RegionalDecimalMark(), [this] { close(); });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_) outerFrame_->Fit();
  shown_ = true;
}

// The main window's close ends the program, whatever other window is still
// up: Qt's own quit on the last window closed waits for every window to go.
void TForm1::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) QCoreApplication::exit(0);
}
