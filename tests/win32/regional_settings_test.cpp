// The settings broadcast: after the user's decimal separator changes and the
// system says so, the next solve reads and writes the new mark; texts already
// on screen keep theirs.

#include <gtest/gtest.h>

#include <string>

#include "DecimalMark.h"
#include "ErrorBoxProbe.h"
#include "Puzzles.h"
#include "ShownForm.h"
#include "TextHolder.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

std::wstring UserDecimalSeparator() {
  wchar_t separator[8] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  return separator;
}

// Sets the user's separator for the test and puts the old one back after it.
class DecimalSeparatorChange {
 public:
  DecimalSeparatorChange() : previous_(UserDecimalSeparator()) {}
  ~DecimalSeparatorChange() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_.c_str()); }
  DecimalSeparatorChange(const DecimalSeparatorChange&) = delete;
  DecimalSeparatorChange& operator=(const DecimalSeparatorChange&) = delete;

  static bool To(const wchar_t* separator) { return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator); }

 private:
  std::wstring previous_;
};

std::string ShellsInMemory(std::string_view shells, DecimalMark mark, std::string_view output) {
  TextHolder texts(kShellsInputs);
  texts.SetText("Edit14", shells);
  SolveShells(texts, mark);
  return texts.Text(output);
}

// Clicks "&Megold" on the shells page; a box it opens is answered and fails the test.
void SolveShellsInWindow(ShownForm& form) {
  ErrorBoxProbe probe(GetCurrentThreadId());
  SendMessageW(form->Control("Button4"), BM_CLICK, 0, 0);
  const SeenBox& box = probe.Seen();
  EXPECT_FALSE(box.found) << "an error box showed: " << Narrow(box.text);
}

TEST(RegionalSettingsTest, TheNextSolveFollowsTheBroadcast) {
  DecimalSeparatorChange change;
  ASSERT_TRUE(DecimalSeparatorChange::To(L"."));
  ShownForm form(UserLocaleDecimalMark());
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  form->Texts().SetText("Edit14", "18.5");
  SolveShellsInWindow(form);
  const std::string pointResult = form->Texts().Text("Edit15");
  ASSERT_EQ(pointResult, ShellsInMemory("18.5", DecimalMark(), "Edit15"));
  ASSERT_NE(pointResult.find('.'), std::string::npos) << "the result is written with a decimal point";

  ASSERT_TRUE(DecimalSeparatorChange::To(L","));
  SendMessageW(form->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(form->Texts().Text("Edit15"), pointResult) << "texts already shown keep their mark";

  form->Texts().SetText("Edit14", "18,5");
  SolveShellsInWindow(form);
  const DecimalMark comma = *DecimalMark::FromUtf8(",");
  EXPECT_EQ(form->Texts().Text("Edit15"), ShellsInMemory("18,5", comma, "Edit15"));
  EXPECT_EQ(form->Texts().Text("Edit16"), ShellsInMemory("18,5", comma, "Edit16"));
  EXPECT_NE(form->Texts().Text("Edit15").find(','), std::string::npos) << "the result is written with a comma";
}

}  // namespace
}  // namespace kelbrin::win32_test
