// The error box: the shared table of cases (offscreen, and through a real X
// server, where the `boxes` function alone runs), how the box behaves, and
// that the program goes on.

#include <QTest>

#include <string>

#include "Application.h"
#include "CalcError.h"
#include "CaseRows.h"
#include "ErrorBoxCases.h"
#include "ErrorBoxProbe.h"
#include "ProjectVersion.h"
#include "QtText.h"
#include "ReportError.h"
#include "StartupFailure.h"

using kelbrin::CalcError;
using kelbrin::error_box_cases::ErrorBoxCase;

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

  void boxes_data() { AddCaseRows(kelbrin::error_box_cases::Cases()); }
  // The row's error raised in an event handler, or reported as the failure of
  // start-up: a critical box with one OK, the row's caption and text, shown
  // as plain text, never as markup.
  void boxes() {
    const ErrorBoxCase& c = CaseOfRow(kelbrin::error_box_cases::Cases());
    SeenBox seen;
    AnswerNextBox(seen);
    if (c.atStartup) {
      try {
        kelbrin::error_box_cases::Raise(c);
      } catch (const std::exception& error) {
        kelbrin::ReportStartupError(error);
      }
    } else {
      window.raise = [&c] { kelbrin::error_box_cases::Raise(c); };
      window.Fail();
    }
    QCOMPARE(seen.caption, kelbrin::ToQString(kelbrin::error_box_cases::CaptionOf(c)));
    QCOMPARE(seen.text, kelbrin::ToQString(c.text));
    QCOMPARE(seen.textFormat, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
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
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button.mapTo(&window, button.rect().center()));
    };
    const int handledBefore = window.handled;
    SeenBox first;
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
    connect(&button, &QPushButton::clicked, [] { kelbrin::RunReportingErrors([] { throw CalcError::Overflow(); }); });
    button.show();
    SeenBox seen;
    AnswerNextBox(seen);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(seen.caption, QStringLiteral("VUvevavav"));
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
