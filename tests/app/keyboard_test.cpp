// The window's keyboard offscreen through Qt Test: the shared table of cases,
// and what only a Qt window shows (the keypad's Enter, mouse clicks, the Tab
// cycles, keyboard entry selecting the text, activation).

#include <QPushButton>

#include <utility>

#include "KeyboardTable.h"
#include "WindowTest.h"

namespace {

// One key: a character (typed with its modifiers) or, when `ch` is 0, a key.
struct Stroke {
  char ch = 0;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
};

Stroke Char(char ch, Qt::KeyboardModifiers modifiers = {}) { return {ch, Qt::Key_unknown, modifiers}; }
// Shares its name with the table's key type, which is therefore written kelbrin::Key throughout.
Stroke Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { return {0, key, modifiers}; }
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;

Qt::KeyboardModifiers QtModifiers(const kelbrin::Modifiers& m) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, m.shift);
  modifiers.setFlag(Qt::ControlModifier, m.ctrl);
  modifiers.setFlag(Qt::AltModifier, m.alt);
  return modifiers;
}

// Character is absent because StrokeOf handles it before any lookup. Enter stands for the main
// key, Key_Return; the keypad's Key_Enter has a test of its own.
constexpr std::pair<kelbrin::KeyCode, Qt::Key> kQtKeys[] = {
    {kelbrin::KeyCode::Tab, Qt::Key_Tab},   {kelbrin::KeyCode::Enter, Qt::Key_Return},
    {kelbrin::KeyCode::Escape, Qt::Key_Escape}, {kelbrin::KeyCode::Left, Qt::Key_Left},
    {kelbrin::KeyCode::Right, Qt::Key_Right}, {kelbrin::KeyCode::Up, Qt::Key_Up},
    {kelbrin::KeyCode::Down, Qt::Key_Down},
};

Qt::Key QtKey(kelbrin::KeyCode code, bool shift) {
  // Only the key changes here; the Shift modifier is still sent, because StrokeOf translates the
  // modifiers separately.
  if (code == kelbrin::KeyCode::Tab && shift) return Qt::Key_Backtab;  // as Qt reports Shift+Tab
  for (const auto& [described, key] : kQtKeys)
    if (described == code) return key;
  // A code without a row above aborts the whole program. qFatal does not return, so no value is
  // needed after it.
  qFatal("no Qt key for this key code");
}

// A key of the shared table as Qt Test types it; the table types ASCII only.
Stroke StrokeOf(const kelbrin::Key& key) {
  const Qt::KeyboardModifiers modifiers = QtModifiers(key.modifiers);
  if (key.code != kelbrin::KeyCode::Character) return Key(QtKey(key.code, key.modifiers.shift), modifiers);
  // Keeps the cast to char below exact: a larger code would not fit the single ASCII character
  // that the stroke carries.
  if (key.character >= 0x80) qFatal("the table types ASCII characters only");
  return Char(static_cast<char>(key.character), modifiers);
}

void Press(const Stroke& stroke, QWidget& form) {
  // Looked up anew for each stroke, since the one before may have moved the focus. With nothing
  // focused the window itself gets the key.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
  if (stroke.ch != 0) {
    QTest::keyClick(target, stroke.ch, stroke.modifiers);
  } else {
    QTest::keyClick(target, stroke.key, stroke.modifiers);
  }
}

}  // namespace

