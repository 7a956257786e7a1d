// The result boxes under the user's hands: a click puts the caret in, and the
// text can be selected and copied, but typing, pasting, cutting and deleting,
// by the keys or by the edit commands of a context menu, change nothing.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "FormDescription.h"
#include "MouseCases.h"
#include "ShownForm.h"
#include "UserInput.h"

namespace kelbrin::win32_test {
namespace {

// The clipboard, which another process (under wine, its clipboard manager)
// may hold open for a moment.
class OpenClipboardFor {
 public:
  OpenClipboardFor() {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!(open_ = OpenClipboard(nullptr)) && std::chrono::steady_clock::now() < end) Sleep(20);
  }
  ~OpenClipboardFor() {
    if (open_) CloseClipboard();
  }
  OpenClipboardFor(const OpenClipboardFor&) = delete;
  OpenClipboardFor& operator=(const OpenClipboardFor&) = delete;
  explicit operator bool() const { return open_; }

 private:
  bool open_ = false;
};

bool SetClipboardText(std::wstring_view text) {
  const OpenClipboardFor clipboard;
  if (!clipboard || !EmptyClipboard()) return false;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
  text.copy(copy, text.size());
  copy[text.size()] = L'\0';
  GlobalUnlock(memory);
  return SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
}

std::wstring ClipboardText() {
  const OpenClipboardFor clipboard;
  HANDLE data = clipboard ? GetClipboardData(CF_UNICODETEXT) : nullptr;
  if (data == nullptr) return L"(no text)";
  std::wstring text(static_cast<const wchar_t*>(GlobalLock(data)));
  GlobalUnlock(data);
  return text;
}

std::pair<DWORD, DWORD> SelectionOf(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// Just inside the box's left edge, halfway down, as the shared mouse table clicks an edit box.
POINT NearLeftOf(HWND edit) {
  RECT client;
  GetClientRect(edit, &client);
  POINT point{mouse_cases::kSpotInset, client.bottom / 2};
  ClientToScreen(edit, &point);
  return point;
}

class ResultBoxTest : public testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }

  // Keys pressed one after the other, then handled.
  void Press(std::initializer_list<std::pair<WORD, Modifiers>> keys) {
    for (const auto& [virtualKey, modifiers] : keys) PressKey(virtualKey, modifiers);
    PumpUntilQuiet(form_.form());
  }

  ShownForm form_;
};

TEST_P(ResultBoxTest, TakesTheCaretAndCopiesButChangesNothing) {
  const std::string_view name = GetParam();
  const HWND box = form_->Control(name);
  form_->Input().ChangePage(ControlNamed(name).parent);
  form_->Texts().SetText(name, "114");
  PumpUntilQuiet(form_.form());

  ClickAt(NearLeftOf(box));
  PumpUntilQuiet(form_.form());
  ASSERT_EQ(form_.FocusedControl(), name) << "a click gives the box the focus";
  EXPECT_EQ(SelectionOf(box), std::make_pair(DWORD{0}, DWORD{0})) << "the caret at the start, nothing selected";

  constexpr Modifiers kNone{};
  constexpr Modifiers kCtrl{.ctrl = true};
  ASSERT_TRUE(SetClipboardText(L"99"));
  Press({{'7', kNone}, {VK_DELETE, kNone}, {VK_END, kNone}, {VK_BACK, kNone}, {'V', kCtrl}});
  EXPECT_EQ(form_->Texts().Text(name), "114") << "typing, deleting or pasting changed the text";

  Press({{VK_HOME, {.shift = true}}, {'X', kCtrl}});
  EXPECT_EQ(SelectionOf(box), std::make_pair(DWORD{0}, DWORD{3})) << "Shift+Home from the end selects the text";
  EXPECT_EQ(form_->Texts().Text(name), "114") << "Ctrl+X cut the selection";
  // Pasted over the selection, what a cut would have left on the clipboard
  // would put the text back: the clipboard holds another.
  ASSERT_TRUE(SetClipboardText(L"99"));
  Press({{VK_DELETE, kNone}, {VK_BACK, kNone}, {'V', kCtrl}, {'C', kCtrl}});
  EXPECT_EQ(form_->Texts().Text(name), "114") << "deleting or pasting over the selection changed the text";
  EXPECT_EQ(ClipboardText(), L"114") << "Ctrl+C copies the selection";

  // The edit commands of the box's context menu, on the selection.
  ASSERT_TRUE(SetClipboardText(L"99"));
  for (const UINT command : {WM_CUT, WM_CLEAR, WM_PASTE}) SendMessageW(box, command, 0, 0);
  EXPECT_EQ(form_->Texts().Text(name), "114") << "the menu's Cut, Delete or Paste changed the text";
}

INSTANTIATE_TEST_SUITE_P(Boxes, ResultBoxTest, testing::ValuesIn([] {
                           std::vector<std::string_view> boxes;
                           for (const FormControl& control : kFormControls)
                             if (control.readOnly) boxes.push_back(control.name);
                           return boxes;
                         }()),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
}  // namespace kelbrin::win32_test
