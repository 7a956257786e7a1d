// Every entry of the power tables must be the Extended80 nearest to its power of
// ten. Checked here with an independent exact computation on big integers.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PowersOfTen.h"
#include "TestValues.h"

namespace kelbrin {
namespace {

// A natural number as little-endian 32-bit words.
class BigNatural {
 public:
  explicit BigNatural(uint32_t n) : words_{n} {}

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& word : words_) {
      // Cannot overflow: the largest word times the largest factor plus the largest carry is still
      // below 2^64.
      const uint64_t product = uint64_t{word} * factor + carry;
      word = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) words_.push_back(static_cast<uint32_t>(carry));
  }
  // Needs a non-zero top word, as __builtin_clz is undefined for zero. Starting at 1 and
  // multiplying by 10 keeps it so.
  int BitLength() const { return 32 * static_cast<int>(words_.size() - 1) + (32 - __builtin_clz(words_.back())); }
  // Negative positions read as 0, which pads numbers shorter than 64 bits.
  bool Bit(int i) const { return i >= 0 && ((words_[static_cast<size_t>(i / 32)] >> (i % 32)) & 1) != 0; }
  bool AnyBitBelow(int i) const {
    for (int b = 0; b < i; ++b)
      if (Bit(b)) return true;
    return false;
  }

 private:
  std::vector<uint32_t> words_;
};

Extended80 NearestExtended80(const BigNatural& n) {
  const int length = n.BitLength();
  uint64_t top = 0;
  for (int i = 0; i < 64; ++i) top = (top << 1) | (n.Bit(length - 1 - i) ? 1 : 0);
  const int roundBit = length - 65;
  int exponent = length - 1;
  // Rounds to nearest, ties to even. If all 64 bits were ones, the increment wraps to 0 and the
  // value becomes the next power of two.
  if (n.Bit(roundBit) && (n.AnyBitBelow(roundBit) || (top & 1))) {
    if (++top == 0) {
      top = kIntegerBit;
      ++exponent;
    }
  }
  return Extended80::FromBits(static_cast<uint16_t>(kExponentBias + exponent), top);
}

Extended80 NearestPowerOfTen(int k) {
  BigNatural n(1);
  for (int i = 0; i < k; ++i) n.MultiplyBy(10);
  return NearestExtended80(n);
}

TEST(PowersOfTenTest, EveryEntryIsTheNearestValue) {
  // The tables hold 10^0 to 10^31, then steps of 32 up to 10^480, then steps of 512 up to 10^4608.
  // The last two have no entry for 10^0, hence the index k - 1.
  for (int k = 0; k < 32; ++k) EXPECT_EQ(kPowersA[k], NearestPowerOfTen(k)) << "A[" << k << "]";
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(kPowersB[k - 1], NearestPowerOfTen(32 * k)) << "B[" << k << "]";
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(kPowersC[k - 1], NearestPowerOfTen(512 * k)) << "C[" << k << "]";
}

}  // namespace
}  // namespace kelbrin
