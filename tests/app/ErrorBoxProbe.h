#pragma once
// Test helpers for the error box: raise an error the way an event handler does,
// and answer the modal box that it opens.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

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

// Once a message box is open (inside its own event loop), records it, runs
// `whileOpen` and presses its OK button. Gives up after about two seconds.
inline void AnswerNextBox(SeenBox& seen, std::function<void()> whileOpen = {}, int triesLeft = 200) {
  QTimer::singleShot(10, [&seen, whileOpen, triesLeft] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (triesLeft > 0) AnswerNextBox(seen, whileOpen, triesLeft - 1);
      return;
    }
    seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
            static_cast<int>(box->buttons().size()), box->windowModality(), box->textFormat(),
            box->parentWidget()};
    if (whileOpen) whileOpen();
    box->button(QMessageBox::Ok)->click();
  });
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