// Lets Stroke be a column type for addColumn and QFETCH. It stands outside the unnamed namespace
// because the macro specializes a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(Stroke)

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each data row as well as each plain test, so edits, focus and page never carry
  // over. The click connections end with the old window's buttons, so a click is recorded once,
  // and RecordClicks empties the list for the new window.
  void init() {
    form_ = ShowWindow();
    keyboard_table::SetStartingTexts(*form_);
    RecordClicks(*form_, *this, clicks_);
  }
  void cleanup() { form_.reset(); }

  void keys_data() { keyboard_table::AddRows(); }
  void keys() {
    // Run takes the list by reference, so its final check sees the clicks recorded while the keys
    // were being delivered.
    keyboard_table::Run(*form_, clicks_, [this](const kelbrin::Key& key) { Press(StrokeOf(key), *form_); });
  }

  // Qt reports the keypad's Enter as its own key, with the keypad modifier.
  void keypadEnterClicksTheFocusedButton() {
    FocusOn(*form_, "Button4");
    Press(Key(Qt::Key_Enter, Qt::KeypadModifier), *form_);
    QCOMPARE(clicks_, QStringList{"Button4"});
    QCOMPARE(FocusName(), QStringLiteral("Button4"));
  }

  // A control the program disables or hides takes neither the focus nor its
  // accelerator, and a disabled page is not selected by its own.
  void unavailableControlsAreSkipped_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("hidden");  // otherwise disabled
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<QString>("focusAfter");
    // The window opens on the page whose Tab order is tab strip, Edit14, Button4, Button1, so
    // passing over Edit14 leads to Button4. The accelerator rows expect no move at all.
    QTest::newRow("disabled input box, Tab") << "Edit14" << false << Key(Qt::Key_Tab) << "Button4";
    QTest::newRow("hidden input box, Tab") << "Edit14" << true << Key(Qt::Key_Tab) << "Button4";
    QTest::newRow("disabled button, Alt+M") << "Button4" << false << Char('m', kAlt) << "tab strip";
    QTest::newRow("hidden button, Alt+M") << "Button4" << true << Char('m', kAlt) << "tab strip";
    QTest::newRow("disabled page, Alt+S") << "TabSheet1" << false << Char('s', kAlt) << "tab strip";
  }
  void unavailableControlsAreSkipped() {
    QFETCH(QString, control);
    QFETCH(bool, hidden);
    QFETCH(Stroke, stroke);
    QFETCH(QString, focusAfter);
    QWidget* page = Pages(*form_)->currentWidget();
    FocusOn(*form_, "tab strip");
    // Done after the tab strip has the focus, so that taking the control away does not itself move
    // the focus.
    hidden ? Control(*form_, qPrintable(control))->hide() : Control(*form_, qPrintable(control))->setEnabled(false);
    Press(stroke, *form_);
    QCOMPARE(clicks_, QStringList());
    QCOMPARE(Pages(*form_)->currentWidget(), page);
    QCOMPARE(FocusName(), focusAfter);
  }

  // Keyboard entry into an edit box selects its whole text.
  void keyboardEntrySelectsAll_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Stroke>("stroke");
    QTest::newRow("Tab") << 2 << "tab strip" << Key(Qt::Key_Tab);
    QTest::newRow("Shift+Tab") << 0 << "Button2" << Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::newRow("arrow key") << 0 << "Button2" << Key(Qt::Key_Down);
    // No Alt is needed here: the focused button takes no text, so the plain letter works as an
    // accelerator. In an edit box it would be typed.
    QTest::newRow("page change by accelerator") << 2 << "Button4" << Char('s');
    QTest::newRow("page change by Ctrl+Tab") << 0 << "Edit3" << Key(Qt::Key_Tab, Qt::ControlModifier);
  }
  void keyboardEntrySelectsAll() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    QFETCH(Stroke, stroke);
    Pages(*form_)->setCurrentIndex(page);
    FocusOn(*form_, focus);
    Press(stroke, *form_);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit != nullptr);
    // With an empty box the next comparison would hold although nothing was selected.
    QVERIFY(!edit->text().isEmpty());
    QCOMPARE(edit->selectedText(), edit->text());
  }

  void typedLetterGoesIntoTheInputBox() {
    FocusOn(*form_, "Edit14");
    Press(Char('k'), *form_);
    // FocusOn selects nothing, so the letter is added to the starting "10"; had the text been
    // selected, the letter would have replaced it.
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k"));
    Press(Char('x', kAlt), *form_);  // an unmatched accelerator is no input either
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k"));
  }

  void tabCycle_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    // Each list is one full turn from the tab strip, without the return to it, in the order that
    // Tab visits the controls.
    QTest::newRow("Sajt") << 0 << QStringList{"tab strip", "Edit1", "Edit2", "Edit3", "Button2", "Button1"};
    QTest::newRow("Víztározó") << 1
                               << QStringList{"tab strip", "Edit5",  "Edit6",   "Edit7",  "Edit8",
                                              "Edit10",    "Edit13", "Button3", "Button1"};
    QTest::newRow("Kagylók") << 2 << QStringList{"tab strip", "Edit14", "Button4", "Button1"};
  }
  void tabCycle() {
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    Pages(*form_)->setCurrentIndex(page);
    FocusOn(*form_, "tab strip");
    QStringList forward{FocusName()};
    // One press per stop brings the focus back to its start. On the third page four presses give
    // tab strip, Edit14, Button4, Button1, tab strip, which is the cycle plus the tab strip again.
    for (int i = 0; i < cycle.size(); ++i) {
      Press(Key(Qt::Key_Tab), *form_);
      forward.append(FocusName());
    }
    QCOMPARE(forward, cycle + QStringList{"tab strip"});
    QStringList backward{FocusName()};
    for (int i = 0; i < cycle.size(); ++i) {
      Press(Key(Qt::Key_Backtab, Qt::ShiftModifier), *form_);
      // Prepending turns the backward walk round, so it can be compared with the same list as the
      // forward one.
      backward.prepend(FocusName());
    }
    QCOMPARE(backward, cycle + QStringList{"tab strip"});
  }

  void clickOnTabLeavesFocusOnTabStrip() {
    Pages(*form_)->setCurrentIndex(0);
    FocusOn(*form_, "Edit2");
    QTabBar* tabs = Pages(*form_)->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(Pages(*form_)->currentIndex(), 1);
    QCOMPARE(FocusName(), QStringLiteral("tab strip"));
  }

  void clickInInputBoxPlacesCaret() {
    auto* edit = Control<QLineEdit>(*form_, "Edit14");
    // Three pixels from the left edge falls before the middle of the first character, so the caret
    // goes to position 0. Entry by mouse, unlike entry by keyboard, selects nothing.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
    QCOMPARE(FocusName(), QStringLiteral("Edit14"));
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), 0);
  }

  void clickOnPanelLeavesFocus() {
    FocusOn(*form_, "Edit14");
    QTest::mouseClick(Control(*form_, "Panel1"), Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("Edit14"));
  }

  void focusedButtonIsDrawnAsDefault() {
    auto* button = Control<QPushButton>(*form_, "Button4");
    FocusOn(*form_, "Button4");
    QVERIFY(button->isDefault());
    FocusOn(*form_, "Edit14");
    QVERIFY(!button->isDefault());
    // The default mark leaves Button4 without passing to this button.
    QVERIFY(!Control<QPushButton>(*form_, "Button1")->isDefault());
  }

  void reactivationRestoresTheFocus() {
    QCOMPARE(FocusName(), QStringLiteral("tab strip"));  // first activation
    // Moves the focus off the place where a first activation puts it, so that a restored focus can
    // be told from a fresh start.
    Press(Key(Qt::Key_Tab), *form_);
    QCOMPARE(FocusName(), QStringLiteral("Edit14"));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(FocusName(), QStringLiteral("Edit14"));
  }

 private:
  std::unique_ptr<TForm1> form_;
  // A member because the click handlers keep a reference to it after init has returned.
  QStringList clicks_;
};

// The macro also stops the application from quitting when its last window closes, which happens
// here between tests and when Button1 is clicked.
WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
