// The window's mouse: the shared table of cases, offscreen through Qt Test and
// through a real X server, where xdotool clicks as a user would (there the
// `clicks` function alone runs).

#include <QLineEdit>
#include <QTabBar>

#include <string>

#include "CaseRows.h"
#include "FocusOrder.h"
#include "MouseCases.h"
#include "QtText.h"
#include "UserInput.h"
#include "WindowTest.h"

namespace {

using kelbrin::mouse_cases::kSpotInset;
using kelbrin::mouse_cases::MouseCase;
using kelbrin::mouse_cases::Spot;

// The widget a step clicks and the point inside it.
std::pair<QWidget*, QPoint> Target(QWidget& form, const kelbrin::Click& click) {
  if (!click.tab.empty()) {
    QTabBar* tabs = Pages(form)->tabBar();
    return {tabs, tabs->tabRect(kelbrin::TabIndexOf(click.tab)).center()};
  }
  QWidget* control = Control(form, std::string(click.control).c_str());
  switch (kelbrin::mouse_cases::SpotOf(click)) {
    case Spot::NearLeft:
      return {control, QPoint(kSpotInset, control->height() / 2)};
    case Spot::InnerCorner:
      return {control, QPoint(control->width() - kSpotInset, control->height() - kSpotInset)};
    case Spot::Middle:
      break;
  }
  return {control, control->rect().center()};
}

}  // namespace

class MouseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!CanGiveInput()) QSKIP("needs xdotool on an X server");
  }

  void init() {
    form_ = ShowWindow();
    SetTexts(*form_, kelbrin::mouse_cases::kStartingTexts);
    RecordClicks(*form_, *this, clicks_);
  }
  void cleanup() {
    LetGoOfHeldKeys();
    form_.reset();
  }

  void clicks_data() { AddCaseRows(kelbrin::mouse_cases::Cases()); }
  // The row's steps given one by one; then also, in an edit box, nothing
  // selected, and the caret at the start where the last click put it.
  void clicks() {
    const MouseCase& c = CaseOfRow(kelbrin::mouse_cases::Cases());
    StartAt(*form_, c.page, c.focus);
    for (const kelbrin::mouse_cases::Step& step : c.steps) {
      if (QTest::currentTestFailed()) return;
      if (step.isKey) {
        Give(*form_, step.key);
      } else {
        const auto [widget, point] = Target(*form_, step.click);
        ClickAt(*widget, point);
      }
    }
    if (QTest::currentTestFailed()) return;
    CheckOutcome(*form_, clicks_, c.clicks, c.pageAfter, c.focusAfter);
    if (QLineEdit* edit = FocusedEdit(); edit != nullptr && form_->isVisible()) {
      QVERIFY(!edit->hasSelectedText());
      if (edit->objectName() == kelbrin::ToQString(LastClickedEdit(c))) QCOMPARE(edit->cursorPosition(), 0);
    }
  }

 private:
  std::unique_ptr<TForm1> form_;
  QStringList clicks_;
};

WINDOW_TEST_MAIN(MouseTest)
#include "mouse_test.moc"
