#include "KeyboardRules.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "Accelerator.h"
#include "FocusTraversal.h"

namespace kelbrin {

namespace {

// Edit boxes take typed characters and arrow keys, and so does the tab strip:
// its arrows select the neighbouring page, and a plain letter typed there is
// not an accelerator. Buttons and the panel leave both to the window.
bool HandlesKeysItself(const QWidget* focused) {
  return qobject_cast<const QLineEdit*>(focused) != nullptr || qobject_cast<const QTabBar*>(focused) != nullptr;
}

// Alt without Ctrl: Ctrl+Alt is how some keyboards type characters.
bool IsAltCombination(Qt::KeyboardModifiers modifiers) {
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

bool Matches(const QString& caption, char32_t typed) {
  const std::optional<char32_t> accelerator = AcceleratorOf(caption);
  return accelerator && MatchesAccelerator(typed, *accelerator);
}

QTabWidget* EnclosingPageControl(QWidget* focused, const QWidget& content) {
  for (QWidget* w = focused; w != nullptr && w != &content; w = w->parentWidget()) {
    if (auto* pages = qobject_cast<QTabWidget*>(w)) return pages;
  }
  return nullptr;
}

}  // namespace

KeyboardRules::KeyboardRules(QWidget& window, QWidget& content)
    : QObject(&window), window_(window), content_(content) {
  window.installEventFilter(this);
  for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  for (QTabWidget* pages : content.findChildren<QTabWidget*>()) {
    // A click on a tab moves the focus to the tab strip before the page changes.
    pages->tabBar()->setFocusPolicy(Qt::StrongFocus);
    connect(pages, &QTabWidget::currentChanged, this, [this, pages] { ApplyPageChangeRule(*pages); });
  }
  // Given while the window is hidden, the focus arrives when it first activates.
  if (QWidget* first = StepFocus(TraversalList(content), nullptr, true, CanTabTo)) first->setFocus();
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
      return HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (auto* button = qobject_cast<QPushButton*>(watched)) button->setDefault(event->type() == QEvent::FocusIn);
      return false;
    default:
      return false;
  }
}

QWidget* KeyboardRules::FocusedControl() const {
  return ControlOf(TraversalList(content_), window_.focusWidget());
}

bool KeyboardRules::HandleKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      if (alt) return false;  // the window manager's
      const bool forward = key.key() == Qt::Key_Tab && !shift;
      ctrl ? CyclePage(forward) : MoveTabFocus(forward);
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QPushButton*>(window_.focusWidget()); button && !alt && !ctrl && !shift) {
        button->click();
      }
      return true;
    case Qt::Key_Escape:
      return true;
    // With any modifier held too: Qt's own handling of Alt+arrow on a button
    // would follow its focus chain across containers.
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (HandlesKeysItself(window_.focusWidget())) return false;
      MoveArrowFocus(key.key() == Qt::Key_Right || key.key() == Qt::Key_Down);
      return true;
    default:
      return HandleCharacter(key);
  }
}

// Alt with a character is always an accelerator; without Alt only where the
// focused control has no use for typed characters. Space is left to the
// focused button, which clicks on it.
bool KeyboardRules::HandleCharacter(const QKeyEvent& key) {
  const QList<uint> text = key.text().toUcs4();
  if (text.size() != 1 || !QChar::isPrint(text[0]) || text[0] == U' ') return false;
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if (modifiers.testFlag(Qt::ControlModifier)) return false;
  if (!IsAltCombination(modifiers) && HandlesKeysItself(window_.focusWidget())) return false;
  OfferToWindow(text[0]);
  return true;
}

void KeyboardRules::OfferToWindow(char32_t typed) { OfferToChildren(content_, typed); }

// Children in creation order; labels never accept, so only windowed controls
// are asked.
bool KeyboardRules::OfferToChildren(QWidget& container, char32_t typed) {
  for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsWindowedControl(*child) && Offer(*child, typed)) return true;
  }
  return false;
}

bool KeyboardRules::Offer(QWidget& control, char32_t typed) {
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    if (!Matches(button->text(), typed) || !CanTakeFocus(*button)) return false;
    button->click();  // the focus stays where it was
    return true;
  }
  if (auto* pages = qobject_cast<QTabWidget*>(&control)) {
    for (int i = 0; i < pages->count(); ++i) {
      if (Matches(pages->tabText(i), typed) && pages->widget(i)->isEnabled() && CanTakeFocus(*pages)) {
        pages->setCurrentIndex(i);
        return true;
      }
    }
    for (int i = 0; i < pages->count(); ++i) {
      if (OfferToChildren(*pages->widget(i), typed)) return true;
    }
    return false;
  }
  return OfferToChildren(control, typed);
}

void KeyboardRules::MoveTabFocus(bool forward) {
  const QList<QWidget*> controls = TraversalList(content_);
  QWidget* next = StepFocus(controls, ControlOf(controls, window_.focusWidget()), forward, CanTabTo);
  if (next != nullptr) next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Only buttons and the panel get here, always inside a container.
void KeyboardRules::MoveArrowFocus(bool forward) {
  QWidget* from = FocusedControl();
  if (from == nullptr) return;
  QWidget* next = StepFocus(ChildControls(*from->parentWidget()), from, forward, CanTakeFocus);
  if (next != nullptr) next->setFocus(Qt::TabFocusReason);
}

void KeyboardRules::CyclePage(bool forward) {
  QTabWidget* pages = EnclosingPageControl(window_.focusWidget(), content_);
  if (pages == nullptr || pages->count() == 0) return;
  const int count = pages->count();
  pages->setCurrentIndex((pages->currentIndex() + (forward ? 1 : count - 1)) % count);
}

// Qt has already moved a focus that was on the page being left to the new
// page (to whatever had it there last); the rule wants the new page's first
// tab stop instead. A focus outside the pages stays put.
void KeyboardRules::ApplyPageChangeRule(QTabWidget& pages) {
  QWidget* page = pages.currentWidget();
  QWidget* focused = window_.focusWidget();
  if (page == nullptr || focused == nullptr || !(page == focused || page->isAncestorOf(focused))) return;
  QWidget* first = StepFocus(TraversalList(*page), nullptr, true, CanTabTo);
  if (first == nullptr) return;
  if (first != focused) {
    first->setFocus(Qt::TabFocusReason);
  } else if (auto* edit = qobject_cast<QLineEdit*>(first)) {
    edit->selectAll();  // Qt's move already focused it, without the keyboard's select-all
  }
}

}  // namespace kelbrin
