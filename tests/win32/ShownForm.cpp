/*
 * Runs the thread's messages through the program's loop step while a test waits, and sets up and
 * takes down the window it waits on. The waits share one pattern: handle what is queued, sleep
 * until new input comes or ten milliseconds pass, then look at the condition and the clock again.
 * The constructor and StartAt finish by waiting for quiet, so that a test begins with a settled
 * window.
 */
#include "ShownForm.h"

#include <gtest/gtest.h>

#include "MessageLoop.h"

namespace kelbrin::win32_test {
namespace {

// One pass over the messages waiting; true when there were any.
bool HandleWaiting(TForm1& form) {
  bool any = false;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    any = true;
    // A quit request is taken off the queue and dropped, though it still counts as a message. A
    // test that needs the request must wait with PumpUntilQuit, not run another wait first.
    if (message.message != WM_QUIT) ProcessMessage(form, message);
  }
  return any;
}

}  // namespace

bool PumpUntil(TForm1& form, const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  // The condition is tested before the clock, so one that already holds succeeds even with a
  // deadline of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    if (!HandleWaiting(form)) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void PumpFor(TForm1& form, std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    if (!HandleWaiting(form)) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

void PumpUntilQuiet(TForm1& form) {
  constexpr auto kQuiet = 150ms;
  const auto end = std::chrono::steady_clock::now() + 3s;
  auto lastMessage = std::chrono::steady_clock::now();
  // Each pass that handles messages restarts the quiet period: one at 100 ms moves its end from
  // 150 to 250 ms. The three second limit ends the wait for a window that keeps getting messages.
  while (std::chrono::steady_clock::now() < end && std::chrono::steady_clock::now() - lastMessage < kQuiet) {
    if (HandleWaiting(form)) {
      lastMessage = std::chrono::steady_clock::now();
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
}

std::optional<WPARAM> PumpUntilQuit(TForm1& form, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  MSG message;
  while (std::chrono::steady_clock::now() < end) {
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } else if (message.message == WM_QUIT) {
      return message.wParam;
    } else {
      ProcessMessage(form, message);
    }
  }
  return std::nullopt;
}

ShownForm::Registration::Registration() {
  static const bool registered = [] {
    Application::RegisterClass(GetModuleHandleW(nullptr));
    TForm1::RegisterClasses(GetModuleHandleW(nullptr));
    return true;
  }();
  static_cast<void>(registered);
}

ShownForm::ShownForm(DecimalMark decimalMark, int showCommand) : form_(decimalMark, application_.Handle()) {
  application_.SetMainWindow(form_.Handle());
  application_.ShowMainWindow(showCommand);
  // A window shown minimized and not activated does not become the foreground window, so waiting
  // for that would only use up the ten seconds.
  if (showCommand == SW_SHOWMINNOACTIVE) {
    PumpUntilQuiet(form_);
    return;
  }
  SetForegroundWindow(form_.Handle());
  PumpUntil(
      form_, [this] { return IsForeground(); }, 10s);
  PumpUntilQuiet(form_);
}

// Destroying the main window asks the loop to quit; the request is taken here,
// so that it cannot end the next test's error box early. The application
// window goes after it, as in the program.
ShownForm::~ShownForm() {
  if (form_.Handle() != nullptr) DestroyWindow(form_.Handle());
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

bool ShownForm::IsForeground() const {
  // IsChild is false for the window itself, so the focus has to be on a control inside it.
  return GetForegroundWindow() == form_.Handle() && IsChild(form_.Handle(), GetFocus());
}

bool ShownForm::StartAt(std::span<const std::pair<std::string_view, std::string_view>> texts, std::string_view page,
                        std::string_view focus) {
  for (const auto& [control, text] : texts) form_.Texts().SetText(control, text);
  form_.Input().ChangePage(page);
  SetFocus(form_.Control(focus));
  // Focused from the program, an edit box starts with nothing selected.
  SendMessageW(form_.Control(focus), EM_SETSEL, 0, 0);
  PumpUntilQuiet(form_);
  // The expectation records a failure without leaving the function; the returned value lets the
  // caller abandon the case.
  EXPECT_EQ(FocusedControl(), focus) << "the case's starting focus";
  return FocusedControl() == focus;
}

void ShownForm::ExpectShown(std::string_view page, std::string_view focus) {
  EXPECT_EQ(form_.Input().ActivePage(), page);
  EXPECT_EQ(FocusedControl(), focus);
  for (const FormControl& shown : kFormControls) {
    if (shown.kind != ControlClass::TabSheet) continue;
    EXPECT_EQ(IsWindowVisible(form_.Control(shown.name)) != FALSE, shown.name == page)
        << shown.name << ": only the active page is shown";
  }
}

}  // namespace kelbrin::win32_test
