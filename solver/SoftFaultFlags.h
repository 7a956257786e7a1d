#pragma once
// The fault flags the software Extended80 raises, in the bit positions of the
// x87 status word. They stick until cleared, per thread, as the x87's do; only
// the software backend and the tests that hold it to the x87 look at them.

#include <cstdint>

namespace kelbrin {

inline constexpr uint16_t kInvalidFlag = 0x01;
inline constexpr uint16_t kDivisionByZeroFlag = 0x04;
inline constexpr uint16_t kOverflowFlag = 0x08;

uint16_t SoftFaultFlags();
void SetSoftFaultFlags(uint16_t flags);

}  // namespace kelbrin
