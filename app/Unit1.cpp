#include "Unit1.h"

#include <QLineEdit>
#include <QWindow>

#include <limits>

#include "FirstLineOnly.h"
#include "FormGeometry.h"
#include "KeyboardRules.h"
#include "Puzzles.h"
#include "RegionalSettings.h"
#include "ReportError.h"
#include "ui_Unit1.h"

namespace {

// The stored place and size are those of the outer frame; Qt's move() places
// the frame, but resize() sizes the client area.
constexpr QPoint kOuterPosition(192, 96);
constexpr QSize kOuterSize(538, 371);

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
  ui_->setupUi(this);
  setFont(kelbrin::WindowFont());
  kelbrin::ApplyFormMetrics(*ui_->Content);
  // Edit boxes have no length limit of their own; Qt's default one would cut a
  // long paste short without a word. Qt's one-line box keeps the line breaks of
  // a pasted text; ours keep its first line.
  auto* firstLineOnly = new kelbrin::FirstLineOnly(this);
  for (auto* edit : findChildren<QLineEdit*>()) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(firstLineOnly);
  }
  new kelbrin::KeyboardRules(*this, *ui_->Content);
  move(kOuterPosition);
  ConnectClick(ui_->Button1, &TForm1::Button1Click);
  ConnectClick(ui_->Button2, &TForm1::Button2Click);
  ConnectClick(ui_->Button3, &TForm1::Button3Click);
  ConnectClick(ui_->Button4, &TForm1::Button4Click);
}

// The handlers let their errors escape; they are reported here, at the edge of
// the click, because Qt's own code the click came through cannot unwind.
void TForm1::ConnectClick(QPushButton* button, void (TForm1::*handler)()) {
  connect(button, &QPushButton::clicked, this,
          [this, handler] { kelbrin::RunReportingErrors([this, handler] { (this->*handler)(); }); });
}

TForm1::~TForm1() = default;

void TForm1::Button1Click() { close(); }
void TForm1::Button2Click() { kelbrin::SolveCheese(controls_, kelbrin::RegionalDecimalMark()); }
void TForm1::Button3Click() { kelbrin::SolveReservoir(controls_, kelbrin::RegionalDecimalMark()); }
void TForm1::Button4Click() { kelbrin::SolveShells(controls_, kelbrin::RegionalDecimalMark()); }

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_) FitOuterFrame();
  shown_ = true;
}

// Only once the window is shown does the platform know its frame; the client
// area is whatever the stored outer size leaves.
void TForm1::FitOuterFrame() {
  const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  resize(kOuterSize.shrunkBy(frame));
}
