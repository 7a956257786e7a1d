#include "KeyboardRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

#include "FormDescription.h"
#include "QtText.h"

namespace kelbrin {

namespace {

using Action = KeyAnswer::Action;

// Alt without Ctrl: Ctrl+Alt is how some keyboards type characters.
bool IsAltCombination(Qt::KeyboardModifiers modifiers) {
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

// Qt reports Shift+Tab as Backtab, and the keypad's Enter as Enter.
constexpr std::pair<int, KeyCode> kKeyCodes[] = {
    {Qt::Key_Tab, KeyCode::Tab},       {Qt::Key_Backtab, KeyCode::Tab},   {Qt::Key_Return, KeyCode::Enter},
    {Qt::Key_Enter, KeyCode::Enter},   {Qt::Key_Escape, KeyCode::Escape}, {Qt::Key_Left, KeyCode::Left},
    {Qt::Key_Right, KeyCode::Right},   {Qt::Key_Up, KeyCode::Up},         {Qt::Key_Down, KeyCode::Down},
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
           .alt = m.testFlag(Qt::AltModifier)}};
  if (key.code != KeyCode::Other) return key;
  const QList<uint> text = event.text().toUcs4();
  if (text.size() == 1 && QChar::isPrint(text[0])) {
    key.code = KeyCode::Character;
    key.character = text[0];
  }
  return key;
}

std::size_t IndexOf(std::string_view control) {
  return static_cast<std::size_t>(&ControlNamed(control) - std::data(kFormControls));
}

}  // namespace

KeyboardRules::KeyboardRules(QWidget& window, QWidget& content) : QObject(&window), window_(window) {
  for (const FormControl& control : kFormControls)
    widgets_.emplace_back(content.findChild<QWidget*>(ToQString(control.name)));
  window.installEventFilter(this);
  for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  for (QTabWidget* pages : content.findChildren<QTabWidget*>()) {
    // A click on a tab moves the focus to the tab strip before the page changes.
    pages->tabBar()->setFocusPolicy(Qt::StrongFocus);
    connect(pages, &QTabWidget::currentChanged, this, &KeyboardRules::ApplyPageChangeRule);
  }
  // Given while the window is hidden, the focus arrives when it first activates.
  if (const std::string_view first = FirstFocus(State()); !first.empty()) Widget(first).setFocus();
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Claiming every Alt combination keeps Qt's mnemonic shortcuts from
      // firing; the key press then comes here as an ordinary key.
      if (!IsAltCombination(static_cast<QKeyEvent*>(event)->modifiers())) return false;
      event->accept();
      return true;
    case QEvent::KeyPress:
      // A key the focused widget ignores travels on to its parents; judge it once.
      if (watched != (window_.focusWidget() ? window_.focusWidget() : &window_)) return false;
      return Carry(DecideKey(State(), ToKey(*static_cast<QKeyEvent*>(event))));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (auto* button = qobject_cast<QPushButton*>(watched)) {
        button->setDefault(IsDrawnAsDefault(State(), ControlOf(button)));
      }
      return false;
    default:
      return false;
  }
}

// Qt hides the pages that are not shown, so only a disabled page is
// unavailable. A control destroyed with the window, whose focus moves while
// its widgets go, is unavailable too.
KeyboardState KeyboardRules::State() {
  unavailable_.clear();
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    const QWidget* widget = widgets_[i];
    const bool hidden = widget != nullptr && kFormControls[i].kind != ControlClass::TabSheet && widget->isHidden();
    if (widget == nullptr || !widget->isEnabled() || hidden) unavailable_.push_back(kFormControls[i].name);
  }
  // The focus of this window while it is active; none while another window is.
  const QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr && focused->window() != &window_) focused = nullptr;
  return {ControlOf(focused), ActivePage(), unavailable_};
}

// The page shown by the page control that holds the starting page.
std::string_view KeyboardRules::ActivePage() const {
  const auto* pages = static_cast<const QTabWidget*>(widgets_[IndexOf(ControlNamed(kForm1.activePage).parent)].data());
  return pages != nullptr ? ControlOf(pages->currentWidget()) : std::string_view();
}

// The control a widget belongs to: itself, or its nearest described ancestor
// (the tab strip stands for its page control). Empty outside the controls.
std::string_view KeyboardRules::ControlOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    for (std::size_t i = 0; i < widgets_.size(); ++i)
      if (widgets_[i] == w) return kFormControls[i].name;
  }
  return {};
}

QWidget& KeyboardRules::Widget(std::string_view control) const { return *widgets_[IndexOf(control)]; }

QTabWidget& KeyboardRules::PageControlOf(std::string_view page) const {
  return static_cast<QTabWidget&>(Widget(ControlNamed(page).parent));
}

bool KeyboardRules::Carry(const KeyAnswer& answer) {
  switch (answer.action) {
    case Action::PassToControl:
      return false;
    case Action::MoveFocus:
      FocusByKeyboard(answer.control);
      break;
    case Action::SelectPage:
      PageControlOf(answer.control).setCurrentWidget(&Widget(answer.control));
      if (!answer.focus.empty()) FocusByKeyboard(answer.focus);
      break;
    case Action::Click:
      static_cast<QAbstractButton&>(Widget(answer.control)).click();  // the focus stays where it was
      break;
    case Action::Nothing:
      break;
  }
  return true;
}

// As the keyboard moves the focus: an edit box selects its whole text, also
// one that a page change has already focused the way a program does, which
// selects nothing.
void KeyboardRules::FocusByKeyboard(std::string_view control) {
  QWidget& widget = Widget(control);
  if (!widget.hasFocus()) {
    widget.setFocus(Qt::TabFocusReason);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    edit->selectAll();
  }
}

// However the page changed (a key, a click on a tab, the tab strip's arrows, a
// program), Qt's page stack has already carried a focus that was inside the
// page being left into the new one. A focus inside the new page is therefore
// one that was inside the old page, and the rule sends it to the new page's
// first tab stop.
void KeyboardRules::ApplyPageChangeRule() {
  const KeyboardState state = State();
  if (const std::string_view first = FocusAfterPageChange(state, state.activePage); !first.empty()) {
    FocusByKeyboard(first);
  }
}

}  // namespace kelbrin
