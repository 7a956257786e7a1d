// The error report's box for errors of any kind: its text by the full-stop
// rule, its caption and owner; and the box of an error at start-up.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "ApplicationTitle.h"
#include "CalcError.h"
#include "ErrorBoxProbe.h"
#include "ReportError.h"
#include "ShownForm.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

struct BoxCase {
  const char* name;
  const char* message;
  const wchar_t* boxText;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// place of its raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class ReportErrorTest : public testing::TestWithParam<BoxCase> {};

TEST_P(ReportErrorTest, ShowsTheMessageByTheFullStopRule) {
  ShownForm form;
  // The probe has to be watching before the error is reported: the box's modal loop holds this
  // thread until another one presses OK.
  ErrorBoxProbe probe(GetCurrentThreadId());
  RunReportingErrors(form->Handle(), [&] { throw std::runtime_error(GetParam().message); });
  const SeenBox& box = probe.Seen();
  ASSERT_TRUE(box.found) << "no error box opened";
  EXPECT_EQ(box.text, GetParam().boxText);
  EXPECT_EQ(box.caption, Widen(kApplicationTitle));
  EXPECT_EQ(box.owner, form->Handle());
}

// As the rows have it, a full stop is added unless the message already ends in a full stop, an
// exclamation mark or a closing parenthesis. A question mark does not count, so "Mi ez?" becomes
// "Mi ez?.".
INSTANTIATE_TEST_SUITE_P(Messages, ReportErrorTest,
                         testing::Values(BoxCase{"EndsInALetter", "Nincs meg", L"Nincs meg."},
                                         BoxCase{"EndsInAQuestionMark", "Mi ez?", L"Mi ez?."},
                                         BoxCase{"EndsInAFullStop", "Megvan.", L"Megvan."},
                                         BoxCase{"EndsInAnExclamationMark", "Megvan!", L"Megvan!"},
                                         BoxCase{"EndsInAParenthesis", "(zárójel)", L"(zárójel)"},
                                         BoxCase{"EndsInAnAccentedLetter", "Kilép", L"Kilép."}),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// A quote that would turn the message's direction is isolated; others are shown as typed.
TEST(ReportErrorQuoteTest, IsolatesAQuoteThatTurnsTheDirection) {
  struct QuoteCase {
    const char* quote;
    const wchar_t* boxText;
  };
  const QuoteCase cases[] = {
      {"abc", L"'abc' is not a valid floating point value."},
      {"\u05E9\u05DC\u05D5\u05DD", L"'\u2068\u05E9\u05DC\u05D5\u05DD\u2069' is not a valid floating point value."},
      {"1\u202E2", L"'\u20681\u202E2\u2069' is not a valid floating point value."},
  };
  ShownForm form;
  for (const QuoteCase& c : cases) {
    // A probe answers one box and its thread then ends, so each case needs a new one.
    ErrorBoxProbe probe(GetCurrentThreadId());
    ReportError(form->Handle(), CalcError::Conversion(c.quote));
    const SeenBox& box = probe.Seen();
    ASSERT_TRUE(box.found) << "no error box opened for " << c.quote;
    EXPECT_EQ(box.text, c.boxText) << c.quote;
  }
}

TEST(StartupErrorTest, IsShownCaptionedApplicationError) {
  // There is no ShownForm here; the probe looks boxes up by thread, so it needs no owner window.
  ErrorBoxProbe probe(GetCurrentThreadId());
  ReportStartupError(std::runtime_error("cannot create the main window"));
  const SeenBox& box = probe.Seen();
  ASSERT_TRUE(box.found) << "no box opened";
  EXPECT_EQ(box.caption, L"Application Error");
  EXPECT_EQ(box.text, L"cannot create the main window.");
  EXPECT_EQ(box.buttons, 1);
}

}  // namespace
}  // namespace kelbrin::win32_test
