/*
 * Keeps one process-wide decimal mark, which each read overwrites and each solve click fetches.
 */
#include "RegionalSettings.h"

namespace kelbrin {
namespace {

DecimalMark decimalMark;

}  // namespace

void ReadRegionalSettings() { decimalMark = UserLocaleDecimalMark(); }

DecimalMark RegionalDecimalMark() { return decimalMark; }

}  // namespace kelbrin
