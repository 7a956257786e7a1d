#include "Corpus.h"

#include "Arithmetic.h"
#include "NumberText.h"
#include "Puzzles.h"
#include "TextHolder.h"

namespace kelbrin::bench {
namespace {

std::string RepeatedDigits(size_t count) {
  std::string digits;
  for (size_t i = 0; i < count; ++i) digits += static_cast<char>('1' + i % 9);
  return digits;
}

Extended80 Read(const char* text) { return ParseNumberText(text, DecimalMark()); }

// An output of the cheese puzzle with its default inputs, read back from the
// text the puzzle shows: the value a user sees.
Extended80 CheeseOutput(const OutputControl& output) {
  TextHolder holder(kCheeseInputs);
  SolveCheese(holder, DecimalMark());
  return Read(holder.Text(output.control).substr(output.prefix.size()).c_str());
}

}  // namespace

std::vector<ParseCase> ParseCorpus() {
  return {
      {"18", "18"},
      {"3.81971863420549", "3.81971863420549"},
      {"30-digit integer", "123456789012345678901234567890"},
      {"spaces and sign", "   -0.25   "},
      {"1e4931", "1e4931"},
      {"1e-4000", "1e-4000"},
      {"1e-4999", "1e-4999"},
      {"1,000 digits", RepeatedDigits(1'000)},
      // Far beyond the largest finite value: every digit is read, then rejected.
      {"10,000 digits", RepeatedDigits(10'000)},
  };
}

std::vector<ValueCase> FormatValues() {
  return {
      {"3.8197 (cheese radius)", CheeseOutput(OutputNamed(kCheeseOutputs, "Label5"))},
      {"1/3", Divide(Read("1"), Read("3"))},
      {"114.009 (cheese solution)", CheeseOutput(OutputNamed(kCheeseOutputs, "Edit4"))},
      {"1e15-0.5", Read("999999999999999.5")},
      {"1e300", Read("1e300")},
      {"1.18e4932", Read("1.18e4932")},
      {"1e-4000", Read("1e-4000")},
      {"smallest normal", Extended80::FromBits(1, kIntegerBit)},
  };
}

std::vector<ValueCase> RoundValues() {
  return {
      {"114.009 (cheese solution)", Read("114.009475998142")},
      {"-2.5", Read("-2.5")},
      {"9.22337203685477E18", Read("9.22337203685477E18")},
  };
}

}  // namespace kelbrin::bench
