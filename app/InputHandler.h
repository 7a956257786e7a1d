#pragma once
// The window's keyboard and mouse at the edge of Qt: each key press and each
// press of the left button becomes a plain key or click, the window a plain
// state, and the rules' answer Qt calls. The rules themselves (accelerators,
// Enter, Escape, Tab and arrow-key traversal, Ctrl+Tab, the page-change rule,
// the focused button drawn as default, what a click on each kind of control
// does) are decided over the window description.
//
// Qt's own mnemonics and default buttons behave differently (a mnemonic on a
// hidden page still fires, Enter clicks only default buttons, Tab follows the
// focus chain), so this filter takes those keys before Qt sees them. It also
// takes the clicks on the tab strip, so that the page shown is the rules', and
// passes the tab strip's wheel on to the content. Space on a button goes on to
// the button, which carries out its press itself.

#include <QObject>

#include <optional>
#include <string_view>
#include <vector>

#include "Keyboard.h"
#include "Mouse.h"
#include "NativeControls.h"

class QKeyEvent;
class QMouseEvent;
class QTabWidget;
class QWidget;

namespace kelbrin {

class InputHandler : public QObject {
  Q_OBJECT

 public:
  // Watches `window` and every widget in it; `controls` are its described
  // controls. The focus starts on the first tab stop when the window first
  // activates.
  InputHandler(QWidget& window, const NativeControls& controls);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormState State();
  std::string_view ActivePage() const;
  QTabWidget& PageControlOf(std::string_view page) const;
  std::optional<Click> ClickOn(const QObject* watched, const QMouseEvent& event) const;

  bool Carry(const KeyAnswer& answer);
  bool Carry(const ClickAnswer& answer);
  void EndPressesBySpace();
  void FocusByKeyboard(std::string_view control);
  void ApplyPageChangeRule();

  QWidget& window_;
  // A copy: the window's widgets go before this filter does, and their focus
  // moves while they go.
  const NativeControls controls_;
  // The storage behind the state's list of unavailable controls.
  std::vector<std::string_view> unavailable_;
};

}  // namespace kelbrin
