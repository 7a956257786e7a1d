#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "DecimalMark.h"

namespace kelbrin {
namespace {

TEST(DecimalMarkTest, DefaultsToFullStop) { EXPECT_EQ(DecimalMark().Utf8(), "."); }

struct FromUtf8Case {
  const char* name;
  std::string utf8;
  bool accepted;
};

class DecimalMarkFromUtf8Test : public ::testing::TestWithParam<FromUtf8Case> {};

TEST_P(DecimalMarkFromUtf8Test, TakesExactlyOneWellFormedCharacter) {
  const std::optional<DecimalMark> mark = DecimalMark::FromUtf8(GetParam().utf8);
  ASSERT_EQ(mark.has_value(), GetParam().accepted);
  if (mark) {
    EXPECT_EQ(mark->Utf8(), GetParam().utf8);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, DecimalMarkFromUtf8Test,
    ::testing::Values(FromUtf8Case{"Comma", ",", true}, FromUtf8Case{"ArabicDecimalSeparator", "\u066B", true},
                      FromUtf8Case{"FourByte", "\U0001F600", true}, FromUtf8Case{"Empty", "", false},
                      FromUtf8Case{"TwoCharacters", ",.", false}, FromUtf8Case{"LoneContinuation", "\x80", false},
                      FromUtf8Case{"Truncated", "\xD9", false}, FromUtf8Case{"Overlong", "\xC0\xAE", false},
                      FromUtf8Case{"Surrogate", "\xED\xA0\x80", false},
                      FromUtf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets LC_ALL for one test and puts the old value back.
class ScopedLcAll {
 public:
  explicit ScopedLcAll(const char* value) {
    if (const char* old = getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~ScopedLcAll() {
    if (old_) setenv("LC_ALL", old_->c_str(), 1);
    else unsetenv("LC_ALL");
  }

 private:
  std::optional<std::string> old_;
};

TEST(UserLocaleDecimalMarkTest, ReadsTheLocalesDecimalPoint) {
  {
    ScopedLcAll locale("hu_HU.UTF-8");
    EXPECT_EQ(UserLocaleDecimalMark().Utf8(), ",") << "scripts/install-deps generates hu_HU.UTF-8";
  }
  {
    ScopedLcAll locale("C");
    EXPECT_EQ(UserLocaleDecimalMark().Utf8(), ".");
  }
}

TEST(UserLocaleDecimalMarkTest, FallsBackToFullStopForAnUnknownLocale) {
  ScopedLcAll locale("xx_NOWHERE.UTF-8");
  EXPECT_EQ(UserLocaleDecimalMark().Utf8(), ".");
}

}  // namespace
}  // namespace kelbrin
