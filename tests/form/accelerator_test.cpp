// Accelerator letters of captions and how a typed character matches one.

#include "Accelerator.h"

#include <gtest/gtest.h>

namespace kelbrin {
namespace {

// Runs four tables of literal cases against the accelerator functions: the letter a caption marks,
// the caption with its marks gone, whether a typed character fits an accelerator, and the key that
// types one. Each table has its own row struct, fixture class and suite, and the fixtures hold no
// state, so rows do not depend on each other. A row's name goes to GoogleTest unchanged, so it
// must be unique in its suite and made of letters, digits and underscores.
struct CaptionCase {
  const char* name;
  std::string_view caption;
  char32_t letter;  // 0: no accelerator
};

class AcceleratorOfTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(AcceleratorOfTest, MarksTheRightCharacter) {
  const CaptionCase& c = GetParam();
  // An absent accelerator becomes 0, the value such rows carry, so one comparison covers both
  // outcomes.
  EXPECT_EQ(AcceleratorOf(c.caption).value_or(0), c.letter) << c.caption;
}

// Ampersands pair up from the left: in &&&x the first two are a literal one and the third marks x,
// while &&&& is two literal ones and marks nothing. The last mark wins, so &a&b gives b, but an
// ampersand with nothing after it leaves an earlier mark standing, so &ab& gives a.
INSTANTIATE_TEST_SUITE_P(
    Captions, AcceleratorOfTest,
    testing::Values(CaptionCase{"first_letter", "&Sajt", U'S'}, CaptionCase{"inner_letter", "K&agylók", U'a'},
                    CaptionCase{"accented_letter", "&Víztározó", U'V'},
                    CaptionCase{"double_ampersand_is_literal", "A&&B", 0},
                    CaptionCase{"mark_after_literal_ampersand", "&&&x", U'x'},
                    CaptionCase{"trailing_ampersand", "Kilép&", 0}, CaptionCase{"lone_ampersand", "&", 0},
                    CaptionCase{"last_mark_counts", "&a&b", U'b'}, CaptionCase{"mark_then_trailing", "&ab&", U'a'},
                    CaptionCase{"non_ASCII_mark", "&ábra", U'á'}, CaptionCase{"marked_ampersand_run", "&&&&", 0},
                    CaptionCase{"none", "Megold", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WithoutMarksCase {
  const char* name;
  std::string_view caption;
  std::string_view text;
};

class CaptionWithoutMarksTest : public testing::TestWithParam<WithoutMarksCase> {};

TEST_P(CaptionWithoutMarksTest, ReadsAsShown) {
  EXPECT_EQ(CaptionWithoutMarks(GetParam().caption), GetParam().text) << GetParam().caption;
}

// Several captions repeat from the table above, so that both functions read them alike: &&&x has
// the accelerator x and shows as &x.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionWithoutMarksTest,
                         testing::Values(WithoutMarksCase{"first_letter", "&Sajt", "Sajt"},
                                         WithoutMarksCase{"accented_letters", "K&agylók", "Kagylók"},
                                         WithoutMarksCase{"marked_accented_letter", "&ábra", "ábra"},
                                         WithoutMarksCase{"double_ampersand_is_one", "A&&B", "A&B"},
                                         WithoutMarksCase{"mark_after_literal_ampersand", "&&&x", "&x"},
                                         WithoutMarksCase{"trailing_ampersand_dropped", "Kilép&", "Kilép"},
                                         WithoutMarksCase{"none", "Részeredmények", "Részeredmények"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MatchCase {
  const char* name;
  char32_t typed;
  char32_t accelerator;
  bool matches;
};

class MatchesAcceleratorTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchesAcceleratorTest, FoldsOnlyAsciiLetters) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(MatchesAccelerator(c.typed, c.accelerator), c.matches);
}

// Upper and lower ASCII letters lie 0x20 apart, but so do [ (0x5B) and { (0x7B), and Á and á. A
// fold that flipped that bit without checking for A to Z would wrongly match those pairs.
INSTANTIATE_TEST_SUITE_P(
    Letters, MatchesAcceleratorTest,
    testing::Values(MatchCase{"lower_typed", U'm', U'M', true}, MatchCase{"upper_typed", U'A', U'a', true},
                    MatchCase{"other_letter", U'n', U'M', false}, MatchCase{"accented_folds_not", U'á', U'Á', false},
                    MatchCase{"accented_equal", U'á', U'á', true}, MatchCase{"digit", U'1', U'1', true},
                    MatchCase{"bracket_is_not_a_folded_letter", U'[', U'{', false}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
  const char* name;
  char32_t accelerator;
  char32_t key;
};

class AcceleratorKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(AcceleratorKeyTest, IsTheUnshiftedKeyThatMatches) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(AcceleratorKey(c.accelerator), c.key);
  // Ties the two functions together: the key given for an accelerator must also be accepted as
  // typing it.
  EXPECT_TRUE(MatchesAccelerator(AcceleratorKey(c.accelerator), c.accelerator));
}

// The characters on either side of A to Z, @ (0x40) and [ (0x5B), pin the ends of the range that
// is lowered; an off-by-one there would change them.
INSTANTIATE_TEST_SUITE_P(Accelerators, AcceleratorKeyTest,
                         testing::Values(KeyCase{"upper_letter", U'K', U'k'}, KeyCase{"lower_letter", U'a', U'a'},
                                         KeyCase{"last_letter", U'Z', U'z'}, KeyCase{"accented_kept", U'Á', U'Á'},
                                         KeyCase{"digit", U'1', U'1'}, KeyCase{"just_before_A", U'@', U'@'},
                                         KeyCase{"just_after_Z", U'[', U'['}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
