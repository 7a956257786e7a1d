// The shared table of error-box cases through the Windows window's error
// report: each error raised in a handler run by HandleReportingErrors, or
// reported as the failure of start-up; the box's caption, text, owner, one
// OK button and the error icon, as the box shows them.

#include <gtest/gtest.h>

#include <ostream>

#include "ErrorBoxCases.h"
#include "ErrorBoxProbe.h"
#include "ReportError.h"
#include "RowName.h"
#include "ShownForm.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

using error_box_cases::ErrorBoxCase;

class ErrorBoxTableTest : public testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTableTest, ShowsTheCaptionAndTheText) {
  const ErrorBoxCase& c = GetParam();
  ShownForm form;
  ErrorBoxProbe probe(GetCurrentThreadId());
  if (c.atStartup) {
    try {
      error_box_cases::Raise(c);
    } catch (const std::exception& error) {
      ReportStartupError(error);
    }
  } else {
    HandleReportingErrors([&c]() -> LRESULT { error_box_cases::Raise(c); });
  }
  const SeenBox& box = probe.Seen();
  ASSERT_TRUE(box.found) << "no error box opened";
  EXPECT_EQ(Narrow(box.caption), error_box_cases::CaptionOf(c));
  EXPECT_EQ(Narrow(box.text), c.text);
  EXPECT_EQ(box.owner, c.atStartup ? nullptr : form->Handle());
  EXPECT_EQ(box.buttons, 1) << "one OK button";
  EXPECT_TRUE(box.errorIcon);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorBoxTableTest, testing::ValuesIn(error_box_cases::Cases()),
                         [](const testing::TestParamInfo<ErrorBoxCase>& info) { return RowName(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
