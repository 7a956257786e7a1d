#pragma once
// The decimal separator that ParseNumberText accepts and FormatNumberText writes:
// one character, held as its UTF-8 encoding.
//
// The core keeps no mark of its own and has no mutable global state at all (the
// software Extended80's fault flags are per thread, as the x87's status word
// is): every conversion and every solve operation is handed the mark by its
// caller. The window keeps the user's current mark and reads it again when the
// regional settings change; kelbrin-solve takes it from its options or the
// locale, once.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelbrin {

class DecimalMark {
 public:
  constexpr DecimalMark() = default;  // "."

  // The mark for `utf8` when it is exactly one well-formed UTF-8 character.
  static std::optional<DecimalMark> FromUtf8(std::string_view utf8);

  constexpr std::string_view Utf8() const { return {bytes_, size_}; }
  char32_t CodePoint() const;

  friend constexpr bool operator==(const DecimalMark& a, const DecimalMark& b) { return a.Utf8() == b.Utf8(); }

 private:
  char bytes_[4] = {'.', 0, 0, 0};
  uint8_t size_ = 1;
};

// Why a mark would make number texts unreadable, if it would: a digit, a sign
// or an exponent letter takes part in a number text and makes one ambiguous
// ("1E5" with "E" as the mark); a control or blank character would not show, or
// would split a text in two. The core reads and writes any mark; kelbrin-solve
// refuses these for --decimal-mark, and the fuzzers check the shape of a text
// only with a mark that is not refused.
enum class MarkRefusal { None, PartOfNumberText, Invisible };
MarkRefusal RefusalOf(DecimalMark mark);
inline bool IsRefusedDecimalMark(DecimalMark mark) { return RefusalOf(mark) != MarkRefusal::None; }

// The decimal point of the user's LC_NUMERIC locale (LC_ALL, LC_NUMERIC, LANG),
// read without touching the process locale; on Windows the decimal separator of
// the user's regional settings. "." when the locale cannot be loaded or its
// decimal point is not exactly one character.
DecimalMark UserLocaleDecimalMark();

}  // namespace kelbrin
