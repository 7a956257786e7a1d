#include "RegionalSettings.h"

#include "DecimalMark.h"

namespace kelbrin {

void ReadRegionalSettings() { SetDecimalMark(UserLocaleDecimalMark()); }

}  // namespace kelbrin
