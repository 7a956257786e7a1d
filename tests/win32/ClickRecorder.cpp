/*
 * Subclasses the main window for the recorder's lifetime: Record runs ahead of the form's own
 * window procedure, notes clicks on the described buttons and passes other messages on.
 */
#include "ClickRecorder.h"

#include <commctrl.h>

namespace kelbrin::win32_test {

ClickRecorder::ClickRecorder(TForm1& form) : form_(form) {
  SetWindowSubclass(form_.Handle(), Record, 0, reinterpret_cast<DWORD_PTR>(this));
}

ClickRecorder::~ClickRecorder() {
  if (form_.Handle() != nullptr) RemoveWindowSubclass(form_.Handle(), Record, 0);
}

LRESULT CALLBACK ClickRecorder::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
  auto& recorder = *reinterpret_cast<ClickRecorder*>(self);
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    for (const FormControl& control : kFormControls) {
      if (control.kind == ControlClass::Button &&
          recorder.form_.Control(control.name) == reinterpret_cast<HWND>(lParam)) {
        // Returning without DefSubclassProc is what keeps the click from the form; a WM_COMMAND
        // that matches no described button still goes through.
        recorder.clicks_.push_back(control.name);
        return 0;
      }
    }
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace kelbrin::win32_test
