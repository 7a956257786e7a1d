#pragma once
// The window's keyboard at the edge of Qt: each key press becomes a plain key,
// the window a plain state, and the keyboard functions' answer Qt calls. The
// rules themselves (accelerators, Enter, Escape, Tab and arrow-key traversal,
// Ctrl+Tab, where the focus goes when the page changes, the focused button
// drawn as default) are decided over the window description.
//
// Qt's own mnemonics and default buttons behave differently (a mnemonic on a
// hidden page still fires, Enter clicks only default buttons, Tab follows the
// focus chain), so this filter takes those keys before Qt sees them.

#include <QObject>
#include <QPointer>

#include <string_view>
#include <vector>

#include "Keyboard.h"

class QKeyEvent;
class QTabWidget;
class QWidget;

namespace kelbrin {

class KeyboardRules : public QObject {
  Q_OBJECT

 public:
  // Watches `window` and every widget in it; `content` holds the described
  // controls. The focus starts on the first tab stop when the window first
  // activates.
  KeyboardRules(QWidget& window, QWidget& content);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyboardState State();
  std::string_view ActivePage() const;
  std::string_view ControlOf(const QWidget* widget) const;
  QWidget& Widget(std::string_view control) const;
  QTabWidget& PageControlOf(std::string_view page) const;

  bool Carry(const KeyAnswer& answer);
  void FocusByKeyboard(std::string_view control);
  void ApplyPageChangeRule();

  QWidget& window_;
  // The widget of each control, in the order of the description; null once
  // destroyed.
  std::vector<QPointer<QWidget>> widgets_;
  // The storage behind the state's list of unavailable controls.
  std::vector<std::string_view> unavailable_;
};

}  // namespace kelbrin
