#include "ReportError.h"

#include "ErrorBox.h"
#include "WideText.h"

namespace kelbrin {
namespace {

void Show(HWND owner, const ErrorBox& box) {
  MessageBoxW(owner, Widen(box.text).c_str(), Widen(box.caption).c_str(), MB_ICONERROR | MB_OK);
}

}  // namespace

void ReportError(HWND owner, const std::exception& error) {
  // A drag in progress would otherwise resume, half-finished, once the box closes.
  ReleaseCapture();
  Show(owner, ErrorBoxOf(error));
}

void RunReportingErrors(HWND owner, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(owner, error);
  }
}

void ReportStartupError(const std::exception& error) { Show(nullptr, StartupErrorBoxOf(error)); }

}  // namespace kelbrin
