#include "ReportError.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ApplicationTitle.h"
#include "CalcError.h"
#include "WideText.h"

namespace kelbrin {
namespace {

// Whether `text` holds a character that sets the direction of what follows
// it: a right-to-left letter, an embedding, an override or an isolate.
bool TurnsDirection(std::wstring_view text) {
  if (text.empty()) return false;
  for (const wchar_t c : text) {
    if ((c >= L'\u202A' && c <= L'\u202E') || (c >= L'\u2066' && c <= L'\u2069')) return true;
  }
  std::vector<WORD> types(text.size());
  GetStringTypeW(CT_CTYPE2, text.data(), static_cast<int>(text.size()), types.data());
  return std::ranges::find(types, C2_RIGHTTOLEFT) != types.end();
}

// A quoted text could turn the whole message around: a right-to-left letter
// first flips the box, an override reverses every word after it. Such a quote
// is set apart in an isolate of its own (FSI ... PDI), which ends whatever it
// opened. A quoted text may hold a NUL byte, at which what() stops.
std::wstring BoxText(const std::exception& error) {
  const auto* calcError = dynamic_cast<const CalcError*>(&error);
  if (calcError == nullptr) return Widen(ErrorBoxText(error.what()));
  const std::string& quote = calcError->quotedText();
  if (!TurnsDirection(Widen(quote))) return Widen(ErrorBoxText(calcError->message()));
  return Widen(ErrorBoxText(calcError->MessageQuoting("\u2068" + quote + "\u2069")));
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
