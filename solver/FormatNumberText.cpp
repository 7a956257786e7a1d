// Writing a number text: 18 significant digits in Extended80 arithmetic with the
// power tables, cut to 15 by rounding half up on the 16th, then laid out.

#include <array>
#include <cstring>

#include "NumberClass.h"
#include "NumberText.h"
#include "PowersOfTen.h"

namespace kelbrin {
namespace {

constexpr uint64_t kTenPow15 = 1'000'000'000'000'000;
constexpr uint64_t kTenPow17 = 100'000'000'000'000'000;
constexpr uint64_t kTenPow18 = 1'000'000'000'000'000'000;

// floor(e × log10 2) for |e| <= 16446: 1292913986 / 2^32 lies within 2^-33 of
// log10 2, and e × log10 2 never comes that close to an integer but at e = 0.
constexpr int FloorLog10Pow2(int e) { return static_cast<int>((int64_t{e} * 1292913986) >> 32); }

// The significant digits of a positive normal value as an integer of at most 15
// digits without trailing zeros, and N such that value ≈ 0.digits × 10^N.
struct Significant {
  uint64_t digits;
  int digitCount;
  int n;
};

// The nearest integer to 0 <= x < 2^62, ties to even. From 2^63 to 2^64 the
// spacing of Extended80 values is exactly 1, so the one rounding of x + 2^63 is
// the rounding to an integer, which then sits in the significand below its
// integer bit. One addition, where a round-to-integral and a conversion would
// reload the x87 control word twice.
uint64_t RoundedInteger(Extended80 x) { return (x + kTwoPow63).Bits().significand - kIntegerBit; }

// Rounds the magnitude to 18 significant digits, to nearest-even: the value
// scaled to [1e17, 1e18) by the power tables and rounded to an integer.
Significant EighteenDigits(Extended80 magnitude) {
  FpuGuard guard;
  const int binaryExponent = (magnitude.Bits().signExponent & kExponentFieldMax) - kExponentBias;
  // 2^e <= magnitude < 2^(e+1), so floor(log10 magnitude) is k or k + 1.
  int k = FloorLog10Pow2(binaryExponent);
  Extended80 scaled = ScaleByPowerOfTen(magnitude, 17 - k);
  if (!Less(scaled, kPowersA[18])) {
    ++k;
    scaled = ScaleByPowerOfTen(magnitude, 17 - k);
  }
  uint64_t digits = RoundedInteger(scaled);
  if (digits >= kTenPow18) {  // carry out of the first digit
    digits = kTenPow17;
    ++k;
  }
  return {digits, 18, k + 1};
}

// Cuts 18 digits to 15, half up on the 16th alone, and drops trailing zeros.
Significant FifteenDigits(Significant s) {
  uint64_t digits = s.digits / 1000 + (s.digits % 1000 >= 500 ? 1 : 0);
  int n = s.n;
  if (digits == kTenPow15) {
    digits = kTenPow15 / 10;
    ++n;
  }
  int count = 15;
  while (digits % 10 == 0) {
    digits /= 10;
    --count;
  }
  return {digits, count, n};
}

// "00" to "99", so that digits are written two per division.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the decimal digits of `digits`, exactly `count` of them.
char* PutDigits(char* out, uint64_t digits, int count) {
  int i = count;
  for (; i >= 2; i -= 2, digits /= 100) std::memcpy(out + i - 2, &kDigitPairs[2 * (digits % 100)], 2);
  if (i == 1) out[0] = static_cast<char>('0' + digits % 10);
  return out + count;
}

char* PutText(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* PutZeros(char* out, int count) {
  std::memset(out, '0', static_cast<size_t>(count));
  return out + count;
}

// Writes the digits of `s` as `head` leading digits, then the rest behind the mark.
char* PutSplit(char* out, const Significant& s, int head, DecimalMark mark) {
  uint64_t divisor = 1;
  for (int i = head; i < s.digitCount; ++i) divisor *= 10;
  out = PutDigits(out, s.digits / divisor, head);
  if (head < s.digitCount) out = PutDigits(PutText(out, mark.Utf8()), s.digits % divisor, s.digitCount - head);
  return out;
}

char* PutLayout(char* out, const Significant& s, DecimalMark mark) {
  if (s.n >= 1 && s.n <= 15) {
    if (s.digitCount <= s.n) return PutZeros(PutDigits(out, s.digits, s.digitCount), s.n - s.digitCount);
    return PutSplit(out, s, s.n, mark);
  }
  if (s.n >= -3 && s.n <= 0) {
    out = PutZeros(PutText(PutText(out, "0"), mark.Utf8()), -s.n);
    return PutDigits(out, s.digits, s.digitCount);
  }
  out = PutText(PutSplit(out, s, 1, mark), "E");
  int exponent = s.n - 1;
  if (exponent < 0) {
    out = PutText(out, "-");
    exponent = -exponent;
  }
  int width = 1;
  for (int rest = exponent / 10; rest != 0; rest /= 10) ++width;
  return PutDigits(out, static_cast<uint64_t>(exponent), width);
}

}  // namespace

size_t FormatNumberText(Extended80 value, DecimalMark mark, char* out) {
  char* const start = out;
  const bool negative = IsNegative(value);
  switch (Classify(value)) {
    case NumberClass::Zero:
    case NumberClass::Subnormal:
      return static_cast<size_t>(PutText(out, "0") - start);
    case NumberClass::Infinity:
      return static_cast<size_t>(PutText(out, negative ? "-INF" : "INF") - start);
    case NumberClass::NaN:
      return static_cast<size_t>(PutText(out, "NAN") - start);
    case NumberClass::Normal:
      break;
  }
  if (negative) out = PutText(out, "-");
  const Extended80Bits bits = value.Bits();
  const Extended80 magnitude =
      Extended80::FromBits(static_cast<uint16_t>(bits.signExponent & kExponentFieldMax), bits.significand);
  return static_cast<size_t>(PutLayout(out, FifteenDigits(EighteenDigits(magnitude)), mark) - start);
}

std::string FormatNumberText(Extended80 value, DecimalMark mark) {
  char buffer[kMaxNumberTextSize];
  return std::string(buffer, FormatNumberText(value, mark, buffer));
}

}  // namespace kelbrin
