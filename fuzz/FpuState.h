#pragma once
// The caller's side of the x87 environment, read and set directly with the
// x87's own instructions so that the fuzz targets never trust the FpuGuard
// they are checking.

#include <cstdint>

namespace kelbrin::fuzz {

struct FpuState {
  uint16_t control;
  uint16_t flags;  // the status word's IE DE ZE OE UE PE SF ES bits

  friend bool operator==(const FpuState&, const FpuState&) = default;
};

inline FpuState ReadFpuState() {
  uint16_t control, status;
  asm volatile("fnstcw %0" : "=m"(control) : : "memory");
  asm volatile("fnstsw %0" : "=am"(status) : : "memory");
  return {control, static_cast<uint16_t>(status & 0x00FF)};
}

// Loads `control` and raises `flags` (exception bits only) in one fldenv.
inline void LoadFpuState(uint16_t control, uint16_t flags) {
  struct {
    uint16_t control, pad0, status, pad1, rest[10];
  } env;
  asm volatile("fnstenv %0" : "=m"(env) : : "memory");
  env.control = control;
  env.status = static_cast<uint16_t>((env.status & ~0x00FF) | (flags & 0x007F));
  asm volatile("fldenv %0" : : "m"(env) : "memory");
}

// A caller environment chosen by two input bytes: any precision and rounding,
// stale exception flags, or (only when no flag is raised, so that nothing is
// pending) unmasked invalid-operation, division-by-zero and overflow faults,
// which turn any flag a conversion leaves behind into a trap.
inline void LoadCallerState(uint8_t controlByte, uint8_t flagByte) {
  static constexpr uint16_t kPrecisions[] = {0x0000, 0x0200, 0x0300, 0x0300};
  uint16_t control = static_cast<uint16_t>(0x007F | kPrecisions[controlByte & 3] | ((controlByte >> 2) & 3) << 10);
  uint16_t flags = flagByte & 0x7F;
  if (controlByte & 0x10) {
    flags = 0;
    if (controlByte & 0x20) control &= ~0x0001;  // IM
    if (controlByte & 0x40) control &= ~0x0004;  // ZM
    if (controlByte & 0x80) control &= ~0x0008;  // OM
  }
  LoadFpuState(control, flags);
}

}  // namespace kelbrin::fuzz
