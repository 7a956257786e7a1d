#pragma once
// The shared table of keyboard cases (tests/form/KeyboardCases.h) as Qt Test
// rows: one row per case, set up on a shown window and checked the same way by
// each Qt driver, whatever delivers the keys.

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <string>

#include "KeyboardCases.h"
#include "QtText.h"
#include "WindowTest.h"

namespace keyboard_table {

using kelbrin::keyboard_cases::KeyboardCase;

// WindowTest.h's name for a control: PageControl1 has the focus on its tab strip.
inline QString FocusNameOf(std::string_view control) {
  return control == "PageControl1" ? QStringLiteral("tab strip") : kelbrin::ToQString(control);
}

inline void AddRows() {
  QTest::addColumn<int>("index");
  const std::vector<KeyboardCase>& cases = kelbrin::keyboard_cases::Cases();
  for (int i = 0; i < int(cases.size()); ++i) QTest::newRow(std::string(cases[i].name).c_str()) << i;
}

inline void SetStartingTexts(QWidget& form) {
  for (const auto& [control, text] : kelbrin::keyboard_cases::kStartingTexts)
    Control<QLineEdit>(form, std::string(control).c_str())->setText(kelbrin::ToQString(text));
}

// The buttons clicked in order, the window closed exactly when Button1 was
// clicked, and otherwise the page, the focus and the selection expected.
inline void Check(QWidget& form, const KeyboardCase& c, const QStringList& clicks) {
  QStringList expectedClicks;
  for (std::string_view button : c.clicks) expectedClicks.append(kelbrin::ToQString(button));
  QCOMPARE(clicks, expectedClicks);
  QCOMPARE(form.isVisible(), !expectedClicks.contains("Button1"));
  if (!form.isVisible()) return;
  QCOMPARE(Pages(form)->currentWidget()->objectName(), kelbrin::ToQString(c.pageAfter));
  QCOMPARE(FocusName(), FocusNameOf(c.focusAfter));
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
    QCOMPARE(edit->hasSelectedText() && edit->selectedText() == edit->text(), c.selected);
  }
}

// The row's case: its page shown and its control focused the way a program
// does it, its keys delivered one by one by `deliver`, and its outcome checked
// against `clicks`, the buttons clicked meanwhile.
template <typename Deliver>
void Run(QWidget& form, const QStringList& clicks, Deliver deliver) {
  QFETCH(int, index);
  const KeyboardCase& c = kelbrin::keyboard_cases::Cases()[index];
  Pages(form)->setCurrentWidget(Control(form, std::string(c.page).c_str()));
  FocusOn(form, FocusNameOf(c.focus));
  QCOMPARE(FocusName(), FocusNameOf(c.focus));
  for (const kelbrin::Key& key : c.keys) {
    deliver(key);
    if (QTest::currentTestFailed()) return;
  }
  Check(form, c, clicks);
}

}  // namespace keyboard_table
