#pragma once
// Every rule of the window's keyboard in one place: accelerators, Enter,
// Escape, Tab and arrow-key traversal, page cycling with Ctrl+Tab, where the
// focus goes when the page changes, and the focused button drawn as default.
//
// Qt's own mnemonics and default buttons behave differently (a mnemonic on a
// hidden page still fires, Enter clicks only default buttons, Tab follows the
// focus chain), so this filter takes those keys before Qt sees them.

#include <QObject>

class QKeyEvent;
class QTabWidget;
class QWidget;

namespace kelbrin {

class KeyboardRules : public QObject {
  Q_OBJECT

 public:
  // Watches `window` and every widget in it; `content` holds the controls.
  // The focus starts on the first tab stop when the window first activates.
  KeyboardRules(QWidget& window, QWidget& content);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* FocusedControl() const;
  bool HandleKey(const QKeyEvent& key);
  bool HandleCharacter(const QKeyEvent& key);

  void OfferToWindow(char32_t typed);
  bool Offer(QWidget& control, char32_t typed);
  bool OfferToChildren(QWidget& container, char32_t typed);

  void MoveTabFocus(bool forward);
  void MoveArrowFocus(bool forward);
  void CyclePage(bool forward);
  void ApplyPageChangeRule(QTabWidget& pages);

  QWidget& window_;
  QWidget& content_;
};

}  // namespace kelbrin
