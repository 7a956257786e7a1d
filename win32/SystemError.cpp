#include "SystemError.h"

#include <string_view>

#include "WideText.h"

namespace kelbrin {
namespace {

// The system's own words for `code`, in the user's language, without the
// line end and full stop it ends them with; empty when it has none.
std::string SystemWordsFor(DWORD code) {
  wchar_t* words = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::wstring_view text(words, length);
  while (!text.empty() &&
         (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.')) {
    text.remove_suffix(1);
  }
  std::string narrow = Narrow(text);
  LocalFree(words);
  return narrow;
}

}  // namespace

std::runtime_error SystemError(const std::string& failed, DWORD code) {
  // Some failures set no code (wine's CreateWindowEx without a display);
  // "error 0 (The operation completed successfully)" would mislead.
  if (code == ERROR_SUCCESS) return std::runtime_error(failed + ": the system gives no error code");
  const std::string words = SystemWordsFor(code);
  return std::runtime_error(failed + ": system error " + std::to_string(code) +
                            (words.empty() ? std::string() : " (" + words + ")"));
}

}  // namespace kelbrin
