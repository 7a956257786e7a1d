// The error box: what it says, how it looks, and that the program goes on.

#include <QTest>

#include "Application.h"
#include "CalcError.h"
#include "ProjectVersion.h"
#include "ErrorBoxProbe.h"
#include "ReportError.h"
#include "StartupFailure.h"

using kelbrin::CalcError;

// Drives errors through one shared FailingWindow and checks the modal box that reports each. A
// test arms AnswerNextBox first and then raises the error; the call does not return until the box
// has closed. Meanwhile the armed timer, running in the box's own loop, copies the box into a
// SeenBox and presses OK, so the assertions read the copy. Without the arming, the event filter
// made in main would fail the test. The window, its `raise` handler and its `handled` count carry
// over from test to test, so a test sets the handler it needs and compares counts by difference.
class ErrorReportTest : public QObject {
  Q_OBJECT

 private:
  FailingWindow window;

  // The handler stays in `raise` after this call returns, so it holds its own copy of the message;
  // a captured reference would dangle.
  void FailWith(const std::string& message) {
    window.raise = [message] { throw std::runtime_error(message); };
    window.Fail();
  }

 private slots:
  void initTestCase() {
    window.setWindowTitle(QString::fromUtf8(KELBRIN_MAIN_CAPTION));
    window.show();
    window.activateWindow();
    // A failure here makes Qt Test skip the test functions, which all rely on this window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
  }

  // Each case starts, as a user's click would, from an active window.
  void init() {
    window.activateWindow();
    // Activation arrives through the event loop, so the comparison is retried while events are
    // processed.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
  }

  void boxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The rows bracket the last character at which a full stop is added: endings up to code 46,
    // the full stop itself, stay as they are, and endings from 47 gain one. So "a-" (45) is
    // unchanged and "a/" (47) becomes "a/.". An empty message has no last character and stays
    // empty.
    QTest::newRow("empty message, empty box") << "" << "";
    QTest::newRow("full stop kept alone") << "Done." << "Done.";
    QTest::newRow("just a full stop") << "." << ".";
    QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
    QTest::newRow("closing parenthesis") << "(see above)" << "(see above)";
    QTest::newRow("hyphen, code 45") << "a-" << "a-";
    QTest::newRow("question mark, code 63") << "Why?" << "Why?.";
    QTest::newRow("slash, code 47") << "a/" << "a/.";
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("digit") << "error 7" << "error 7.";
    // In UTF-8 the last byte is 0xBA, which is negative where char is signed, so a signed
    // comparison with the limit would lose the full stop.
    QTest::newRow("above 127") << "hiba: súlyú" << "hiba: súlyú.";
    QTest::newRow("tab at the end") << "tab\t" << "tab\t";
    QTest::newRow("space at the end") << "space " << "space ";
    QTest::newRow("markup shown as typed") << "'<b>x</b>' is not a valid floating point value"
                                           << "'<b>x</b>' is not a valid floating point value.";
  }

  void boxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    SeenBox seen;
    AnswerNextBox(seen);
    FailWith(message.toStdString());
    QCOMPARE(seen.text, shown);
    // Checked apart from the text because text() returns the same string either way; under
    // AutoText Qt could take the markup row for rich text and hide its tags.
    QCOMPARE(seen.textFormat, Qt::PlainText);
  }

  void calcErrorMessageOfAnEmptyInput() {
    window.raise = [] { throw CalcError::Conversion(""); };
    SeenBox seen;
    AnswerNextBox(seen);
    window.Fail();
    QCOMPARE(seen.text, QStringLiteral("'' is not a valid floating point value."));
  }

  void boxIsCriticalWithOneOkCaptionedWithTheTitle() {
    SeenBox seen;
    AnswerNextBox(seen);
    FailWith("Floating point division by zero");
    QCOMPARE(seen.caption, QStringLiteral("VUvevavav"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.over, &window);
  }

  void activeWindowIsActiveAgainAfterOk() {
    SeenBox seen;
    AnswerNextBox(seen);
    FailWith("x");
    QCOMPARE(seen.text, QStringLiteral("x."));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
  }

  // While the first box is open the window takes no input, so a second run
  // can start only after OK, and its box comes after the first.
  void twoFailuresInARowGiveTwoBoxes() {
    QPushButton button(QStringLiteral("&Megold"), &window);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.show();
    const auto clickButton = [&] {
      // Sent to the native window, in its coordinates, so that the click takes the route of real
      // input, on which an open application-modal box blocks it.
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                        button.mapTo(&window, button.rect().center()));
    };
    const int handledBefore = window.handled;
    SeenBox first;
    // The click is tried inside the first box's event loop, just before OK is pressed.
    AnswerNextBox(first, clickButton);
    FailWith("first");
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    SeenBox second;
    AnswerNextBox(second);
    FailWith("second");
    QCOMPARE(first.text, QStringLiteral("first."));
    QCOMPARE(second.text, QStringLiteral("second."));
    QCOMPARE(window.handled, handledBefore + 2);
    QCOMPARE(clicks, 0);
    // The same click now lands, which shows that the zero above came from the open box and not
    // from a wrong position.
    clickButton();
    QCOMPARE(clicks, 1);
  }

  void mouseCaptureIsCancelled() {
    window.grabMouse();
    QCOMPARE(QWidget::mouseGrabber(), &window);
    // Starts as non-null, so the check for nullptr below also fails if the callback never runs.
    QWidget* grabberWhileOpen = &window;
    SeenBox seen;
    AnswerNextBox(seen, [&] { grabberWhileOpen = QWidget::mouseGrabber(); });
    FailWith("captured");
    QCOMPARE(grabberWhileOpen, nullptr);
    QCOMPARE(seen.text, QStringLiteral("captured."));
  }

  // A handler entered through RunReportingErrors reports at its own edge, so a
  // real click unwinds no Qt code (the sanitizer build would see the leak).
  void clickedHandlerReportsAtItsEdge() {
    QPushButton button(QStringLiteral("&Megold"), &window);
    connect(&button, &QPushButton::clicked, [] {
      kelbrin::RunReportingErrors([] { throw CalcError::Overflow(); });
    });
    button.show();
    SeenBox seen;
    AnswerNextBox(seen);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(seen.caption, QStringLiteral("VUvevavav"));
  }

  // Before the message loop runs there is no application title to speak of yet.
  void startUpErrorBoxIsCaptionedApplicationError() {
    SeenBox seen;
    AnswerNextBox(seen);
    kelbrin::ReportStartupError(std::runtime_error("Cannot create window"));
    QCOMPARE(seen.caption, QStringLiteral("Application Error"));
    QCOMPARE(seen.text, QStringLiteral("Cannot create window."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
  }

  void programGoesOnAfterAFailure() {
    SeenBox seen;
    AnswerNextBox(seen);
    FailWith("once");
    // The handler that throws has to go first, or the next event would open a second box that
    // nothing expects.
    window.raise = [] {};
    const int before = window.handled;
    window.Fail();
    QCOMPARE(window.handled, before + 1);
  }
};

// The application comes first because the filter installs itself on qApp and the test holds a
// widget; destruction in reverse order removes both before it.
int main(int argc, char* argv[]) {
  kelbrin::Application application(argc, argv);
  UnexpectedBoxFails unexpectedBoxFails;
  ErrorReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "error_report_test.moc"
