// The error report's box for errors of any kind: its text by the full-stop
// rule, its caption and owner; and the box of an error at start-up.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ApplicationTitle.h"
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

class ReportErrorTest : public testing::TestWithParam<BoxCase> {};

TEST_P(ReportErrorTest, ShowsTheMessageByTheFullStopRule) {
  ShownForm form;
  ErrorBoxProbe probe(GetCurrentThreadId());
  RunReportingErrors(form->Handle(), [&] { throw std::runtime_error(GetParam().message); });
  const SeenBox& box = probe.Wait();
  ASSERT_TRUE(box.found) << "no error box opened";
  EXPECT_EQ(box.text, GetParam().boxText);
  EXPECT_EQ(box.caption, Widen(kApplicationTitle));
  EXPECT_EQ(box.owner, form->Handle());
}

INSTANTIATE_TEST_SUITE_P(Messages, ReportErrorTest,
                         testing::Values(BoxCase{"EndsInALetter", "Nincs meg", L"Nincs meg."},
                                         BoxCase{"EndsInAQuestionMark", "Mi ez?", L"Mi ez?."},
                                         BoxCase{"EndsInAFullStop", "Megvan.", L"Megvan."},
                                         BoxCase{"EndsInAnExclamationMark", "Megvan!", L"Megvan!"},
                                         BoxCase{"EndsInAParenthesis", "(zárójel)", L"(zárójel)"},
                                         BoxCase{"EndsInAnAccentedLetter", "Kilép", L"Kilép."}),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(StartupErrorTest, IsShownCaptionedApplicationError) {
  ErrorBoxProbe probe(GetCurrentThreadId());
  ReportStartupError(std::runtime_error("cannot create the main window"));
  const SeenBox& box = probe.Wait();
  ASSERT_TRUE(box.found) << "no box opened";
  EXPECT_EQ(box.caption, L"Application Error");
  EXPECT_EQ(box.text, L"cannot create the main window.");
  EXPECT_EQ(box.buttons, 1);
}

}  // namespace
}  // namespace kelbrin::win32_test
