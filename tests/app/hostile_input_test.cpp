// The window given what a hostile clipboard holds: control characters, a NUL,
// text that was not UTF-8, direction marks, emoji, line breaks and ten million
// digits. Each is read whole from its box and either solved or quoted whole in
// the error, and the error box lays the message out left to right. (What the
// box says of them is in the shared table of error-box cases.)

#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTextLayout>

#include <string>

#include "CalcError.h"
#include "ErrorBoxProbe.h"
#include "ReportError.h"
#include "WindowTest.h"

namespace {

constexpr int kShellsPage = 2;

std::string Utf8(const QString& text) { return text.toStdString(); }

// Runs the shells puzzle on what its box holds and returns the message of the
// error it raised.
std::string ShellsError(TForm1& form) {
  try {
    form.Button4Click();
  } catch (const kelbrin::CalcError& error) {
    return error.message();
  }
  return "(no error)";
}

std::string Quoted(const std::string& text) { return "'" + text + "' is not a valid floating point value"; }

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = ShowWindow();
    Pages(*form_)->setCurrentIndex(kShellsPage);
  }
  void cleanup() { form_.reset(); }

  void oddTextIsQuotedWhole_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("control character") << QStringLiteral("1\x01");
    QTest::newRow("escape sequence") << QStringLiteral("\x1b[2J5");
    QTest::newRow("NUL inside") << QString::fromUtf8("1\0002", 3);
    QTest::newRow("NUL first") << QString::fromUtf8("\0005", 2);
    QTest::newRow("tab") << QStringLiteral("\t10");
    QTest::newRow("bytes that were not UTF-8") << QString::fromUtf8(
        "\xff\xfe"
        "5");
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200f12");
    QTest::newRow("right-to-left override") << QStringLiteral("12\u202e34");
    QTest::newRow("emoji") << QStringLiteral("1\U0001F9C0");
  }
  // The quote holds the box's text exactly as the box holds it, and the run
  // writes nothing and changes no input.
  void oddTextIsQuotedWhole() {
    QFETCH(QString, input);
    Control<QLineEdit>(*form_, "Edit14")->setText(input);
    const std::string message = ShellsError(*form_);
    const QString boxText = Control<QLineEdit>(*form_, "Edit14")->text();
    QCOMPARE(boxText, input);
    QCOMPARE(message, Quoted(Utf8(input)));
    QCOMPARE(Control<QLineEdit>(*form_, "Edit15")->text(), QString());
  }

  void errorBoxReadsLeftToRight_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("plain") << QStringLiteral("12x");
    QTest::newRow("right-to-left mark first") << QStringLiteral("\u200f12");
    QTest::newRow("right-to-left override") << QStringLiteral("12\u202e34");
    QTest::newRow("unclosed isolate") << QStringLiteral(
        "\u2067"
        "12");
    QTest::newRow("Hebrew letters") << QStringLiteral("\u05d0\u05d1");
  }
  // Whatever the quoted text holds, the words after it read left to right,
  // after the opening quote, as the box lays its text out.
  void errorBoxReadsLeftToRight() {
    QFETCH(QString, input);
    SeenBox seen;
    AnswerNextBox(seen);
    kelbrin::ReportError(kelbrin::CalcError::Conversion(Utf8(input)));
    const QString rest = QStringLiteral("' is not a valid floating point value.");
    QVERIFY(seen.text.endsWith(rest));
    QTextLayout layout(seen.text, QApplication::font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    qreal previous = line.cursorToX(0);
    for (qsizetype at = seen.text.size() - rest.size(); at <= seen.text.size(); ++at) {
      const qreal x = line.cursorToX(static_cast<int>(at));
      QVERIFY2(x > previous, qPrintable(QStringLiteral("position %1").arg(at)));
      previous = x;
    }
  }

  // Pasting lines into an input box inserts only the first of them, as a
  // one-line edit box does; a spreadsheet cell's trailing line break is dropped.
  void pastedLinesKeepTheFirstLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::newRow("spreadsheet cell") << QString() << 0 << QStringLiteral("100\r\n") << QStringLiteral("100");
    QTest::newRow("several lines") << QString() << 0 << QStringLiteral("12\n34\r\n5") << QStringLiteral("12");
    QTest::newRow("into the middle") << QStringLiteral("1000") << 1 << QStringLiteral("2\r3")
                                     << QStringLiteral("12000");
    QTest::newRow("leading break") << QStringLiteral("55") << 2 << QStringLiteral("\n9") << QStringLiteral("55");
  }
  void pastedLinesKeepTheFirstLine() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QApplication::clipboard()->setText(clipboard);
    QLineEdit* edit = Control<QLineEdit>(*form_, "Edit14");
    edit->setText(before);
    edit->setFocus();
    edit->setCursorPosition(cursor);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), after);
  }

  void pastedSpreadsheetCellSolves() {
    QApplication::clipboard()->setText(QStringLiteral("100\r\n"));
    QLineEdit* edit = Control<QLineEdit>(*form_, "Edit14");
    edit->clear();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    Control<QPushButton>(*form_, "Button4")->click();
    QCOMPARE(Control<QLineEdit>(*form_, "Edit15")->text(), QStringLiteral("13.6509716980849"));
  }

  void tenMillionDigits_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("solution");  // empty when the text is rejected
    QTest::newRow("too large") << QString(10'000'000, QChar(u'9')) << QString();
    QTest::newRow("tiny") << QStringLiteral("0.") + QString(10'000'000, QChar(u'0')) + QStringLiteral("1")
                          << QStringLiteral("0");
  }
  // Read whole, not cut to a box's length limit, and solved or quoted whole.
  void tenMillionDigits() {
    QFETCH(QString, input);
    QFETCH(QString, solution);
    QLineEdit* edit = Control<QLineEdit>(*form_, "Edit14");
    edit->setText(input);
    QCOMPARE(edit->text().size(), input.size());
    if (solution.isEmpty()) {
      QCOMPARE(ShellsError(*form_), Quoted(Utf8(input)));
    } else {
      form_->Button4Click();
      QCOMPARE(Control<QLineEdit>(*form_, "Edit15")->text(), solution);
    }
  }

 private:
  std::unique_ptr<TForm1> form_;
};

WINDOW_TEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
