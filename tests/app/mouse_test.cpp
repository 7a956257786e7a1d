// The window's mouse: the shared table of cases, offscreen through Qt Test and
// through a real X server, where xdotool clicks as a user would (there the
// `clicks` function alone runs).

#include <QLineEdit>
#include <QTabBar>

#include <string>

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
    for (const auto& [control, text] : kelbrin::mouse_cases::kStartingTexts)
      Control<QLineEdit>(*form_, std::string(control).c_str())->setText(kelbrin::ToQString(text));
    RecordClicks(*form_, *this, clicks_);
  }
  void cleanup() { form_.reset(); }

  void clicks_data() {
    QTest::addColumn<int>("index");
    const std::vector<MouseCase>& cases = kelbrin::mouse_cases::Cases();
    for (int i = 0; i < int(cases.size()); ++i) QTest::newRow(std::string(cases[i].name).c_str()) << i;
  }
  // The row's page shown and its control focused the way a program does it,
  // its steps given one by one; then the buttons clicked in order, the window
  // closed exactly when Button1 was clicked, and otherwise the page, the focus,
  // and in an edit box nothing selected, the caret at the start where clicked.
  void clicks() {
    QFETCH(int, index);
    const MouseCase& c = kelbrin::mouse_cases::Cases()[index];
    Pages(*form_)->setCurrentWidget(Control(*form_, std::string(c.page).c_str()));
    FocusOn(*form_, FocusNameOf(c.focus));
    QCOMPARE(FocusName(), FocusNameOf(c.focus));
    for (const kelbrin::mouse_cases::Step& step : c.steps) {
      if (step.isKey) {
        TypeKey(*form_, step.key);
      } else {
        const auto [widget, point] = Target(*form_, step.click);
        ClickAt(*widget, point);
      }
      if (QTest::currentTestFailed()) return;
    }
    QStringList expectedClicks;
    for (std::string_view button : c.clicks) expectedClicks.append(kelbrin::ToQString(button));
    QCOMPARE(clicks_, expectedClicks);
    QCOMPARE(form_->isVisible(), !expectedClicks.contains("Button1"));
    if (!form_->isVisible()) return;
    QCOMPARE(Pages(*form_)->currentWidget()->objectName(), kelbrin::ToQString(c.pageAfter));
    QCOMPARE(FocusName(), FocusNameOf(c.focusAfter));
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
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
