#pragma once
// Owners for the handles the window holds, each freeing its handle once.

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kelbrin {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
// A font, brush or bitmap this program created.
template <typename Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using UniqueFont = UniqueGdiObject<HFONT>;

struct WindowDeleter {
  void operator()(HWND window) const { DestroyWindow(window); }
};
// A top-level window: destroying it destroys its children with it.
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

// A window's device context, with `font` selected into it while it is held.
class WindowDc {
 public:
  WindowDc(HWND window, HFONT font) : window_(window), dc_(GetDC(window)), previous_(SelectObject(dc_, font)) {}
  ~WindowDc() {
    SelectObject(dc_, previous_);
    ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace kelbrin
