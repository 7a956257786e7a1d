#include "InputHandler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

#include "FocusOrder.h"
#include "FormDescription.h"

namespace kelbrin {

namespace {

// Qt reports Shift+Tab as Backtab, and the keypad's Enter as Enter.
constexpr std::pair<int, KeyCode> kKeyCodes[] = {
    {Qt::Key_Tab, KeyCode::Tab},     {Qt::Key_Backtab, KeyCode::Tab},   {Qt::Key_Return, KeyCode::Enter},
    {Qt::Key_Enter, KeyCode::Enter}, {Qt::Key_Escape, KeyCode::Escape}, {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Right, KeyCode::Right}, {Qt::Key_Up, KeyCode::Up},         {Qt::Key_Down, KeyCode::Down},
};

KeyCode CodeOf(int qtKey) {
  for (const auto& [key, code] : kKeyCodes)
    if (key == qtKey) return code;
  return KeyCode::Other;
}

// Any other key that types one printable character, Space included, is that
// character; what Ctrl with a letter types is a control character, not one.
Key ToKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  Key key{CodeOf(event.key()),
          0,
          {.shift = m.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
           .ctrl = m.testFlag(Qt::ControlModifier),
           .alt = m.testFlag(Qt::AltModifier)},
          event.isAutoRepeat()};
  if (key.code != KeyCode::Other) return key;
  const QList<uint> text = event.text().toUcs4();
  if (text.size() == 1 && QChar::isPrint(text[0])) {
    key.code = KeyCode::Character;
    key.character = text[0];
  }
  return key;
}

// The events by which the keyboard and the mouse act on the window.
bool IsInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return false;
  }
}

bool IsLeftPress(const QEvent& event) {
  return (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick) &&
         static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

}  // namespace

InputHandler::InputHandler(QWidget& window, const NativeControls& controls)
    : QObject(&window), window_(window), controls_(controls) {
  window.installEventFilter(this);
  for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::PageControl) continue;
    connect(&controls_.Widget<QTabWidget>(control.name), &QTabWidget::currentChanged, this,
            &InputHandler::ApplyPageChangeRule);
  }
  // Given while the window is hidden, the focus arrives when it first activates.
  if (const std::string_view first = FirstFocus(State()); !first.empty()) controls_.Widget(first).setFocus();
}

bool InputHandler::eventFilter(QObject* watched, QEvent* event) {
  // Keys and clicks still queued when the window closes arrive after the
  // close, at the closed window's focus, before the program ends: a closed
  // window takes none of them. Accepted, a key is no shortcut either.
  if (window_.isHidden() && IsInput(*event)) {
    event->accept();
    return true;
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // A key the rules take for themselves is claimed from Qt's shortcuts,
      // whose mnemonics would fire otherwise, on a hidden page too; the key
      // press then comes here as an ordinary key.
      if (DecideKey(State(), ToKey(*static_cast<QKeyEvent*>(event))).action == KeyAnswer::Action::PassToControl) {
        return false;
      }
      event->accept();
      return true;
    case QEvent::KeyPress:
      // A key the focused widget ignores travels on to its parents; judge it once.
      if (watched != (window_.focusWidget() ? window_.focusWidget() : &window_)) return false;
      return Carry(DecideKey(State(), ToKey(*static_cast<QKeyEvent*>(event))));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (!IsLeftPress(*event)) return false;
      EndPressesBySpace();
      if (const std::optional<Click> click = ClickOn(watched, *static_cast<QMouseEvent*>(event))) {
        return Carry(DecideClick(State(), *click));
      }
      return false;
    case QEvent::Wheel:
      // Qt's tab bar turns the wheel into a page change; the wheel is the
      // content's, so the tab strip passes it on to the scroll area.
      if (!qobject_cast<QTabBar*>(watched)) return false;
      event->ignore();
      return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (auto* button = qobject_cast<QPushButton*>(watched)) {
        button->setDefault(IsDrawnAsDefault(State(), controls_.ControlOf(button)));
      }
      return false;
    default:
      return false;
  }
}

// A widget's own hiding and disabling, whatever its parents' (isEnabled()
// would take in theirs): the rules walk the containers themselves. A control
// destroyed with the window, whose focus moves while its widgets go, is
// unavailable.
FormState InputHandler::State() {
  // The focus of this window while it is active; none while another window is.
  const QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() != &window_) focused = nullptr;
  const auto statusOf = [this](const FormControl& control) {
    const QWidget* widget = controls_.Find(control.name);
    if (widget == nullptr) return ControlStatus{.exists = false};
    return ControlStatus{.hidden = widget->isHidden(), .disabled = widget->testAttribute(Qt::WA_ForceDisabled)};
  };
  return StateOf(controls_.ControlOf(focused), ActivePage(), statusOf, unavailable_);
}

