// The form against the puzzle table: each puzzle's page holds its inputs with
// their default texts, its outputs with their prefixes and its unit, and the
// page's button runs that very puzzle. The form and the table cannot drift apart.

#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

#include "FormDescription.h"
#include "Puzzles.h"
#include "QtText.h"
#include "TextHolder.h"
#include "WindowTest.h"

namespace {

using kelbrin::ToQString;

// The page the description puts the puzzle's first input on.
QWidget* PageOf(QWidget& form, const kelbrin::Puzzle& puzzle) {
  const kelbrin::FormControl* control = &kelbrin::ControlNamed(puzzle.inputs.front().control);
  while (control->kind != kelbrin::ControlClass::TabSheet) control = &kelbrin::ControlNamed(control->parent);
  return Control(form, std::string(control->name).c_str());
}

}  // namespace

class PuzzleFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = ShowWindow(); }
  void cleanup() { form_.reset(); }

  void onePagePerPuzzle() { QCOMPARE(Pages(*form_)->count(), qsizetype(std::size(kelbrin::kPuzzles))); }

  void pageHoldsThePuzzlesControls_data() { AddPuzzleRows(); }
  void pageHoldsThePuzzlesControls() {
    QFETCH(int, index);
    const kelbrin::Puzzle& puzzle = kelbrin::kPuzzles[index];
    QWidget* page = PageOf(*form_, puzzle);
    QVERIFY(Pages(*form_)->indexOf(page) >= 0);  // a page of the window
    for (const kelbrin::InputControl& input : puzzle.inputs) {
      auto* edit = page->findChild<QLineEdit*>(ToQString(input.control));
      QVERIFY2(edit != nullptr, input.control.data());
      QCOMPARE(edit->text(), ToQString(input.defaultText));
      QVERIFY(!edit->isReadOnly());
    }
    for (const kelbrin::OutputControl& output : puzzle.outputs) {
      if (output.prefix.empty()) {
        auto* edit = page->findChild<QLineEdit*>(ToQString(output.control));
        QVERIFY2(edit != nullptr, output.control.data());
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->text(), QString());
      } else {
        auto* label = page->findChild<QLabel*>(ToQString(output.control));
        QVERIFY2(label != nullptr, output.control.data());
        QCOMPARE(label->text(), ToQString(output.prefix));
      }
    }
    auto* unit = page->findChild<QLabel*>(ToQString(puzzle.unit.control));
    QVERIFY(unit != nullptr);
    QCOMPARE(unit->text(), ToQString(puzzle.unit.text));
  }

  // The window's results for the page's inputs are the table's solve operation's
  // on the same inputs, every output written in the same order. An input whose
  // default is empty gets "1", so that every puzzle runs to its end.
  void pageButtonRunsThePuzzle_data() { AddPuzzleRows(); }
  void pageButtonRunsThePuzzle() {
    QFETCH(int, index);
    const kelbrin::Puzzle& puzzle = kelbrin::kPuzzles[index];
    QWidget* page = PageOf(*form_, puzzle);
    QVERIFY(page != nullptr);
    const QList<QPushButton*> buttons = page->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);

    kelbrin::TextHolder expected(puzzle.inputs);
    for (const kelbrin::InputControl& input : puzzle.inputs) {
      const std::string_view text = input.defaultText.empty() ? "1" : input.defaultText;
      expected.SetText(input.control, text);
      page->findChild<QLineEdit*>(ToQString(input.control))->setText(ToQString(text));
    }
    std::vector<std::string> written;
    expected.OnWrite([&written](std::string_view control, std::string_view) { written.emplace_back(control); });
    puzzle.solve(expected, kelbrin::DecimalMark());
    QCOMPARE(written.size(), puzzle.outputs.size());

    Pages(*form_)->setCurrentWidget(page);
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    kelbrin::ControlTexts& window = form_->Texts();
    for (const kelbrin::OutputControl& output : puzzle.outputs)
      QCOMPARE(ToQString(window.Text(output.control)), ToQString(expected.Text(output.control)));
  }

 private:
  // One row per puzzle of the table, named as on the command line.
  static void AddPuzzleRows() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kelbrin::kPuzzles)); ++i)
      QTest::newRow(std::string(kelbrin::kPuzzles[i].name).c_str()) << i;
  }

  std::unique_ptr<TForm1> form_;
};

WINDOW_TEST_MAIN(PuzzleFormTest)

#include "puzzle_form_test.moc"
