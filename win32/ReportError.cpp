#include "ReportError.h"

#include "ApplicationTitle.h"
#include "CalcError.h"
#include "WideText.h"

namespace kelbrin {
namespace {

// A quoted text may hold a NUL byte, at which what() stops.
std::wstring BoxText(const std::exception& error) {
  const auto* calcError = dynamic_cast<const CalcError*>(&error);
  return Widen(ErrorBoxText(calcError != nullptr ? std::string_view(calcError->message()) : error.what()));
}

}  // namespace

void ReportError(HWND owner, const std::exception& error) {
  // A drag in progress would otherwise resume, half-finished, once the box closes.
  ReleaseCapture();
  const std::wstring text = BoxText(error);
  MessageBoxW(owner, text.c_str(), Widen(kApplicationTitle).c_str(), MB_ICONERROR | MB_OK);
}

void RunReportingErrors(HWND owner, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(owner, error);
  }
}

void ReportStartupError(const std::exception& error) {
  MessageBoxW(nullptr, BoxText(error).c_str(), L"Application Error", MB_ICONERROR | MB_OK);
}

}  // namespace kelbrin
