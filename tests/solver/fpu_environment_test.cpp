// The arithmetic environment around the conversions and the solve operations:
// whatever they compute, the caller's x87 control word and status flags come
// back as they were.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "CalcError.h"
#include "NumberText.h"
#include "Puzzles.h"
#include "TestValues.h"
#include "TextHolder.h"

namespace kelbrin {
namespace {

#if defined(__x86_64__) || defined(__i386__)
// Tells the fixture whether the functions below touch a real x87. Elsewhere they are stubs that
// let the tests compile, and SetUp skips them at run time.
constexpr bool kHasX87 = true;

// The asm is volatile because it has no inputs: the compiler could otherwise reuse an earlier
// reading after the word had changed.
uint16_t ControlWord() {
  uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}
void SetControlWord(uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }
// The low six bits of the status word are the exception flags. The mask drops the rest, such as
// the condition codes and the stack top, which may differ harmlessly.
uint16_t ExceptionFlags() {
  uint16_t status;
  asm volatile("fnstsw %0" : "=am"(status));
  return status & 0x3F;
}
void ClearFlags() { asm volatile("fnclex"); }
// Raises the given flags the way an x87 instruction would leave them.
void RaiseFlags(uint16_t flags) {
  // The 28-byte protected-mode environment as fourteen 16-bit words. No instruction loads the
  // status word alone, so the whole environment is stored, changed and loaded again. fnstenv masks
  // the exceptions as it stores, but fldenv brings back the saved control word, so a word set
  // beforehand survives.
  struct {
    uint16_t control, pad0, status, pad1, rest[10];
  } env;
  asm volatile("fnstenv %0" : "=m"(env));
  env.status |= flags;
  asm volatile("fldenv %0" : : "m"(env));
}
#else
constexpr bool kHasX87 = false;
uint16_t ControlWord() { return 0; }
void SetControlWord(uint16_t) {}
uint16_t ExceptionFlags() { return 0; }
void ClearFlags() {}
void RaiseFlags(uint16_t) {}
#endif

constexpr uint16_t kDefaultControl = 0x037F;
constexpr uint16_t kDoublePrecisionRoundUp = 0x0A7F;  // 53-bit significand, round up
// Bit 4 is underflow and bit 5 is inexact: 0x10 + 0x20.
constexpr uint16_t kInexactAndUnderflow = 0x30;
// Computed before any test clears the flags.
const Extended80 kOneThird = ExactInteger(1) / ExactInteger(3);

class FpuEnvironmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHasX87) GTEST_SKIP() << "no x87 here";
    SetControlWord(kDefaultControl);
    ClearFlags();
  }
  // Undoes what a test set, so that later tests in this process do not compute with 53 bits or
  // rounding up.
  void TearDown() override {
    SetControlWord(kDefaultControl);
    ClearFlags();
  }
};

struct Conversion {
  const char* name;
  void (*run)();
};

class ConversionEnvironmentTest : public FpuEnvironmentTest, public ::testing::WithParamInterface<Conversion> {};

// Catches flags that leak out: an inexact result sets the inexact flag unless the code under test
// restores the status.
TEST_P(ConversionEnvironmentTest, LeavesClearFlagsClear) {
  GetParam().run();
  EXPECT_EQ(ExceptionFlags(), 0);
  EXPECT_EQ(ControlWord(), kDefaultControl);
}

// The counterpart of the test above: code that merely cleared the flags or loaded a default
// control word would pass there and fail here.
TEST_P(ConversionEnvironmentTest, LeavesRaisedFlagsAndAnotherControlWordAsTheyWere) {
  SetControlWord(kDoublePrecisionRoundUp);
  RaiseFlags(kInexactAndUnderflow);
  GetParam().run();
  EXPECT_EQ(ExceptionFlags(), kInexactAndUnderflow);
  EXPECT_EQ(ControlWord(), kDoublePrecisionRoundUp);
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, ConversionEnvironmentTest,
    ::testing::Values(Conversion{"InexactParse", [] { ParseNumberText("3.81971863420549", DecimalMark()); }},
                      Conversion{"OverflowingParse", [] { TryParseNumberText("1e4999", DecimalMark()); }},
                      Conversion{"UnderflowingParse", [] { ParseNumberText("1e-4999", DecimalMark()); }},
                      Conversion{"Format", [] { FormatNumberText(kOneThird, DecimalMark()); }},
                      Conversion{"Round", [] { RoundNumber(testing::Decimal("2.5")); }},
                      Conversion{"FailingSolve",
                                 [] {
                                   // The error leaves by exception, so the restoring has to happen
                                   // on that path too. EXPECT_THROW catches it here, before the
                                   // flags are compared.
                                   TextHolder holder(kCheeseInputs);
                                   holder.SetText("Edit2", "0");
                                   EXPECT_THROW(SolveCheese(holder, DecimalMark()), CalcError);
                                 }},
                      Conversion{"OverflowingSolve",
                                 [] {
                                   TextHolder holder(kShellsInputs);
                                   holder.SetText("Edit14", "1e4932");
                                   EXPECT_THROW(SolveShells(holder, DecimalMark()), CalcError);
                                 }},
                      Conversion{"Solve",
                                 [] {
                                   TextHolder holder(kReservoirInputs);
                                   SolveReservoir(holder, DecimalMark());
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FpuEnvironmentTest, ComputesInExtendedPrecisionWhateverTheCallersPrecision) {
  // Computed under the default control word as the reference; the same text is then parsed with
  // 53-bit precision and upward rounding in force, and must give identical bits.
  const Extended80 expected = ParseNumberText("3.90765682808141E-26", DecimalMark());
  SetControlWord(kDoublePrecisionRoundUp);
  EXPECT_EQ(ParseNumberText("3.90765682808141E-26", DecimalMark()), expected);
  TextHolder holder(kCheeseInputs);
  SolveCheese(holder, DecimalMark());
  // Put back before the comparison so that the test's own code runs in the normal environment.
  SetControlWord(kDefaultControl);
  EXPECT_EQ(holder.Text("Edit4"), "114.009475998142");
}

}  // namespace
}  // namespace kelbrin
