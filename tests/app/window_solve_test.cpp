// The solve buttons on each page, through the window's own controls.

#include <QLabel>
#include <QPushButton>

#include <stdexcept>

#include "CalcError.h"
#include "ErrorBoxProbe.h"
#include "WindowControls.h"
#include "WindowTest.h"

using Texts = QList<QPair<QString, QString>>;

namespace {

// Goes through WindowControls rather than a typed lookup, so one result list can mix labels and
// edit fields.
QString TextOf(QWidget& form, const QString& name) {
  return QString::fromStdString(kelbrin::WindowControls(form).Text(name.toStdString()));
}

}  // namespace

class WindowSolveTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init and cleanup around each data row as well as each plain test, so no row sees
  // texts or focus left by another.
  void init() { form_ = ShowWindow(); }
  void cleanup() { form_.reset(); }

  void solveThroughButton_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Texts>("inputs");
    QTest::addColumn<Texts>("results");
    // The empty input list means the solve works on the texts the window starts with.
    QTest::newRow("Sajt") << 0 << "Button2" << Texts{}
                          << Texts{{"Label5", "Kör sugara: 3.81971863420549"},
                                   {"Label6", "Kör területe: 45.8366236104659"},
                                   {"Label7", "Négyzet területe: 6.25"},
                                   {"Label8", "Egységnyi sajt súlya: 2.88"},
                                   {"Edit4", "114.009475998142"},
                                   {"Edit9", "114"}};
    QTest::newRow("Víztározó") << 1 << "Button3" << Texts{}
                               << Texts{{"Label13", "Háromszög területe: 0.520416499866533"},
                                        {"Label14", "Medence térfogata: 0.520416499866533"},
                                        {"Edit12", "52.0416499866533"},
                                        {"Edit11", "52"}};
    // Edit16 shows 14 beside 13.65, while Edit9 above shows 114 beside 114.009: the whole numbers
    // are rounded to nearest, neither cut off nor always raised.
    QTest::newRow("Kagylók") << 2 << "Button4" << Texts{{"Edit14", "100"}}
                             << Texts{{"Edit15", "13.6509716980849"}, {"Edit16", "14"}};
  }
  // A second click with the same inputs writes the same texts: the label
  // prefixes never accumulate.
  void solveThroughButton() {
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(Texts, inputs);
    QFETCH(Texts, results);
    // A control on a hidden page cannot take the focus, so the page comes up before the click and
    // the focus check.
    Pages(*form_)->setCurrentIndex(page);
    for (const auto& [name, text] : inputs) Control<QLineEdit>(*form_, qPrintable(name))->setText(text);
    for (int click = 1; click <= 2; ++click) {
      QTest::mouseClick(Control(*form_, qPrintable(button)), Qt::LeftButton);
      for (const auto& [name, text] : results) QCOMPARE(TextOf(*form_, name), text);
      QCOMPARE(FocusName(), button);  // the click leaves the focus on the button
    }
  }

  // Calling the handler directly bypasses Qt's event delivery, so the exception arrives here
  // instead of becoming an error box as in the next test.
  void failingSolveLeavesTheHandlerUncaught() {
    QVERIFY_THROWS_EXCEPTION(kelbrin::CalcError, form_->Button4Click());
    QCOMPARE(TextOf(*form_, "Edit15"), QString());
  }

  void failingClickShowsTheErrorBox() {
    SeenBox seen;
    // Must be armed before the click: seen is read as soon as mouseClick returns, and by then the
    // box has to have been answered.
    AnswerNextBox(seen);
    QTest::mouseClick(Control(*form_, "Button4"), Qt::LeftButton);
    QCOMPARE(seen.text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(TextOf(*form_, "Edit15"), QString());
    QVERIFY(form_->isVisible());
  }

  void exitButtonClosesTheWindow() {
    QTest::mouseClick(Control(*form_, "Button1"), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
  }

  void equalTextKeepsCaretAndSelection() {
    auto* edit = Control<QLineEdit>(*form_, "Edit14");
    edit->setText(QStringLiteral("12345"));
    // Start 1, length 2 selects "23" of "12345". QLineEdit::setText would drop that selection, so
    // its survival shows that SetText skips an equal text.
    edit->setSelection(1, 2);
    kelbrin::WindowControls controls(*form_);
    controls.SetText("Edit14", "12345");
    QCOMPARE(edit->selectionStart(), 1);
    QCOMPARE(edit->selectedText(), QStringLiteral("23"));
    controls.SetText("Edit14", "123456");
    QCOMPARE(edit->text(), QStringLiteral("123456"));
  }

  // The letter ő is outside Latin-1, and é takes two bytes in UTF-8 but one in Latin-1, so a
  // Latin-1 conversion in either direction would fail here.
  void textsAreUtf8() {
    kelbrin::WindowControls controls(*form_);
    controls.SetText("Label15", "Kagylók száma ő");
    QCOMPARE(Control<QLabel>(*form_, "Label15")->text(), QStringLiteral("Kagylók száma ő"));
    Control<QLineEdit>(*form_, "Edit14")->setText(QStringLiteral("é5"));
    QCOMPARE(controls.Text("Edit14"), std::string("é5"));
  }

  void unknownControlIsAProgrammingError() {
    QVERIFY_THROWS_EXCEPTION(std::logic_error, kelbrin::WindowControls(*form_).Text("Edit99"));
    // Button1 does exist, so SetText also rejects a known control of an unsuitable kind.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, kelbrin::WindowControls(*form_).SetText("Button1", "x"));
  }

 private:
  std::unique_ptr<TForm1> form_;
};

WINDOW_TEST_MAIN(WindowSolveTest)
#include "window_solve_test.moc"
