#pragma once
// The fixed inputs every benchmark case runs on, shared by our cases and the
// peers' so that each pair of rows measures the same work.

#include <string>
#include <vector>

#include "Extended80.h"

namespace kelbrin::bench {

struct ParseCase {
  std::string name;
  std::string text;
};

// Short and long digit strings, spaces and signs, exponents near both ends and
// two very long texts (1,000 and 10,000 digits) that show the cost per digit.
std::vector<ParseCase> ParseCorpus();

struct ValueCase {
  std::string name;
  Extended80 value;
};

// Results of the default cheese run, 1/3, a rounding carry, and values at both
// ends of the exponent range.
std::vector<ValueCase> FormatValues();

// Solutions as the rounded-solution step reads them back, and the edge of the
// signed 64-bit range.
std::vector<ValueCase> RoundValues();

}  // namespace kelbrin::bench
