#pragma once
// The arithmetic of a solve step. Each function rounds once, to nearest-even, and
// raises the CalcError of its fault: an invalid operation, a non-zero number
// divided by zero, or a result beyond the largest finite Extended80. Underflow and
// inexact results are silent.
//
// Operands are always finite here (parsed texts or earlier checked results), so a
// non-finite result can only come from the fault of this very operation.

#include "Extended80.h"

namespace kelbrin {

Extended80 Add(Extended80 a, Extended80 b);
Extended80 Subtract(Extended80 a, Extended80 b);
Extended80 Multiply(Extended80 a, Extended80 b);
Extended80 Divide(Extended80 a, Extended80 b);
Extended80 SquareRootOf(Extended80 a);

}  // namespace kelbrin