// The page shown by the page control that holds the starting page.
std::string_view InputHandler::ActivePage() const {
  const auto* pages = static_cast<const QTabWidget*>(controls_.Find(ControlNamed(kForm1.activePage).parent));
  return pages != nullptr ? controls_.ControlOf(pages->currentWidget()) : std::string_view();
}

QTabWidget& InputHandler::PageControlOf(std::string_view page) const {
  return controls_.Widget<QTabWidget>(ControlNamed(page).parent);
}

// A press on a described control, or on a page control's tab strip, with the
// tab under the pointer. Anything else (a scroll bar, the strip's own scroll
// buttons) is the toolkit's.
std::optional<Click> InputHandler::ClickOn(const QObject* watched, const QMouseEvent& event) const {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  const std::string_view control = controls_.ControlOf(widget);
  if (control.empty()) return std::nullopt;
  if (const auto* strip = qobject_cast<const QTabBar*>(widget)) {
    const auto& pages = controls_.Widget<QTabWidget>(control);
    if (strip != pages.tabBar()) return std::nullopt;
    return Click{control, PageAtTab(control, strip->tabAt(event.position().toPoint()))};
  }
  if (controls_.Find(control) != widget) return std::nullopt;
  return Click{control, {}};
}

bool InputHandler::Carry(const KeyAnswer& answer) {
  switch (answer.action) {
    case KeyAnswer::Action::PassToControl:
      return false;
    case KeyAnswer::Action::MoveFocus:
      FocusByKeyboard(answer.control);
      break;
    case KeyAnswer::Action::SelectPage:
      PageControlOf(answer.control).setCurrentWidget(controls_.Find(answer.control));
      break;
    case KeyAnswer::Action::Click:
      // The focus stays where it was; a press of the button by Space ends, as
      // QAbstractButton::click() lets the button up.
      controls_.Widget<QAbstractButton>(answer.control).click();
      break;
    case KeyAnswer::Action::PressButton:
      // QPushButton is pressed by Space going down and clicked as it comes
      // up, and takes no repeat for a press; its focus leaving it lets it up.
      return false;
    case KeyAnswer::Action::WindowMenu:
      // The window manager's: one with a window menu takes Alt+Space before
      // the window sees it. Passed on, a button would take it for a Space.
      break;
    case KeyAnswer::Action::Nothing:
      break;
  }
  return true;
}

// Qt has given the focus by the widget's focus policy before the press gets
// here; the tab strip's press goes no further, so the page is the rules'.
bool InputHandler::Carry(const ClickAnswer& answer) {
  if (answer.action == ClickAnswer::Action::SelectTab) {
    controls_.Widget<QTabWidget>(answer.control).tabBar()->setFocus(Qt::MouseFocusReason);
    if (!answer.page.empty()) PageControlOf(answer.page).setCurrentWidget(controls_.Find(answer.page));
  }
  return !NativeControlCarriesOut(answer);
}

// Before a press of the left button does anything else: a button held down
// by Space lets go without its click. Only the keyboard can be holding one
// down while the left button goes down.
void InputHandler::EndPressesBySpace() {
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::Button) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(controls_.Find(control.name)); button && button->isDown()) {
      button->setDown(false);
    }
  }
}

// As the keyboard moves the focus: an edit box selects its whole text, also
// one that a page change has already focused the way a program does, which
// selects nothing.
void InputHandler::FocusByKeyboard(std::string_view control) {
  QWidget& widget = controls_.Widget(control);
  if (!widget.hasFocus()) {
    widget.setFocus(Qt::TabFocusReason);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    edit->selectAll();
  }
}

// The page-change rule, applied here alone, however the page changed (a key,
// a click on a tab, the tab strip's arrows, a program). Qt's page stack has
// already carried a focus that was inside the page being left into the new
// one, so a focus inside the new page is one that was inside the old page,
// and the rule sends it to the new page's first tab stop.
void InputHandler::ApplyPageChangeRule() {
  const FormState state = State();
  if (const std::string_view first = FocusAfterPageChange(state, state.activePage); !first.empty()) {
    FocusByKeyboard(first);
  }
}

}  // namespace kelbrin
