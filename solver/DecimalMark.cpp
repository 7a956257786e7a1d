#include "DecimalMark.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <cstring>
#include <iterator>

namespace kelbrin {
namespace {

// Bytes in the UTF-8 sequence that `lead` starts, 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsWellFormedCharacter(std::string_view s) {
  const int length = SequenceLength(static_cast<unsigned char>(s[0]));
  if (length == 0 || static_cast<size_t>(length) != s.size()) return false;
  char32_t code = length == 1 ? static_cast<unsigned char>(s[0])
                              : static_cast<unsigned char>(s[0]) & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(s[i]);
    if ((byte & 0xC0) != 0x80) return false;
    code = (code << 6) | (byte & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return code >= kSmallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

std::optional<DecimalMark> DecimalMark::FromUtf8(std::string_view utf8) {
  if (utf8.empty() || !IsWellFormedCharacter(utf8)) return std::nullopt;
  DecimalMark mark;
  std::memcpy(mark.bytes_, utf8.data(), utf8.size());
  mark.size_ = static_cast<uint8_t>(utf8.size());
  return mark;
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
