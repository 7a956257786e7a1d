#include "Unit1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <limits>

#include "FirstLineOnly.h"
#include "FormBuilder.h"
#include "FormDescription.h"
#include "FormGeometry.h"
#include "GroupBoxStyle.h"
#include "HideSelection.h"
#include "KeyboardRules.h"
#include "OuterFrame.h"
#include "Puzzles.h"
#include "RegionalSettings.h"
#include "ReportError.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  // Early, so that the window manager's answer is likely in by the first show.
  // The stored place and size are those of the outer frame (OuterFrame places
  // and sizes the client area inside it), in Qt's device-independent pixels.
  outerFrame_ = new kelbrin::OuterFrame(*this, kelbrin::ToQRect(kelbrin::kForm1.outer));
  QWidget& content = kelbrin::BuildForm(*this);
  setFont(kelbrin::WindowFont(screen()->logicalDotsPerInchY()));
  kelbrin::ApplyFormMetrics(content);
  // One face colour, the palette's window colour, behind every page, group box
  // and label: the style draws a tab widget's pane lighter, so a page fills
  // itself, and it tints a group box's panel, so a group box gets a plain frame.
  for (auto* pages : findChildren<QTabWidget*>()) {
    for (int i = 0; i < pages->count(); ++i) pages->widget(i)->setAutoFillBackground(true);
  }
  auto* groupBoxStyle = new kelbrin::GroupBoxStyle;
  groupBoxStyle->setParent(this);
  for (auto* groupBox : findChildren<QGroupBox*>()) groupBox->setStyle(groupBoxStyle);
  // Edit boxes have no length limit of their own; Qt's default one would cut a
  // long paste short without a word. Qt's one-line box keeps the line breaks of
  // a pasted text; ours keep its first line.
  auto* firstLineOnly = new kelbrin::FirstLineOnly(this);
  auto* hideSelection = new kelbrin::HideSelection(this);
  for (auto* edit : findChildren<QLineEdit*>()) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(firstLineOnly);
    edit->installEventFilter(hideSelection);
  }
  new kelbrin::KeyboardRules(*this, content);
  ConnectClick("Button1", &TForm1::Button1Click);
  ConnectClick("Button2", &TForm1::Button2Click);
  ConnectClick("Button3", &TForm1::Button3Click);
  ConnectClick("Button4", &TForm1::Button4Click);
}

// The handlers let their errors escape; they are reported here, at the edge of
// the click, because Qt's own code the click came through cannot unwind.
void TForm1::ConnectClick(const char* button, void (TForm1::*handler)()) {
  connect(findChild<QPushButton*>(QString::fromLatin1(button)), &QPushButton::clicked, this,
          [this, handler] { kelbrin::RunReportingErrors([this, handler] { (this->*handler)(); }); });
}

void TForm1::Button1Click() { close(); }
void TForm1::Button2Click() { kelbrin::SolveCheese(controls_, kelbrin::RegionalDecimalMark()); }
void TForm1::Button3Click() { kelbrin::SolveReservoir(controls_, kelbrin::RegionalDecimalMark()); }
void TForm1::Button4Click() { kelbrin::SolveShells(controls_, kelbrin::RegionalDecimalMark()); }

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_) outerFrame_->Fit();
  shown_ = true;
}
