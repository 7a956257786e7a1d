// The n for which 1 + 2 + ... + n is the number of shells: n(n+1)/2 = N.

#include "Arithmetic.h"
#include "Puzzles.h"
#include "SolveSteps.h"

namespace kelbrin {

namespace {
constexpr Extended80 kTwo = ExactInteger(2);
// A significand of just the integer bit is 1, so an exponent two below the bias gives exactly
// 2^-2.
constexpr Extended80 kQuarter = Extended80::FromBits(kExponentBias - 2, kIntegerBit);
constexpr Extended80 kMinusHalf = Extended80::FromBits(kSignBit | (kExponentBias - 1), kIntegerBit);

constexpr std::string_view kShells = InputNamed(kShellsInputs, "Edit14");
constexpr OutputControl kSolution = OutputNamed(kShellsOutputs, "Edit15");
constexpr OutputControl kRounded = OutputNamed(kShellsOutputs, "Edit16");
}  // namespace

void SolveShells(ControlTexts& texts, DecimalMark mark) {
  FpuGuard guard;
  steps::PuzzleControls controls(texts, mark);

  const Extended80 shells = controls.Read(kShells);
  // The positive root of n² + n − 2N = 0, which is √(2N + 1/4) − 1/2. For N = 10, √20.25 − 0.5 =
  // 4; for N = 11, which is no such sum, n is about 4.217.
  const Extended80 n = Add(SquareRootOf(Add(Multiply(shells, kTwo), kQuarter)), kMinusHalf);
  controls.Write(kSolution, n);

  controls.WriteRounded(kSolution, kRounded);
}

}  // namespace kelbrin
