/*
 * Runs each operation on Extended80 and sends its result through one check, which turns an
 * infinity or a NaN into the matching CalcError.
 */
#include "Arithmetic.h"

#include "CalcError.h"
#include "NumberClass.h"

namespace kelbrin {
namespace {

Extended80 Checked(Extended80 result) {
  switch (Classify(result)) {
    case NumberClass::Infinity:
      throw CalcError::Overflow();
    case NumberClass::NaN:
      throw CalcError::InvalidOperation();
    default:
      return result;
  }
}

}  // namespace

Extended80 Add(Extended80 a, Extended80 b) { return Checked(a + b); }
Extended80 Subtract(Extended80 a, Extended80 b) { return Checked(a - b); }
Extended80 Multiply(Extended80 a, Extended80 b) { return Checked(a * b); }

Extended80 Divide(Extended80 a, Extended80 b) {
  // Zero divisors are caught first: 1 / 0 gives an infinity, which Checked would report as
  // Overflow.
  if (IsZero(b)) throw IsZero(a) ? CalcError::InvalidOperation() : CalcError::DivisionByZero();
  return Checked(a / b);
}

Extended80 SquareRootOf(Extended80 a) { return Checked(SquareRoot(a)); }

}  // namespace kelbrin
