#include "ErrorBox.h"

#include <algorithm>

#include "ApplicationTitle.h"
#include "CalcError.h"
#include "Utf8.h"

namespace kelbrin {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// The blocks of the right-to-left scripts, whose letters (and unassigned code
// points) are strong right-to-left; the right-to-left mark; the embeddings,
// overrides and their end, and the isolates. Their digits and marks are not
// strong, but setting those apart as well does no harm.
constexpr CodeRange kDirectionTurners[] = {
    {0x0590, 0x08FF}, {0x200F, 0x200F}, {0x202A, 0x202E},   {0x2066, 0x2069},   {0xFB1D, 0xFDCF},
    {0xFDF0, 0xFDFF}, {0xFE70, 0xFEFE}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};

bool IsDirectionTurner(char32_t c) {
  return std::any_of(std::begin(kDirectionTurners), std::end(kDirectionTurners),
                     [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

// First Strong Isolate ... Pop Directional Isolate: the quote reads in its own
// direction, and whatever it opened ends with it.
std::string Isolated(std::string_view text) { return "\u2068" + std::string(text) + "\u2069"; }

// A native box takes its text as a C string and would end it at a NUL.
std::string ShowingNul(std::string_view text) {
  std::string shown;
  for (const char c : text) shown += c == '\0' ? std::string_view("\u2400") : std::string_view(&c, 1);
  return shown;
}

// A quoted text may hold a NUL byte, at which what() stops; message() does not.
std::string BoxText(const std::exception& error) {
  const auto* calcError = dynamic_cast<const CalcError*>(&error);
  if (calcError == nullptr) return ShowingNul(ErrorBoxText(error.what()));
  const std::string& quote = calcError->quotedText();
  const std::string message = TurnsDirection(quote) ? calcError->MessageQuoting(Isolated(quote)) : calcError->message();
  return ShowingNul(ErrorBoxText(message));
}

}  // namespace

ErrorBox ErrorBoxOf(const std::exception& error) { return {kApplicationTitle, BoxText(error)}; }

ErrorBox StartupErrorBoxOf(const std::exception& error) { return {kStartupErrorCaption, BoxText(error)}; }

std::string StartupFailureLine(std::string_view text) {
  return "kelbrin: start-up failed: " + std::string(text) + "\n";
}

bool TurnsDirection(std::string_view utf8) {
  const std::u32string decoded = DecodeUtf8(utf8);
  return std::any_of(decoded.begin(), decoded.end(), IsDirectionTurner);
}

}  // namespace kelbrin
