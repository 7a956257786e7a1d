#pragma once
// Records the clicks that reach the main window, by button name, and keeps
// them from running: a recorded "&Kilép" does not close the window, a
// recorded "&Megold" solves nothing.

#include <windows.h>

#include <string_view>
#include <vector>

#include "Unit1.h"

namespace kelbrin::win32_test {

class ClickRecorder {
 public:
  explicit ClickRecorder(TForm1& form);
  ~ClickRecorder();
  ClickRecorder(const ClickRecorder&) = delete;
  ClickRecorder& operator=(const ClickRecorder&) = delete;

  const std::vector<std::string_view>& clicks() const { return clicks_; }

 private:
  static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);

  TForm1& form_;
  std::vector<std::string_view> clicks_;
};

}  // namespace kelbrin::win32_test
