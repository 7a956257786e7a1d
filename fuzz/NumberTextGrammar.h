#pragma once
// The shape every FormatNumberText text must have, checked character by
// character: "0", "INF", "-INF", "NAN", or an optional "-", 1 to 15 significant
// digits with at most one mark and no trailing zero behind it, then an exponent
// "E", an optional "-" and digits without a leading zero. Fixed notation holds
// magnitudes from 0.0001 up to 1E15; scientific notation everything else.
// The mark must be one that IsRefusedDecimalMark lets through, or the text
// could be ambiguous.

#include <string>
#include <string_view>

namespace kelbrin::fuzz {

inline bool FitsNumberTextGrammar(std::string_view text, std::string_view mark) {
  if (text == "0" || text == "INF" || text == "-INF" || text == "NAN") return true;
  size_t i = 0;
  const auto digitRun = [&] {
    const size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return text.substr(from, i - from);
  };
  if (text.starts_with('-')) ++i;
  const std::string_view integer = digitRun();
  std::string_view fraction;
  if (text.substr(i).starts_with(mark)) {
    i += mark.size();
    fraction = digitRun();
    if (fraction.empty() || fraction.back() == '0') return false;
  }
  const bool scientific = i < text.size() && text[i] == 'E';
  int exponent = 0;
  if (scientific) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    const std::string_view digits = digitRun();
    if (digits.empty() || digits.size() > 4 || digits.front() == '0') return false;
    for (char c : digits) exponent = exponent * 10 + (c - '0');
    if (negative) exponent = -exponent;
  }
  if (i != text.size() || integer.empty()) return false;

  // The digits without the mark, leading and trailing zeros dropped.
  std::string digits(integer);
  digits += fraction;
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return false;
  const size_t count = digits.find_last_not_of('0') - first + 1;
  if (count > 15) return false;

  if (scientific) return integer.size() == 1 && integer != "0" && (exponent >= 15 || exponent <= -5);
  if (integer.size() > 15) return false;
  if (integer.size() > 1 && integer.front() == '0') return false;
  // 0.000d… is the smallest fixed form: at most three zeros behind the mark.
  return integer != "0" || fraction.find_first_not_of('0') <= 3;
}

}  // namespace kelbrin::fuzz
