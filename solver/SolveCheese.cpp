// The hermit's round piece against the user's square piece: the area by which
// the circle exceeds the square, times the square's weight per unit of area.

#include "Arithmetic.h"
#include "Puzzles.h"
#include "SolveSteps.h"

namespace kelbrin {

namespace {
// pi rounded to 64 significant bits.
constexpr Extended80 kPi = Extended80::FromBits(0x4000, 0xC90FDAA22168C235);
constexpr Extended80 kTwo = ExactInteger(2);
constexpr Extended80 kFour = ExactInteger(4);

constexpr std::string_view kWeight = InputNamed(kCheeseInputs, "Edit1");
constexpr std::string_view kPerimeter = InputNamed(kCheeseInputs, "Edit2");
constexpr std::string_view kCircumference = InputNamed(kCheeseInputs, "Edit3");
constexpr OutputControl kRadius = OutputNamed(kCheeseOutputs, "Label5");
constexpr OutputControl kCircleArea = OutputNamed(kCheeseOutputs, "Label6");
constexpr OutputControl kSquareArea = OutputNamed(kCheeseOutputs, "Label7");
constexpr OutputControl kWeightPerArea = OutputNamed(kCheeseOutputs, "Label8");
constexpr OutputControl kSolution = OutputNamed(kCheeseOutputs, "Edit4");
constexpr OutputControl kRounded = OutputNamed(kCheeseOutputs, "Edit9");
}  // namespace

void SolveCheese(ControlTexts& texts, DecimalMark mark) {
  FpuGuard guard;
  steps::PuzzleControls controls(texts, mark);

  const Extended80 circumference = controls.Read(kCircumference);
  // The circumference is 2πr, so dividing by π and then by 2 gives the radius: 24 / π = 7.639,
  // halved 3.820. Each division rounds, so merging the two could change the last bits.
  const Extended80 radius = Divide(Divide(circumference, kPi), kTwo);
  controls.Write(kRadius, radius);

  const Extended80 circleArea = Multiply(Multiply(radius, radius), kPi);
  controls.Write(kCircleArea, circleArea);

  const Extended80 perimeter = controls.Read(kPerimeter);
  // A quarter of the perimeter is the side: 10 / 4 = 2.5, squared 6.25.
  const Extended80 squareArea = Multiply(Divide(perimeter, kFour), Divide(perimeter, kFour));
  controls.Write(kSquareArea, squareArea);

  const Extended80 weight = controls.Read(kWeight);
  // A perimeter of 0 makes this divisor zero, after the radius and both areas have been written.
  // Otherwise, weight 18 over 6.25 gives 2.88.
  const Extended80 weightPerArea = Divide(weight, squareArea);
  controls.Write(kWeightPerArea, weightPerArea);

  // With those inputs, (45.837 − 6.25) × 2.88 = 114.01. The result is negative when the square is
  // the larger piece.
  const Extended80 solution = Multiply(Subtract(circleArea, squareArea), weightPerArea);
  controls.Write(kSolution, solution);

  // Must come after the write of kSolution, whose text it reads back; here it gives 114.
  controls.WriteRounded(kSolution, kRounded);
}

}  // namespace kelbrin
