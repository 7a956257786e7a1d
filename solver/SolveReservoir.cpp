// The basin: a prism over a triangle whose sides (and height) are given three
// times too long; how many days the unsaturated part of its water lasts.

#include "Arithmetic.h"
#include "SolveSteps.h"
#include "Solvers.h"

namespace kelbrin {

namespace {
constexpr Extended80 kOne = ExactInteger(1);
constexpr Extended80 kTwo = ExactInteger(2);
constexpr Extended80 kThree = ExactInteger(3);
constexpr Extended80 kHundred = ExactInteger(100);
constexpr Extended80 kThousand = ExactInteger(1000);
}  // namespace

void SolveReservoir(ControlTexts& controls) {
  using namespace steps;
  FpuGuard guard;

  const Extended80 a = Divide(ParseInput(controls, "Edit5"), kThree);
  const Extended80 b = Divide(ParseInput(controls, "Edit6"), kThree);
  const Extended80 c = Divide(ParseInput(controls, "Edit7"), kThree);
  const Extended80 h = Divide(ParseInput(controls, "Edit8"), kThree);

  // Heron's formula.
  const Extended80 s = Divide(Add(Add(a, b), c), kTwo);
  const Extended80 area = SquareRootOf(
      Multiply(Multiply(Multiply(Subtract(s, a), s), Subtract(s, b)), Subtract(s, c)));
  WriteLabel(controls, "Label13", "Háromszög területe: ", area);

  const Extended80 volume = Multiply(area, h);
  WriteLabel(controls, "Label14", "Medence térfogata: ", volume);

  const Extended80 unsaturated = Subtract(kOne, Divide(ParseInput(controls, "Edit13"), kHundred));
  const Extended80 waterUse = ParseInput(controls, "Edit10");
  const Extended80 days = Divide(Multiply(Multiply(volume, kThousand), unsaturated), waterUse);
  WriteEdit(controls, "Edit12", days);

  WriteRoundedSolution(controls, "Edit12", "Edit11");
}

}  // namespace kelbrin
