#pragma once
// Notes each time the main window's window menu opens, and closes it again as
// a user would, so that its modal loop gives the test back its thread.

#include <windows.h>

#include "Unit1.h"

namespace kelbrin::win32_test {

class WindowMenuWatch {
 public:
  explicit WindowMenuWatch(TForm1& form);
  ~WindowMenuWatch();
  WindowMenuWatch(const WindowMenuWatch&) = delete;
  WindowMenuWatch& operator=(const WindowMenuWatch&) = delete;

  int opened() const { return opened_; }

 private:
  static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);

  TForm1& form_;
  int opened_ = 0;
};

}  // namespace kelbrin::win32_test
