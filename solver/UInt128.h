#pragma once
// An unsigned 128-bit integer made of two 64-bit words, for the software
// Extended80 where the compiler has no unsigned __int128 (every 32-bit target).
// It offers what that arithmetic uses, with the built-in type's meaning:
// everything wraps modulo 2^128, shifts take a count from 0 to 127, and division
// takes a 64-bit divisor only.

#include <compare>
#include <cstdint>

namespace kelbrin {

class UInt128 {
 public:
  constexpr UInt128() = default;
  // Implicit, so that a 64-bit word or a bool widens as it does into the built-in type.
  constexpr UInt128(uint64_t low) : low_(low) {}
  constexpr UInt128(uint64_t high, uint64_t low) : high_(high), low_(low) {}

  explicit constexpr operator uint64_t() const { return low_; }
  constexpr uint64_t High() const { return high_; }

  // high_ is declared first, so the member-wise order is the numeric one.
  friend constexpr auto operator<=>(const UInt128&, const UInt128&) = default;

  friend constexpr UInt128 operator|(UInt128 a, UInt128 b) { return {a.high_ | b.high_, a.low_ | b.low_}; }
  friend constexpr UInt128 operator&(UInt128 a, UInt128 b) { return {a.high_ & b.high_, a.low_ & b.low_}; }

  friend constexpr UInt128 operator+(UInt128 a, UInt128 b) {
    const uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_), low};
  }
  friend constexpr UInt128 operator-(UInt128 a, UInt128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_), a.low_ - b.low_};
  }
  UInt128& operator-=(UInt128 b) { return *this = *this - b; }

  friend constexpr UInt128 operator<<(UInt128 a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {a.low_ << (n - 64), 0};
    return {(a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n};
  }
  friend constexpr UInt128 operator>>(UInt128 a, int n) {
    if (n == 0) return a;
    if (n >= 64) return {0, a.high_ >> (n - 64)};
    return {a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n))};
  }
  UInt128& operator<<=(int n) { return *this = *this << n; }

  friend constexpr UInt128 operator*(UInt128 a, UInt128 b) {
    const UInt128 low = Product(a.low_, b.low_);
    return {low.high_ + a.high_ * b.low_ + a.low_ * b.high_, low.low_};
  }

  friend constexpr UInt128 operator/(UInt128 a, uint64_t divisor) {
    uint64_t remainder = 0;
    return Divide(a, divisor, remainder);
  }
  friend constexpr UInt128 operator%(UInt128 a, uint64_t divisor) {
    uint64_t remainder = 0;
    Divide(a, divisor, remainder);
    return remainder;
  }

 private:
  // The full product of two 64-bit words, from their 32-bit halves.
  static constexpr UInt128 Product(uint64_t a, uint64_t b) {
    const uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const uint64_t low = a0 * b0, middle1 = a1 * b0, middle2 = a0 * b1, high = a1 * b1;
    // Each term below is under 2^34, so the sum cannot wrap.
    const uint64_t carry = (low >> 32) + (middle1 & 0xFFFFFFFF) + (middle2 & 0xFFFFFFFF);
    return {high + (middle1 >> 32) + (middle2 >> 32) + (carry >> 32), (carry << 32) | (low & 0xFFFFFFFF)};
  }

  // Long division one bit at a time: the remainder stays below the divisor,
  // and its bit shifted out of 64 bits is kept in `overflow`.
  static constexpr UInt128 Divide(UInt128 a, uint64_t divisor, uint64_t& remainder) {
    UInt128 quotient;
    remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
      const bool overflow = (remainder >> 63) != 0;
      remainder = (remainder << 1) | static_cast<uint64_t>((a >> bit).low_ & 1);
      if (overflow || remainder >= divisor) {
        remainder -= divisor;
        quotient = quotient | (UInt128{1} << bit);
      }
    }
    return quotient;
  }

  uint64_t high_ = 0;
  uint64_t low_ = 0;
};

}  // namespace kelbrin
