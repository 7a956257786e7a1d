// The solve buttons: the shared table of cases (offscreen through Qt Test, and
// through a real X server, where the `solve` function alone runs), each
// button's handler, and the window's texts as the solve operations see them.

#include <QLabel>
#include <QPushButton>

#include <stdexcept>
#include <string>

#include "ApplicationTitle.h"
#include "ButtonClick.h"
#include "CalcError.h"
#include "CaseRows.h"
#include "ErrorBoxProbe.h"
#include "FormDescription.h"
#include "QtText.h"
#include "SolveCases.h"
#include "UserInput.h"
#include "WindowTest.h"

namespace {

using kelbrin::solve_cases::ExpectedText;
using kelbrin::solve_cases::SolveCase;

QString TextOf(TForm1& form, std::string_view name) { return QString::fromStdString(form.Texts().Text(name)); }

}  // namespace

class WindowSolveTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init and cleanup around each data row as well as each plain test, so no row sees
  // texts or focus left by another.
  void init() { form_ = ShowWindow(); }
  void cleanup() { form_.reset(); }

  void initTestCase() {
    if (!CanGiveInput()) QSKIP("needs xdotool on an X server");
  }

  void solve_data() { AddCaseRows(kelbrin::solve_cases::Cases()); }
  // The row's inputs typed, its button clicked twice, by the mouse and by
  // Space: each time the outputs (a second run writes the same texts; the
  // label prefixes never accumulate), the inputs as typed, the error box, the
  // focus on the button, the window open.
  void solve() {
    const SolveCase& c = CaseOfRow(kelbrin::solve_cases::Cases());
    const kelbrin::Puzzle& puzzle = *kelbrin::ControlNamed(c.button).onClick.puzzle;
    QWidget* button = Control(*form_, std::string(c.button).c_str());
    Pages(*form_)->setCurrentWidget(button->parentWidget());
    for (const auto& [name, text] : c.inputs) form_->Texts().SetText(name, text);
    for (int run = 1; run <= 2; ++run) {
      SeenBox seen;
      if (!c.boxText.empty()) AnswerNextBox(seen);
      if (run == 1) {
        ClickAt(*button, button->rect().center());
      } else {
        Give(*form_, kelbrin::Key{kelbrin::KeyCode::Character, U' ', {}});
      }
      QCOMPARE(seen.text, kelbrin::ToQString(c.boxText));
      if (!c.boxText.empty()) QCOMPARE(seen.caption, kelbrin::ToQString(kelbrin::kApplicationTitle));
      for (const kelbrin::OutputControl& output : puzzle.outputs)
        QCOMPARE(TextOf(*form_, output.control), kelbrin::ToQString(ExpectedText(c.outputs, output.control)));
      for (const kelbrin::InputControl& input : puzzle.inputs)
        QCOMPARE(TextOf(*form_, input.control), kelbrin::ToQString(ExpectedText(c.inputs, input.control)));
      QTRY_COMPARE(FocusName(), kelbrin::ToQString(c.button));  // also after the box's OK
      QVERIFY(form_->isVisible());
    }
  }

  // The handler a click of the row's button runs, called by itself, carries
  // out that button's action.
  void handlerOfTheButton_data() { AddCaseRows(kelbrin::solve_cases::CasesOpeningNoBox()); }
  void handlerOfTheButton() {
    const SolveCase& c = CaseOfRow(kelbrin::solve_cases::CasesOpeningNoBox());
    for (const auto& [name, text] : c.inputs) form_->Texts().SetText(name, text);
    (form_.get()->*kelbrin::HandlerOf<TForm1>(c.button))();
    for (const kelbrin::OutputControl& output : kelbrin::ControlNamed(c.button).onClick.puzzle->outputs)
      QCOMPARE(TextOf(*form_, output.control), kelbrin::ToQString(ExpectedText(c.outputs, output.control)));
  }

  void handlerOfTheExitButtonClosesTheWindow() {
    (form_.get()->*kelbrin::HandlerOf<TForm1>("Button1"))();
    QVERIFY(!form_->isVisible());
  }

  // Calling the handler directly bypasses Qt's event delivery, so the exception arrives here
  // instead of becoming an error box as in the next test.
  void failingSolveLeavesTheHandlerUncaught() {
    QVERIFY_THROWS_EXCEPTION(kelbrin::CalcError, form_->Button4Click());
    QCOMPARE(TextOf(*form_, "Edit15"), QString());
  }

  void exitButtonClosesTheWindow() {
    QTest::mouseClick(Control(*form_, "Button1"), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
  }

  void equalTextKeepsCaretAndSelection() {
    auto* edit = Control<QLineEdit>(*form_, "Edit14");
    edit->setText(QStringLiteral("12345"));
    edit->setSelection(1, 2);
    kelbrin::ControlTexts& controls = form_->Texts();
    controls.SetText("Edit14", "12345");
    QCOMPARE(edit->selectionStart(), 1);
    QCOMPARE(edit->selectedText(), QStringLiteral("23"));
    controls.SetText("Edit14", "123456");
    QCOMPARE(edit->text(), QStringLiteral("123456"));
  }

  void textsAreUtf8() {
    kelbrin::ControlTexts& controls = form_->Texts();
    controls.SetText("Label15", "Kagylók száma ő");
    QCOMPARE(Control<QLabel>(*form_, "Label15")->text(), QStringLiteral("Kagylók száma ő"));
    Control<QLineEdit>(*form_, "Edit14")->setText(QStringLiteral("é5"));
    QCOMPARE(controls.Text("Edit14"), std::string("é5"));
  }

  void unknownControlIsAProgrammingError() {
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form_->Texts().Text("Edit99"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, form_->Texts().SetText("Button1", "x"));
  }

 private:
  std::unique_ptr<TForm1> form_;
};

WINDOW_TEST_MAIN(WindowSolveTest)
#include "window_solve_test.moc"
