#pragma once
// The scaffolding the Windows window's tests share: a main window shown and
// made the foreground window, and its thread's messages handled through the
// program's own loop step, each wait with a deadline.

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "Application.h"
#include "DecimalMark.h"
#include "Unit1.h"

namespace kelbrin::win32_test {

using namespace std::chrono_literals;

// Handles the thread's messages as the program's loop does until `done` holds;
// false when `deadline` passes first.
bool PumpUntil(TForm1& form, const std::function<bool()>& done, std::chrono::milliseconds deadline = 5s);
// Handles messages until none has come for a while: what a key sent with
// SendInput set off has then run its course.
void PumpUntilQuiet(TForm1& form);
// Handles messages until the loop's quit request; its exit code, or nothing
// when `deadline` passes first.
std::optional<WPARAM> PumpUntilQuit(TForm1& form, std::chrono::milliseconds deadline = 5s);
// Handles messages as they come for `duration`.
void PumpFor(TForm1& form, std::chrono::milliseconds duration);

// The application window and the main window it owns, shown as the program
// shows them: normally, unless a test asks for another show command.
class ShownForm {
 public:
  explicit ShownForm(DecimalMark decimalMark = {}, int showCommand = SW_SHOWNORMAL);
  ~ShownForm();
  ShownForm(const ShownForm&) = delete;
  ShownForm& operator=(const ShownForm&) = delete;

  // Whether the window became the foreground window with the focus in it,
  // which keys sent with SendInput need.
  bool IsForeground() const;

  TForm1& form() { return form_; }
  Application& application() { return application_; }
  TForm1* operator->() { return &form_; }

  // The described control that has the focus; empty when none has.
  std::string_view FocusedControl() const { return form_.Input().State().focused; }

  // How a case of a shared table starts: the window's own texts with `texts`
  // changed, `page` shown and `focus` focused the way a program does it, with
  // nothing selected. False, with a test failure, when that focus did not take.
  bool StartAt(std::span<const std::pair<std::string_view, std::string_view>> texts, std::string_view page,
               std::string_view focus);
  // Expects `page` shown, and no other page, and the focus on `focus`.
  void ExpectShown(std::string_view page, std::string_view focus);

 private:
  // The window classes, registered once for the whole test program.
  struct Registration {
    Registration();
  } registration_;
  // Before the main window, so destroyed after it.
  Application application_;
  TForm1 form_;
};

}  // namespace kelbrin::win32_test
