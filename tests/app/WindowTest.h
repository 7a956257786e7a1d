#pragma once
// What the window tests share: the program's application object, which
// reports a failing solve in its error box, and ways to reach the window's
// controls and focus.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Application.h"
#include "DecimalMark.h"
#include "ErrorBoxProbe.h"
#include "FormDescription.h"
#include "FormGeometry.h"
#include "QtText.h"
#include "RegionalSettings.h"
#include "Unit1.h"

template <typename T = QWidget>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

inline QTabWidget* Pages(QWidget& form) { return Control<QTabWidget>(form, "PageControl1"); }

// The focused control's name; the tab strip of PageControl1 reads "tab strip".
inline QString FocusName() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return QStringLiteral("(none)");
  if (qobject_cast<QTabBar*>(focused)) return QStringLiteral("tab strip");
  return focused->objectName();
}

// FocusName()'s name for a described control.
inline QString FocusNameOf(std::string_view control) {
  return control == "PageControl1" ? QStringLiteral("tab strip") : kelbrin::ToQString(control);
}

// Puts the focus on a control by name, "tab strip" meaning PageControl1's tabs,
// the way a program would: no text gets selected.
inline void FocusOn(QWidget& form, const QString& name) {
  QWidget* control = name == "tab strip" ? Pages(form)->tabBar() : Control(form, qPrintable(name));
  control->setFocus(Qt::OtherFocusReason);
}

// A new window, shown and active, with "." as the decimal mark: the tests run
// with LC_ALL=C.UTF-8. Under a window manager it is moved once more when the
// manager tells its frame; a while is given for that, so that a click aimed
// at a control lands on it.
inline std::unique_ptr<TForm1> ShowWindow() {
  kelbrin::ReadRegionalSettings();
  if (!(kelbrin::RegionalDecimalMark() == kelbrin::DecimalMark{}))
    qFatal("the window tests need \".\" as the decimal mark");
  auto form = std::make_unique<TForm1>();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) qFatal("the window did not activate");
  static_cast<void>(
      QTest::qWaitFor([&form] { return form->frameGeometry() == kelbrin::ToQRect(kelbrin::kForm1.outer); }, 2000));
  return form;
}

// Records, in order, the names of the window's buttons as they are clicked.
inline void RecordClicks(QWidget& form, QObject& context, QStringList& clicks) {
  clicks.clear();
  for (const char* name : {"Button1", "Button2", "Button3", "Button4"}) {
    QObject::connect(Control<QPushButton>(form, name), &QPushButton::clicked, &context,
                     [&clicks, name] { clicks.append(QString::fromLatin1(name)); });
  }
}

// What the drivers of the shared tables of input share. A check that fails
// is a failure of the running test.

// The window's own texts with these changed, as the table's drivers all start.
inline void SetTexts(TForm1& form, std::span<const std::pair<std::string_view, std::string_view>> texts) {
  for (const auto& [control, text] : texts) form.Texts().SetText(control, text);
}

// `page` shown and `focus` focused the way a program does it: no text selected.
inline void StartAt(QWidget& form, std::string_view page, std::string_view focus) {
  Pages(form)->setCurrentWidget(Control(form, std::string(page).c_str()));
  FocusOn(form, FocusNameOf(focus));
  QCOMPARE(FocusName(), FocusNameOf(focus));
}

// The buttons clicked in order, the window closed exactly when Button1 was
// clicked, and otherwise the page shown and the focus.
inline void CheckOutcome(QWidget& form, const QStringList& clicks, const std::vector<std::string_view>& expectedClicks,
                         std::string_view pageAfter, std::string_view focusAfter) {
  QStringList expected;
  for (std::string_view button : expectedClicks) expected.append(kelbrin::ToQString(button));
  QCOMPARE(clicks, expected);
  QCOMPARE(form.isVisible(), !expected.contains("Button1"));
  if (!form.isVisible()) return;
  QCOMPARE(Pages(form)->currentWidget()->objectName(), kelbrin::ToQString(pageAfter));
  QCOMPARE(FocusName(), FocusNameOf(focusAfter));
}

// The focused edit box, if one has the focus.
inline QLineEdit* FocusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

#define WINDOW_TEST_MAIN(TestClass)         \
  int main(int argc, char* argv[]) {        \
    kelbrin::Application app(argc, argv);   \
    app.setQuitOnLastWindowClosed(false);   \
    UnexpectedBoxFails unexpectedBoxFails;  \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
