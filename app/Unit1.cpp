#include "Unit1.h"

#include <QPushButton>
#include <QScreen>

#include "ButtonClick.h"
#include "FormBuilder.h"
#include "FormDescription.h"
#include "FormGeometry.h"
#include "InputRules.h"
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
  new kelbrin::InputRules(*this, controls_);
  // The handlers let their errors escape; they are reported here, at the edge
  // of the click, because Qt's own code the click came through cannot unwind.
  for (const kelbrin::FormControl& control : kelbrin::kFormControls) {
    if (control.kind != kelbrin::ControlClass::Button) continue;
    connect(&controls_.Widget<QPushButton>(control.name), &QPushButton::clicked, this,
            [this, button = control.name] { kelbrin::RunReportingErrors([this, button] { Click(button); }); });
  }
}

void TForm1::Click(std::string_view button) {
  kelbrin::PerformClick(button, texts_, kelbrin::RegionalDecimalMark(), [this] { close(); });
}

void TForm1::Button1Click() { Click("Button1"); }
void TForm1::Button2Click() { Click("Button2"); }
void TForm1::Button3Click() { Click("Button3"); }
void TForm1::Button4Click() { Click("Button4"); }

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_) outerFrame_->Fit();
  shown_ = true;
}
