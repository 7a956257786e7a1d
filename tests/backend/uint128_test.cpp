// The two-word UInt128 that 32-bit targets use in the software Extended80,
// held against the compiler's unsigned __int128 where that exists: every
// operator over the words' edges and a fixed set of random operands.

#include <gtest/gtest.h>

#include "UInt128.h"

#ifdef __SIZEOF_INT128__

#include <functional>
#include <random>
#include <vector>

namespace kelbrin {
namespace {

using Builtin = unsigned __int128;

// These two overloads are the bridge between the types: the high word goes first, and the cast to
// uint64_t keeps the low 64 bits.
UInt128 Of(Builtin v) { return {static_cast<uint64_t>(v >> 64), static_cast<uint64_t>(v)}; }
Builtin Of(UInt128 v) { return (Builtin{v.High()} << 64) | static_cast<uint64_t>(v); }

// The edges give 6 * 4 * 2 = 48 values, some of them repeated, and the random draws 300 more. The
// test pairs the list with itself, so each operator sees 348 * 348 = 121,104 pairs; a longer list
// costs time by its square.
std::vector<Builtin> Operands() {
  std::vector<Builtin> values;
  for (const uint64_t word :
       {uint64_t{0}, uint64_t{1}, uint64_t{0xFFFFFFFF}, uint64_t{1} << 32, uint64_t{1} << 63, ~uint64_t{0}})
    for (const uint64_t other : {uint64_t{0}, uint64_t{1}, uint64_t{1} << 63, ~uint64_t{0}}) {
      // Both orders, so that each edge word stands once in the high half and once in the low,
      // where carries and borrows cross between them.
      values.push_back((Builtin{word} << 64) | other);
      values.push_back((Builtin{other} << 64) | word);
    }
  // The constant seed makes each call return the same list, so a failure comes back on the next
  // run of the same build.
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 200; ++i) values.push_back((Builtin{random()} << 64) | random());
  // These have an empty high word and a low word cut by 0 to 63 bits, giving small operands that
  // full-width draws would hardly ever produce.
  for (int i = 0; i < 100; ++i) values.push_back(random() >> (random() % 64));
  return values;
}

// Both functions take the right operand as the builtin type, and each row's first function
// converts it to what the operator under test expects: a UInt128, an int or a uint64_t. Rows that
// can use any right operand leave out the last field and get the identity.
struct Operation {
  const char* name;
  std::function<UInt128(UInt128, Builtin)> ours;
  std::function<Builtin(Builtin, Builtin)> builtin;
  // The right operand as the operator takes it: a shift count or a divisor.
  std::function<Builtin(Builtin)> operand = [](Builtin b) { return b; };
};

// Found by GoogleTest through argument-dependent lookup, to print the row by its name.
void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }

class UInt128Test : public testing::TestWithParam<Operation> {};

TEST_P(UInt128Test, MatchesTheBuiltinType) {
  const Operation& op = GetParam();
  for (const Builtin a : Operands())
    for (const Builtin bRaw : Operands()) {
      // Adjusted once, before either side sees it, so both compute with the same operand.
      const Builtin b = op.operand(bRaw);
      const Builtin expected = op.builtin(a, b);
      const Builtin actual = Of(op.ours(Of(a), b));
      // The values are compared inside ASSERT_TRUE and printed by hand as high:low, because
      // standard streams have no output for __int128. The words are hex without leading zeros:
      // 2^64 + 1 prints as 1:1. The first mismatch ends the test for that operator.
      ASSERT_TRUE(actual == expected) << std::hex << "a = " << uint64_t(a >> 64) << ':' << uint64_t(a)
                                      << ", b = " << uint64_t(b >> 64) << ':' << uint64_t(b) << ", got "
                                      << uint64_t(actual >> 64) << ':' << uint64_t(actual) << ", want "
                                      << uint64_t(expected >> 64) << ':' << uint64_t(expected);
    }
}

// Shifting the builtin type by 128 or more is undefined, so counts are kept to 0 through 127. The
// edge operands already give 0, 1 and 127, as 2^63 % 128 is 0 and an all-ones low word leaves 127.
const auto kShiftCount = [](Builtin b) { return b % 128; };
// A non-zero divisor of any width up to 64 bits.
const auto kDivisor = [](Builtin b) { return Builtin{static_cast<uint64_t>(b ^ (b >> 64)) | 1}; };

// Sums, differences and products wrap modulo 2^128 on the builtin side, so 0 - 1 must give all
// ones in both words. The assigning forms work on the lambda's own copy of a and check the value
// they return. Narrowing the divisor to uint64_t loses nothing, as kDivisor yields one word with
// its lowest bit set; a right operand of 0 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Operators, UInt128Test,
    testing::Values(
        Operation{"Add", [](UInt128 a, Builtin b) { return a + Of(b); }, [](Builtin a, Builtin b) { return a + b; }},
        Operation{"Subtract", [](UInt128 a, Builtin b) { return a - Of(b); },
                  [](Builtin a, Builtin b) { return a - b; }},
        Operation{"SubtractAssign", [](UInt128 a, Builtin b) { return a -= Of(b); },
                  [](Builtin a, Builtin b) { return a - b; }},
        Operation{"Multiply", [](UInt128 a, Builtin b) { return a * Of(b); },
                  [](Builtin a, Builtin b) { return a * b; }},
        Operation{"Or", [](UInt128 a, Builtin b) { return a | Of(b); }, [](Builtin a, Builtin b) { return a | b; }},
        Operation{"And", [](UInt128 a, Builtin b) { return a & Of(b); }, [](Builtin a, Builtin b) { return a & b; }},
        Operation{"ShiftLeft", [](UInt128 a, Builtin n) { return a << static_cast<int>(n); },
                  [](Builtin a, Builtin n) { return a << n; }, kShiftCount},
        Operation{"ShiftLeftAssign", [](UInt128 a, Builtin n) { return a <<= static_cast<int>(n); },
                  [](Builtin a, Builtin n) { return a << n; }, kShiftCount},
        Operation{"ShiftRight", [](UInt128 a, Builtin n) { return a >> static_cast<int>(n); },
                  [](Builtin a, Builtin n) { return a >> n; }, kShiftCount},
        Operation{"Divide", [](UInt128 a, Builtin d) { return a / static_cast<uint64_t>(d); },
                  [](Builtin a, Builtin d) { return a / d; }, kDivisor},
        Operation{"Remainder", [](UInt128 a, Builtin d) { return a % static_cast<uint64_t>(d); },
                  [](Builtin a, Builtin d) { return a % d; }, kDivisor},
        // Comparisons as 0 or 1, so that they fit the same table.
        Operation{"Less", [](UInt128 a, Builtin b) { return UInt128{a < Of(b)}; },
                  [](Builtin a, Builtin b) { return Builtin{a < b}; }},
        Operation{"Equal", [](UInt128 a, Builtin b) { return UInt128{a == Of(b)}; },
                  [](Builtin a, Builtin b) { return Builtin{a == b}; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin

#endif  // __SIZEOF_INT128__
