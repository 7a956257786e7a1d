// The window's keyboard: accelerators, Enter, Space, Escape, the Tab cycles,
// Ctrl+Tab, the arrow keys, the page-change focus rule and activation.

#include <QPushButton>

#include "Accelerator.h"
#include "WindowTest.h"

namespace {

// One key: a character (typed with its modifiers) or, when `ch` is 0, a key.
struct Stroke {
  char ch = 0;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
};

Stroke Char(char ch, Qt::KeyboardModifiers modifiers = {}) { return {ch, Qt::Key_unknown, modifiers}; }
Stroke Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { return {0, key, modifiers}; }
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;

void Press(const Stroke& stroke, QWidget& form) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
  if (stroke.ch != 0) {
    QTest::keyClick(target, stroke.ch, stroke.modifiers);
  } else {
    QTest::keyClick(target, stroke.key, stroke.modifiers);
  }
}

}  // namespace

Q_DECLARE_METATYPE(Stroke)
using Strokes = QList<Stroke>;

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void acceleratorOf_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("letter");  // empty: no accelerator
    QTest::newRow("first letter") << "&Sajt" << "S";
    QTest::newRow("inner letter") << "K&agylók" << "a";
    QTest::newRow("accented letter") << "&Víztározó" << "V";
    QTest::newRow("double ampersand is literal") << "A&&B" << "";
    QTest::newRow("mark after literal ampersand") << "&&&x" << "x";
    QTest::newRow("trailing ampersand") << "Kilép&" << "";
    QTest::newRow("lone ampersand") << "&" << "";
    QTest::newRow("last mark counts") << "&a&b" << "b";
    QTest::newRow("mark then trailing") << "&ab&" << "a";
    QTest::newRow("non-ASCII mark") << "&ábra" << "á";
    QTest::newRow("marked ampersand run") << "&&&&" << "";
    QTest::newRow("none") << "Megold" << "";
  }
  void acceleratorOf() {
    QFETCH(QString, caption);
    QFETCH(QString, letter);
    const std::optional<char32_t> accelerator = kelbrin::AcceleratorOf(caption);
    QCOMPARE(accelerator ? QString::fromUcs4(&*accelerator, 1) : QString(), letter);
  }

  void matchesAccelerator_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accelerator");
    QTest::addColumn<bool>("matches");
    QTest::newRow("lower typed") << "m" << "M" << true;
    QTest::newRow("upper typed") << "A" << "a" << true;
    QTest::newRow("other letter") << "n" << "M" << false;
    QTest::newRow("accented folds not") << "á" << "Á" << false;
    QTest::newRow("accented equal") << "á" << "á" << true;
    QTest::newRow("digit") << "1" << "1" << true;
    QTest::newRow("bracket is not a folded letter") << "[" << "{" << false;
  }
  void matchesAccelerator() {
    QFETCH(QString, typed);
    QFETCH(QString, accelerator);
    QFETCH(bool, matches);
    QCOMPARE(kelbrin::MatchesAccelerator(typed.toUcs4()[0], accelerator.toUcs4()[0]), matches);
  }

  void init() {
    form_ = ShowWindow();
    Control<QLineEdit>(*form_, "Edit14")->setText(QStringLiteral("10"));
    Control<QLineEdit>(*form_, "Edit9")->setText(QStringLiteral("114"));
    RecordClicks(*form_, *this, clicks_);
  }
  void cleanup() { form_.reset(); }

  void keys_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<QStringList>("clicks");

    auto row = [](const char* name, int page, const char* focus, Strokes strokes, int pageAfter,
                  const char* focusAfter, QStringList clicks = {}) {
      QTest::newRow(name) << page << focus << strokes << pageAfter << focusAfter << clicks;
    };
    // Accelerators with Alt, from anywhere; buttons on hidden pages never react.
    row("Alt+M on Víztározó", 1, "Edit5", {Char('m', kAlt)}, 1, "Edit5", {"Button3"});
    row("Alt+M on Sajt from the tab strip", 0, "tab strip", {Char('m', kAlt)}, 0, "tab strip", {"Button2"});
    row("Alt+M on Kagylók from Button1", 2, "Button1", {Char('m', kAlt)}, 2, "Button1", {"Button4"});
    row("Alt+Shift+M", 2, "Edit14", {Char('M', kAlt | Qt::ShiftModifier)}, 2, "Edit14", {"Button4"});
    row("Alt+A on the active page", 2, "Edit14", {Char('a', kAlt)}, 2, "Edit14");
    row("Alt+S from Button1 keeps the focus", 2, "Button1", {Char('s', kAlt)}, 0, "Button1");
    row("Alt+V from an input box", 0, "Edit2", {Char('v', kAlt)}, 1, "Edit5");
    row("Alt+V from the tab strip", 0, "tab strip", {Char('v', kAlt)}, 1, "tab strip");
    row("Alt+K in an input box", 2, "Edit14", {Char('k', kAlt)}, 2, "Edit14", {"Button1"});
    row("Alt+unmatched letter", 2, "Edit14", {Char('x', kAlt)}, 2, "Edit14");
    row("Ctrl+Alt+K is no accelerator", 2, "Edit14", {Char('k', kAlt | Qt::ControlModifier)}, 2, "Edit14");
    // Plain letters only where the focus takes no typed characters.
    row("plain K on Button4", 2, "Button4", {Char('k')}, 2, "Button4", {"Button1"});
    row("plain S on Button4", 2, "Button4", {Char('s')}, 0, "Edit1");
    row("plain M on Button4", 2, "Button4", {Char('m')}, 2, "Button4", {"Button4"});
    row("plain V on Panel1", 2, "Panel1", {Char('v')}, 1, "Panel1");
    row("plain M on the tab strip", 2, "tab strip", {Char('m')}, 2, "tab strip");
    row("plain K in an input box", 2, "Edit14", {Char('k')}, 2, "Edit14");
    row("plain K in a result box", 2, "Edit15", {Char('k')}, 2, "Edit15");
    // Enter, Space, Escape.
    row("Enter on a button", 2, "Button4", {Key(Qt::Key_Return)}, 2, "Button4", {"Button4"});
    row("keypad Enter on a button", 2, "Button4", {Key(Qt::Key_Enter, Qt::KeypadModifier)}, 2, "Button4", {"Button4"});
    row("Shift+Enter on a button", 2, "Button4", {Key(Qt::Key_Return, Qt::ShiftModifier)}, 2, "Button4");
    row("Ctrl+Enter on a button", 2, "Button4", {Key(Qt::Key_Return, Qt::ControlModifier)}, 2, "Button4");
    row("Alt+Enter on a button", 2, "Button4", {Key(Qt::Key_Return, kAlt)}, 2, "Button4");
    row("Enter in an input box", 2, "Edit14", {Key(Qt::Key_Return)}, 2, "Edit14");
    row("Enter on the tab strip", 2, "tab strip", {Key(Qt::Key_Return)}, 2, "tab strip");
    row("Space on a button", 2, "Button4", {Key(Qt::Key_Space)}, 2, "Button4", {"Button4"});
    row("Escape on a button", 2, "Button1", {Key(Qt::Key_Escape)}, 2, "Button1");
    row("Escape in an input box", 2, "Edit14", {Key(Qt::Key_Escape)}, 2, "Edit14");
    // Page cycling.
    row("Ctrl+Tab on Button1", 0, "Button1", {Key(Qt::Key_Tab, Qt::ControlModifier)}, 0, "Button1");
    row("Ctrl+Tab on Panel1", 0, "Panel1", {Key(Qt::Key_Tab, Qt::ControlModifier)}, 0, "Panel1");
    row("Ctrl+Shift+Tab on the tab strip wraps", 0, "tab strip",
        {Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier)}, 2, "tab strip");
    row("Ctrl+Tab on the tab strip wraps", 2, "tab strip", {Key(Qt::Key_Tab, Qt::ControlModifier)}, 0, "tab strip");
    row("Ctrl+Tab from an input box", 0, "Edit2", {Key(Qt::Key_Tab, Qt::ControlModifier)}, 1, "Edit5");
    row("Ctrl+Tab from a page's button", 1, "Button3", {Key(Qt::Key_Tab, Qt::ControlModifier)}, 2, "Edit14");
    // Tab at the ends of the cycle.
    row("Shift+Tab from the tab strip", 2, "tab strip", {Key(Qt::Key_Backtab, Qt::ShiftModifier)}, 2, "Button1");
    row("Tab from Button1", 2, "Button1", {Key(Qt::Key_Tab)}, 2, "tab strip");
    row("Tab from a result box", 0, "Edit4", {Key(Qt::Key_Tab)}, 0, "Button2");
    // Arrow keys from buttons and the panel, tab stops ignored.
    row("Down on Button2", 0, "Button2", {Key(Qt::Key_Down)}, 0, "Edit9");
    row("Up on Button2", 0, "Button2", {Key(Qt::Key_Up)}, 0, "Edit4");
    row("Right on Button3 wraps", 1, "Button3", {Key(Qt::Key_Right)}, 1, "Edit5");
    row("Left on Button3", 1, "Button3", {Key(Qt::Key_Left)}, 1, "Edit11");
    row("Right on Button4 wraps", 2, "Button4", {Key(Qt::Key_Right)}, 2, "Edit14");
    row("Left on Button4", 2, "Button4", {Key(Qt::Key_Left)}, 2, "Edit16");
    row("Right on Button1", 2, "Button1", {Key(Qt::Key_Right)}, 2, "Panel1");
    row("Up on Button1", 2, "Button1", {Key(Qt::Key_Up)}, 2, "tab strip");
    row("Down on Panel1 wraps", 2, "Panel1", {Key(Qt::Key_Down)}, 2, "tab strip");
    row("Left on Panel1", 2, "Panel1", {Key(Qt::Key_Left)}, 2, "Button1");
    // The same with a modifier held: never Qt's focus chain across containers.
    row("Alt+Right on Button4", 2, "Button4", {Key(Qt::Key_Right, kAlt)}, 2, "Edit14");
    row("Alt+Left on Button1", 2, "Button1", {Key(Qt::Key_Left, kAlt)}, 2, "tab strip");
    row("Ctrl+Down on Button2", 0, "Button2", {Key(Qt::Key_Down, Qt::ControlModifier)}, 0, "Edit9");
    row("Right on Button1, then M", 1, "Button1", {Key(Qt::Key_Right), Char('m')}, 1, "Panel1", {"Button3"});
    row("Left in an input box", 2, "Edit14", {Key(Qt::Key_Left)}, 2, "Edit14");
    row("Right on the tab strip", 0, "tab strip", {Key(Qt::Key_Right)}, 1, "tab strip");
  }
  void keys() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    QFETCH(Strokes, strokes);
    QFETCH(int, pageAfter);
    QFETCH(QString, focusAfter);
    QFETCH(QStringList, clicks);
    Pages(*form_)->setCurrentIndex(page);
    FocusOn(*form_, focus);
    QCOMPARE(FocusName(), focus);
    for (const Stroke& stroke : strokes) Press(stroke, *form_);
    QCOMPARE(clicks_, clicks);
    QCOMPARE(form_->isVisible(), !clicks.contains("Button1"));
    if (!form_->isVisible()) return;
    QCOMPARE(Pages(*form_)->currentIndex(), pageAfter);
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
    QVERIFY(!edit->text().isEmpty());
    QCOMPARE(edit->selectedText(), edit->text());
  }

  void typedLetterGoesIntoTheInputBox() {
    FocusOn(*form_, "Edit14");
    Press(Char('k'), *form_);
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k"));
    Press(Char('x', kAlt), *form_);  // an unmatched accelerator is no input either
    QCOMPARE(Control<QLineEdit>(*form_, "Edit14")->text(), QStringLiteral("10k"));
  }

  void tabCycle_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cycle");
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
    QVERIFY(!Control<QPushButton>(*form_, "Button1")->isDefault());
  }

  void reactivationRestoresTheFocus() {
    QCOMPARE(FocusName(), QStringLiteral("tab strip"));  // first activation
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
  QStringList clicks_;
};

WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
