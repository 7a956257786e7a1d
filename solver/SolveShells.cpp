// The n for which 1 + 2 + ... + n is the number of shells: n(n+1)/2 = N.

#include "Arithmetic.h"
#include "SolveSteps.h"
#include "Solvers.h"

namespace kelbrin {

namespace {
constexpr Extended80 kTwo = ExactInteger(2);
constexpr Extended80 kQuarter = Extended80::FromBits(kExponentBias - 2, kIntegerBit);
constexpr Extended80 kMinusHalf = Extended80::FromBits(0x8000 | (kExponentBias - 1), kIntegerBit);
}  // namespace

void SolveShells(ControlTexts& controls) {
  using namespace steps;
  FpuGuard guard;

  const Extended80 shells = ParseInput(controls, "Edit14");
  const Extended80 n = Add(SquareRootOf(Add(Multiply(shells, kTwo), kQuarter)), kMinusHalf);
  WriteEdit(controls, "Edit15", n);

  WriteRoundedSolution(controls, "Edit15", "Edit16");
}

}  // namespace kelbrin
