#pragma once
// Extended80 on the x87: g++'s `long double` is the 80-bit format itself, so each
// operator is one x87 instruction. Faults are masked; the core checks results.

#include <cstdint>
#include <limits>

#include "Extended80Format.h"

namespace kelbrin {

static_assert(std::numeric_limits<long double>::is_iec559 && std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381,
              "long double must be the x87 80-bit extended format");

class X87Extended80 {
 public:
  constexpr X87Extended80() = default;

  static constexpr X87Extended80 FromBits(uint16_t signExponent, uint64_t significand) {
    return X87Extended80(ToLongDouble({signExponent, significand}));
  }
  constexpr Extended80Bits Bits() const { return BitsOfLongDouble(value_); }

  // Exact below 2^64; otherwise rounded once, to nearest-even.
  static X87Extended80 FromUint64(uint64_t n) { return X87Extended80(static_cast<long double>(n)); }

  friend X87Extended80 operator+(X87Extended80 a, X87Extended80 b) { return Settled(a.value_ + b.value_); }
  friend X87Extended80 operator-(X87Extended80 a, X87Extended80 b) { return Settled(a.value_ - b.value_); }
  friend X87Extended80 operator*(X87Extended80 a, X87Extended80 b) { return Settled(a.value_ * b.value_); }
  friend X87Extended80 operator/(X87Extended80 a, X87Extended80 b) { return Settled(a.value_ / b.value_); }
  friend X87Extended80 operator-(X87Extended80 a) { return X87Extended80(-a.value_); }
  friend X87Extended80 SquareRoot(X87Extended80 a) { return Settled(__builtin_sqrtl(a.value_)); }

  friend X87Extended80 RoundToIntegral(X87Extended80 a) { return Settled(__builtin_rintl(a.value_)); }
  // `a` is integral and inside [-2^63, 2^63).
  friend int64_t ToInt64(X87Extended80 a) { return static_cast<int64_t>(a.value_); }

  friend bool Less(X87Extended80 a, X87Extended80 b) { return a.value_ < b.value_; }
  friend bool Equal(X87Extended80 a, X87Extended80 b) { return a.value_ == b.value_; }

 private:
  constexpr explicit X87Extended80(long double v) : value_(v) {}

  // Pins a result in an x87 register so that the compiler cannot move the
  // instruction that made it past a later read or reset of the status flags.
  static X87Extended80 Settled(long double v) {
    asm volatile("" : "+t"(v));
    return X87Extended80(v);
  }

  long double value_ = 0.0L;
};

// Holds the calculation's arithmetic environment: precision control 64 bits,
// round to nearest-even, every fault masked (the core checks results instead).
// On exit the caller's control word and status flags come back unchanged.
class X87FpuGuard {
 public:
  X87FpuGuard() {
    asm volatile("fnstcw %0" : "=m"(savedControl_));
    asm volatile("fnstsw %0" : "=am"(savedStatus_));
    if (savedControl_ != kCalculationControl) LoadControl(kCalculationControl);
  }
  ~X87FpuGuard() {
    uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    if ((status ^ savedStatus_) & kExceptionFlags) RestoreFlags();
    if (savedControl_ != kCalculationControl) LoadControl(savedControl_);
  }
  X87FpuGuard(const X87FpuGuard&) = delete;
  X87FpuGuard& operator=(const X87FpuGuard&) = delete;

 private:
  static constexpr uint16_t kCalculationControl = 0x037F;  // 64-bit, nearest, all masked
  static constexpr uint16_t kExceptionFlags = 0x00FF;      // IE DE ZE OE UE PE SF ES

  static void LoadControl(uint16_t control) { asm volatile("fldcw %0" : : "m"(control) : "memory"); }

  void RestoreFlags() {
    if ((savedStatus_ & kExceptionFlags) == 0) {
      asm volatile("fnclex" : : : "memory");
      return;
    }
    struct {
      uint16_t control, pad0, status, pad1, rest[10];
    } env;
    asm volatile("fnstenv %0" : "=m"(env) : : "memory");
    env.status = static_cast<uint16_t>((env.status & ~kExceptionFlags) | (savedStatus_ & kExceptionFlags));
    asm volatile("fldenv %0" : : "m"(env) : "memory");
  }

  uint16_t savedControl_;
  uint16_t savedStatus_;
};

}  // namespace kelbrin
