// The basin: a prism over a triangle whose sides (and height) are given three
// times too long; how many days the unsaturated part of its water lasts.

#include "Arithmetic.h"
#include "Puzzles.h"
#include "SolveSteps.h"

namespace kelbrin {

namespace {
constexpr Extended80 kOne = ExactInteger(1);
constexpr Extended80 kTwo = ExactInteger(2);
constexpr Extended80 kThree = ExactInteger(3);
constexpr Extended80 kHundred = ExactInteger(100);
constexpr Extended80 kThousand = ExactInteger(1000);

constexpr std::string_view kSideA = InputNamed(kReservoirInputs, "Edit5");
constexpr std::string_view kSideB = InputNamed(kReservoirInputs, "Edit6");
constexpr std::string_view kSideC = InputNamed(kReservoirInputs, "Edit7");
constexpr std::string_view kHeight = InputNamed(kReservoirInputs, "Edit8");
constexpr std::string_view kWaterUse = InputNamed(kReservoirInputs, "Edit10");
constexpr std::string_view kSaturation = InputNamed(kReservoirInputs, "Edit13");
constexpr OutputControl kTriangleArea = OutputNamed(kReservoirOutputs, "Label13");
constexpr OutputControl kVolume = OutputNamed(kReservoirOutputs, "Label14");
constexpr OutputControl kSolution = OutputNamed(kReservoirOutputs, "Edit12");
constexpr OutputControl kRounded = OutputNamed(kReservoirOutputs, "Edit11");
}  // namespace

void SolveReservoir(ControlTexts& texts, DecimalMark mark) {
  // Declared first, so the inputs are parsed under the fixed arithmetic environment too, and the
  // caller's comes back on every way out.
  FpuGuard guard;
  steps::PuzzleControls controls(texts, mark);

  // All four dimensions are read before the first write, so a bad one leaves every output as it
  // was.
  const Extended80 a = Divide(controls.Read(kSideA), kThree);
  const Extended80 b = Divide(controls.Read(kSideB), kThree);
  const Extended80 c = Divide(controls.Read(kSideC), kThree);
  const Extended80 h = Divide(controls.Read(kHeight), kThree);

  // Heron's formula.
  const Extended80 s = Divide(Add(Add(a, b), c), kTwo);
  // Sides 6, 2, 5 become 2, 2/3, 5/3, so s is 13/6 and the area about 0.5204. Sides that break the
  // triangle inequality make one factor negative, and the root fails. Each product rounds, so
  // regrouping the factors can change the last bits.
  const Extended80 area = SquareRootOf(Multiply(Multiply(Multiply(Subtract(s, a), s), Subtract(s, b)), Subtract(s, c)));
  controls.Write(kTriangleArea, area);

  const Extended80 volume = Multiply(area, h);
  controls.Write(kVolume, volume);

  // Read only now, so a bad saturation or water use leaves the area and volume already shown.
  const Extended80 unsaturated = Subtract(kOne, Divide(controls.Read(kSaturation), kHundred));
  const Extended80 waterUse = controls.Read(kWaterUse);
  // The thousand brings the volume to litres, the unit of the water use: 0.5204 * 1000 * 0.5 / 5
  // is about 52.04 days.
  const Extended80 days = Divide(Multiply(Multiply(volume, kThousand), unsaturated), waterUse);
  controls.Write(kSolution, days);

  // Must follow the write above, because it parses that box's text.
  controls.WriteRounded(kSolution, kRounded);
}

}  // namespace kelbrin
