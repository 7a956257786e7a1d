// The hermit's round piece against the user's square piece: the area by which
// the circle exceeds the square, times the square's weight per unit of area.

#include "Arithmetic.h"
#include "SolveSteps.h"
#include "Solvers.h"

namespace kelbrin {

namespace {
// pi rounded to 64 significant bits.
constexpr Extended80 kPi = Extended80::FromBits(0x4000, 0xC90FDAA22168C235);
constexpr Extended80 kTwo = ExactInteger(2);
constexpr Extended80 kFour = ExactInteger(4);
}  // namespace

void SolveCheese(ControlTexts& controls) {
  using namespace steps;
  FpuGuard guard;

  const Extended80 circumference = ParseInput(controls, "Edit3");
  const Extended80 radius = Divide(Divide(circumference, kPi), kTwo);
  WriteLabel(controls, "Label5", "Kör sugara: ", radius);

  const Extended80 circleArea = Multiply(Multiply(radius, radius), kPi);
  WriteLabel(controls, "Label6", "Kör területe: ", circleArea);

  const Extended80 perimeter = ParseInput(controls, "Edit2");
  const Extended80 squareArea = Multiply(Divide(perimeter, kFour), Divide(perimeter, kFour));
  WriteLabel(controls, "Label7", "Négyzet területe: ", squareArea);

  const Extended80 weight = ParseInput(controls, "Edit1");
  const Extended80 weightPerArea = Divide(weight, squareArea);
  WriteLabel(controls, "Label8", "Egységnyi sajt súlya: ", weightPerArea);

  const Extended80 solution = Multiply(Subtract(circleArea, squareArea), weightPerArea);
  WriteEdit(controls, "Edit4", solution);

  WriteRoundedSolution(controls, "Edit4", "Edit9");
}

}  // namespace kelbrin
