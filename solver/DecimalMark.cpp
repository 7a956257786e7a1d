#include "DecimalMark.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <cstring>
#include <iterator>

#include "Utf8.h"

namespace kelbrin {
namespace {

// The code point when `s`, not empty, is exactly one well-formed UTF-8 character.
std::optional<char32_t> DecodeCharacter(std::string_view s) {
  const Utf8Sequence first = LeadingUtf8Sequence(s);
  if (first.size != s.size()) return std::nullopt;
  return first.codePoint;
}

bool TakesPartInNumberText(char32_t c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e';
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Unicode's space, line and paragraph separators.
bool IsBlank(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::optional<DecimalMark> DecimalMark::FromUtf8(std::string_view utf8) {
  if (utf8.empty() || !DecodeCharacter(utf8)) return std::nullopt;
  DecimalMark mark;
  std::memcpy(mark.bytes_, utf8.data(), utf8.size());
  mark.size_ = static_cast<uint8_t>(utf8.size());
  return mark;
}

char32_t DecimalMark::CodePoint() const { return *DecodeCharacter(Utf8()); }

MarkRefusal RefusalOf(DecimalMark mark) {
  const char32_t c = mark.CodePoint();
  if (TakesPartInNumberText(c)) return MarkRefusal::PartOfNumberText;
  if (IsControl(c) || IsBlank(c)) return MarkRefusal::Invisible;
  return MarkRefusal::None;
}

#ifdef _WIN32

// Windows keeps the separator in the user's regional settings as UTF-16 text.
// A setting too long for the buffer makes the query fail, which gives "." as
// any other separator of more than one character does.
DecimalMark UserLocaleDecimalMark() {
  wchar_t wide[8];
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, std::size(wide));
  if (length <= 1) return DecimalMark();
  char utf8[4 * std::size(wide)];
  const int size =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, length - 1, utf8, sizeof utf8, nullptr, nullptr);
  if (size <= 0) return DecimalMark();
  return DecimalMark::FromUtf8({utf8, static_cast<size_t>(size)}).value_or(DecimalMark());
}

#elif defined(__EMSCRIPTEN__)

// A browser, and node, give the user's language to Intl and have no C locales:
// the mark is the one its number format writes in 1.5. Longer than the buffer
// or than one character, it gives "." as any other unfit separator does.
// EM_JS bodies are JavaScript, which the C++ formatter would take apart.
// clang-format off
EM_JS(int, WriteIntlDecimalMark, (char* buffer, int size), {
  const part = new Intl.NumberFormat().formatToParts(1.5).find(p => p.type === "decimal");
  if (!part || lengthBytesUTF8(part.value) >= size) return 0;
  return stringToUTF8(part.value, buffer, size);
});
// clang-format on

DecimalMark UserLocaleDecimalMark() {
  char utf8[16];
  const int size = WriteIntlDecimalMark(utf8, sizeof utf8);
  return DecimalMark::FromUtf8({utf8, static_cast<size_t>(size)}).value_or(DecimalMark());
}

#else

DecimalMark UserLocaleDecimalMark() {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return DecimalMark();
  const std::optional<DecimalMark> mark = DecimalMark::FromUtf8(nl_langinfo_l(RADIXCHAR, locale));
  freelocale(locale);
  return mark.value_or(DecimalMark());
}

#endif

}  // namespace kelbrin
