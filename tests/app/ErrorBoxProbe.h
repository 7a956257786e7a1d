#pragma once
// Test helpers for the error box: raise an error the way an event handler does,
// answer the modal box that it opens, and fail a test at once when a box opens
// that it did not expect.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

// What a test wants to know of a box after it has closed.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  int buttonCount = 0;
  Qt::WindowModality modality = Qt::NonModal;
  Qt::TextFormat textFormat = Qt::AutoText;
  QWidget* over = nullptr;  // the window the box was placed over
};

// How many message boxes the running test has announced with AnswerNextBox and
// not yet seen open.
inline int expectedBoxes = 0;

// Fails the running test the moment a message box opens that no AnswerNextBox
// call expects, naming its text, and closes the box. Without it a box that
// nothing answers holds the test in the box's modal loop until Qt Test's
// watchdog aborts the whole program, minutes later and without the box's text.
// A test program's main() keeps one for the life of its application object.
class UnexpectedBoxFails : public QObject {
 public:
  UnexpectedBoxFails() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
    if (box == nullptr) return false;
    if (expectedBoxes > 0) {
      --expectedBoxes;
      return false;
    }
    QTest::qFail(qPrintable(QStringLiteral("an error box nothing expected: \"%1\"").arg(box->text())), __FILE__,
                 __LINE__);
    // Queued: the box's own event loop has not started yet, and only a close
    // from inside it ends that loop.
    QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
    return false;
  }
};

// Looks for the open message box every 10 ms, `triesLeft` more times.
inline void PollForBox(SeenBox& seen, std::function<void()> whileOpen, int triesLeft) {
  QTimer::singleShot(10, [&seen, whileOpen, triesLeft] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (triesLeft > 0) {
        PollForBox(seen, whileOpen, triesLeft - 1);
      } else if (expectedBoxes > 0) {
        --expectedBoxes;  // it never came: a later box is not this one
      }
      return;
    }
    seen = {box->windowTitle(),
            box->text(),
            box->icon(),
            box->standardButtons(),
            static_cast<int>(box->buttons().size()),
            box->windowModality(),
            box->textFormat(),
            box->parentWidget()};
    if (whileOpen) whileOpen();
    box->button(QMessageBox::Ok)->click();
  });
}

// Once a message box is open (inside its own event loop), records it, runs
// `whileOpen` and presses its OK button. Gives up after about two seconds.
inline void AnswerNextBox(SeenBox& seen, std::function<void()> whileOpen = {}) {
  ++expectedBoxes;
  PollForBox(seen, std::move(whileOpen), 200);
}

// A window whose event handler fails with a given error when it gets kFail.
class FailingWindow : public QWidget {
 public:
  static constexpr QEvent::Type kFail = QEvent::User;

  std::function<void()> raise = [] { throw std::runtime_error("failed"); };
  int handled = 0;

  // Delivers one failing event, as the event loop would.
  void Fail() {
    QEvent fail(kFail);
    QApplication::sendEvent(this, &fail);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kFail) return QWidget::event(event);
    ++handled;
    raise();
    return true;
  }
};
