// The keyboard through a real X server: xdotool types into the window as a
// user would, so the keys pass through the X keymap and Qt's xcb input
// handling before the window's rules see them. Runs under xvfb-run.

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "WindowTest.h"

class X11KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server (run under xvfb-run)");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("needs xdotool");
  }

  void init() {
    form_ = ShowWindow();
    Control<QLineEdit>(*form_, "Edit14")->setText(QStringLiteral("10"));
    RecordClicks(*form_, *this, clicks_);
  }
  void cleanup() { form_.reset(); }

  void keys_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("keys");  // xdotool key names, typed in turn
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("selected");  // the focused edit box has all its text selected

    auto row = [](const char* name, int page, const char* focus, QStringList keys, int pageAfter,
                  const char* focusAfter, QStringList clicks = {}, bool selected = false) {
      QTest::newRow(name) << page << focus << keys << pageAfter << focusAfter << clicks << selected;
    };
    row("Alt+M on Sajt", 0, "Edit2", {"alt+m"}, 0, "Edit2", {"Button2"});
    row("Alt+M on Víztározó", 1, "Edit5", {"alt+m"}, 1, "Edit5", {"Button3"});
    row("Alt+M on Kagylók", 2, "Button1", {"alt+m"}, 2, "Button1", {"Button4"});
    row("Alt+A on the active page", 2, "Edit14", {"alt+a"}, 2, "Edit14");
    row("Alt+S from Button1", 2, "Button1", {"alt+s"}, 0, "Button1");
    row("Alt+V from an input box", 0, "Edit2", {"alt+v"}, 1, "Edit5", {}, true);
    row("Alt+K", 2, "Edit14", {"alt+k"}, 2, "Edit14", {"Button1"});
    row("plain K on Button4", 2, "Button4", {"k"}, 2, "Button4", {"Button1"});
    row("plain S on Button4", 2, "Button4", {"s"}, 0, "Edit1", {}, true);
    row("plain M on Panel1", 1, "Panel1", {"m"}, 1, "Panel1", {"Button3"});
    row("plain K in an input box", 2, "Edit14", {"k"}, 2, "Edit14");
    row("Enter on a button", 2, "Button4", {"Return"}, 2, "Button4", {"Button4"});
    row("Shift+Enter on a button", 2, "Button4", {"shift+Return"}, 2, "Button4");
    row("Enter in an input box", 2, "Edit14", {"Return"}, 2, "Edit14");
    row("Space on a button", 2, "Button4", {"space"}, 2, "Button4", {"Button4"});
    row("Escape", 2, "Button4", {"Escape"}, 2, "Button4");
    row("Tab from the tab strip", 2, "tab strip", {"Tab"}, 2, "Edit14", {}, true);
    row("Shift+Tab from the tab strip", 2, "tab strip", {"shift+Tab"}, 2, "Button1");
    row("Tab from Button1", 2, "Button1", {"Tab"}, 2, "tab strip");
    row("Ctrl+Tab on Button1", 0, "Button1", {"ctrl+Tab"}, 0, "Button1");
    row("Ctrl+Shift+Tab on the tab strip", 0, "tab strip", {"ctrl+shift+Tab"}, 2, "tab strip");
    row("Ctrl+Tab from an input box", 0, "Edit2", {"ctrl+Tab"}, 1, "Edit5", {}, true);
    row("Up on Button2", 0, "Button2", {"Up"}, 0, "Edit4");
    row("Right on Button1, then M", 0, "Button1", {"Right", "m"}, 0, "Panel1", {"Button2"});
    row("Left on Panel1", 0, "Panel1", {"Left"}, 0, "Button1");
    row("Right on the tab strip", 0, "tab strip", {"Right"}, 1, "tab strip");
  }
  void keys() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    QFETCH(QStringList, keys);
    QFETCH(int, pageAfter);
    QFETCH(QString, focusAfter);
    QFETCH(QStringList, clicks);
    QFETCH(bool, selected);
    Pages(*form_)->setCurrentIndex(page);
    FocusOn(*form_, focus);
    QCOMPARE(FocusName(), focus);
    for (const QString& key : keys) {
      QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}), 0);
      QGuiApplication::sync();  // every event xdotool caused has now been handled
    }
    QCOMPARE(clicks_, clicks);
    QCOMPARE(form_->isVisible(), !clicks.contains("Button1"));
    if (!form_->isVisible()) return;
    QCOMPARE(Pages(*form_)->currentIndex(), pageAfter);
    QCOMPARE(FocusName(), focusAfter);
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
      QCOMPARE(edit->hasSelectedText() && edit->selectedText() == edit->text(), selected);
    }
  }

 private:
  std::unique_ptr<TForm1> form_;
  QStringList clicks_;
};

WINDOW_TEST_MAIN(X11KeyboardTest)
#include "x11_keyboard_test.moc"
