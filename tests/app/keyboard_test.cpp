// The window's keyboard: the shared table of cases (offscreen through Qt Test,
// and through a real X server, where the `keys` function alone runs), and
// what only a Qt window shows (the keypad's Enter, the Tab cycles, keyboard
// entry selecting the text, activation).

#include <QPushButton>

#include <string>

#include "CaseRows.h"
#include "KeyboardCases.h"
#include "UserInput.h"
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

using kelbrin::keyboard_cases::KeyboardCase;

// The button drawn pressed, by name; empty for none.
QString PressedButton(QWidget& form) {
  for (const char* name : {"Button1", "Button2", "Button3", "Button4"}) {
    if (Control<QPushButton>(form, name)->isDown()) return QString::fromLatin1(name);
  }
  return {};
}

}  // namespace

// Lets Stroke be a column type for addColumn and QFETCH. It stands outside the unnamed namespace
// because the macro specializes a Qt template, which has to happen at global scope.
Q_DECLARE_METATYPE(Stroke)

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!CanGiveInput()) QSKIP("needs xdotool on an X server");
  }

  void init() {
    form_ = ShowWindow();
    SetTexts(*form_, kelbrin::keyboard_cases::kStartingTexts);
    RecordClicks(*form_, *this, clicks_);
  }
  void cleanup() {
    LetGoOfHeldKeys();
    form_.reset();
  }

  void keys_data() { AddCaseRows(kelbrin::keyboard_cases::Cases()); }
  // The row's keys given one by one, what holds before a held key is let go;
  // then also the selection expected. The window has no window menu of its
  // own: under X the window manager's takes Alt+Space before the window does.
  void keys() {
    const KeyboardCase& c = CaseOfRow(kelbrin::keyboard_cases::Cases());
    StartAt(*form_, c.page, c.focus);
    for (const kelbrin::keyboard_cases::MadeUnavailable& made : c.unavailable) {
      QWidget* control = Control(*form_, std::string(made.control).c_str());
      made.hidden ? control->hide() : control->setEnabled(false);
    }
    bool letGo = false;
    for (const kelbrin::Stroke& stroke : c.keys) {
      if (QTest::currentTestFailed()) return;
      if (stroke.motion == kelbrin::Motion::Up && !letGo && c.whileHeld) CheckWhileHeld(*c.whileHeld);
      if (QTest::currentTestFailed()) return;
      letGo = letGo || stroke.motion == kelbrin::Motion::Up;
      Give(*form_, stroke);
    }
    if (QTest::currentTestFailed()) return;
    CheckOutcome(*form_, clicks_, c.clicks, c.pageAfter, c.focusAfter);
    if (form_->isVisible()) QCOMPARE(PressedButton(*form_), QString());
    if (QLineEdit* edit = FocusedEdit(); edit != nullptr && form_->isVisible()) {
      QCOMPARE(edit->hasSelectedText() && edit->selectedText() == edit->text(), c.selected);
    }
  }

  // Qt reports the keypad's Enter as its own key, with the keypad modifier.
  void keypadEnterClicksTheFocusedButton() {
    FocusOn(*form_, "Button4");
    Press(Key(Qt::Key_Enter, Qt::KeypadModifier), *form_);
    QCOMPARE(clicks_, QStringList{"Button4"});
    QCOMPARE(FocusName(), QStringLiteral("Button4"));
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
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k"));
    Press(Char('x', kAlt), *form_);  // an unmatched accelerator is no input either
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k"));
    Press(Char(' ', kAlt), *form_);  // nor is the window menu's key
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k"));
    Press(Char(' '), *form_);
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k "));
  }

  void tabCycle_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("Sajt") << 0 << QStringList{"tab strip", "Edit1", "Edit2", "Edit3", "Button2", "Button1"};
    QTest::newRow("Víztározó") << 1 << QStringList{"tab strip", "Edit5",  "Edit6",   "Edit7",  "Edit8",
                                                   "Edit10",    "Edit13", "Button3", "Button1"};
    QTest::newRow("Kagylók") << 2 << QStringList{"tab strip", "Edit14", "Button4", "Button1"};
  }
  void tabCycle() {
    QFETCH(int, page);
    QFETCH(QStringList, cycle);
    Pages(*form_)->setCurrentIndex(page);
    FocusOn(*form_, "tab strip");
    QStringList forward{FocusName()};
    for (int i = 0; i < cycle.size(); ++i) {
      Press(Key(Qt::Key_Tab), *form_);
      forward.append(FocusName());
    }
    QCOMPARE(forward, cycle + QStringList{"tab strip"});
    QStringList backward{FocusName()};
    for (int i = 0; i < cycle.size(); ++i) {
      Press(Key(Qt::Key_Backtab, Qt::ShiftModifier), *form_);
      backward.prepend(FocusName());
    }
    QCOMPARE(backward, cycle + QStringList{"tab strip"});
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
  void CheckWhileHeld(const kelbrin::keyboard_cases::WhileHeld& whileHeld) {
    QCOMPARE(PressedButton(*form_), kelbrin::ToQString(whileHeld.pressed));
    QStringList expected;
    for (std::string_view button : whileHeld.clicks) expected.append(kelbrin::ToQString(button));
    QCOMPARE(clicks_, expected);
  }

  std::unique_ptr<TForm1> form_;
  // A member because the click handlers keep a reference to it after init has returned.
  QStringList clicks_;
};

// The macro also stops the application from quitting when its last window closes, which happens
// here between tests and when Button1 is clicked.
WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
