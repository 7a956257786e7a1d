// The error boxes' captions and texts, without any display: the shared table
// of cases, and which characters set a quote apart.

#include "ErrorBox.h"

#include <gtest/gtest.h>

#include <ostream>

#include "ErrorBoxCases.h"
#include "RowName.h"

namespace kelbrin {
namespace {

using error_box_cases::ErrorBoxCase;

// Checks error boxes in two steps: each shared row raises its exception and the box built from it
// is compared with the row, then single characters are put to the test for text direction. The
// rows are plain data and the fixtures add no state.
class ErrorBoxTableTest : public testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTableTest, ShowsTheCaptionAndTheText) {
  const ErrorBoxCase& c = GetParam();
  try {
    error_box_cases::Raise(c);
  } catch (const std::exception& error) {
    // Caught by reference, the exception keeps the type it was thrown with. The row's flag picks
    // which of the two functions builds the box.
    const ErrorBox box = c.atStartup ? StartupErrorBoxOf(error) : ErrorBoxOf(error);
    EXPECT_EQ(box.caption, error_box_cases::CaptionOf(c));
    EXPECT_EQ(box.text, c.text);
  }
}

// RowName turns spaces and punctuation into underscores, so two rows named "a b" and "a-b" would
// both become a_b, and GoogleTest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Cases, ErrorBoxTableTest, testing::ValuesIn(error_box_cases::Cases()),
                         [](const testing::TestParamInfo<ErrorBoxCase>& info) { return RowName(info.param.name); });

struct DirectionCase {
  const char* name;
  std::string_view text;
  bool turns;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DirectionCase.
void PrintTo(const DirectionCase& c, std::ostream* out) { *out << c.name; }

class TurnsDirectionTest : public testing::TestWithParam<DirectionCase> {};

TEST_P(TurnsDirectionTest, FindsTheCharactersThatTurnIt) {
  EXPECT_EQ(TurnsDirection(GetParam().text), GetParam().turns);
}

// Neighbours fix the limits: U+200E does not turn the direction but U+200F does, and U+FEFC does
// but U+FF21 does not. Being outside ASCII is not enough, as the Hungarian row shows. Embeddings,
// isolates and the characters that end them count even when they are left-to-right. In the U+200E
// row the escape takes exactly four hex digits, so the 1 after it is a digit of the text.
INSTANTIATE_TEST_SUITE_P(
    Characters, TurnsDirectionTest,
    testing::Values(
        DirectionCase{"Empty", "", false}, DirectionCase{"Digits", "12.5", false},
        DirectionCase{"Hungarian", "súlyú ő", false}, DirectionCase{"LeftToRightMark", "\u200E1", false},
        DirectionCase{"Hebrew", "\u05D0", true}, DirectionCase{"Arabic", "\u0627", true},
        DirectionCase{"ArabicLetterMark", "\u061C", true}, DirectionCase{"Syriac", "\u0710", true},
        DirectionCase{"Thaana", "\u0780", true}, DirectionCase{"NKo", "\u07CA", true},
        DirectionCase{"HebrewPresentationForm", "\uFB1D", true},
        DirectionCase{"ArabicPresentationFormB", "\uFEFC", true}, DirectionCase{"RightToLeftMark", "\u200F", true},
        DirectionCase{"LeftToRightEmbedding", "\u202A", true}, DirectionCase{"RightToLeftOverride", "\u202E", true},
        DirectionCase{"PopDirectionalFormatting", "\u202C", true}, DirectionCase{"LeftToRightIsolate", "\u2066", true},
        DirectionCase{"PopDirectionalIsolate", "\u2069", true}, DirectionCase{"Phoenician", "\U00010900", true},
        DirectionCase{"Adlam", "\U0001E900", true}, DirectionCase{"ArabicMathematical", "\U0001EE00", true},
        DirectionCase{"CjkAfterArabicForms", "\uFF21", false}, DirectionCase{"ZeroWidthJoiner", "\u200D", false}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
