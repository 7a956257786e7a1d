// The state the rules decide from, built alike from what each window tells
// of its controls.

#include "FormState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "Keyboard.h"
#include "RowName.h"

namespace kelbrin {
namespace {

struct StatusOf {
  std::string_view control;
  ControlStatus status;
};

struct StateCase {
  std::string_view name;
  std::vector<StatusOf> statuses;  // every other control exists, shown and enabled
  std::vector<std::string_view> unavailable;
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

constexpr ControlStatus kGone{.exists = false};
constexpr ControlStatus kHidden{.hidden = true};
constexpr ControlStatus kDisabled{.disabled = true};

class StateOfTest : public testing::TestWithParam<StateCase> {};

TEST_P(StateOfTest, ListsTheUnavailableControls) {
  const StateCase& c = GetParam();
  std::vector<std::string_view> storage{"Edit1"};  // left over from a state before
  const auto statusOf = [&c](const FormControl& control) {
    for (const StatusOf& given : c.statuses)
      if (given.control == control.name) return given.status;
    return ControlStatus{};
  };
  const FormState state = StateOf("Edit14", "TabSheet3", statusOf, storage);
  EXPECT_EQ(std::vector<std::string_view>(state.unavailable.begin(), state.unavailable.end()), c.unavailable);
  EXPECT_EQ(state.focused, "Edit14");
  EXPECT_EQ(state.activePage, "TabSheet3");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateOfTest,
    testing::Values(StateCase{"all there, shown and enabled", {}, {}},
                    StateCase{"a hidden input box", {{"Edit14", kHidden}}, {"Edit14"}},
                    StateCase{"a disabled button", {{"Button4", kDisabled}}, {"Button4"}},
                    StateCase{"a disabled page", {{"TabSheet2", kDisabled}}, {"TabSheet2"}},
                    // Both toolkits hide the pages not shown; which one shows is the state's page.
                    StateCase{"the pages not shown are hidden", {{"TabSheet1", kHidden}, {"TabSheet2", kHidden}}, {}},
                    StateCase{"a control whose native control is gone", {{"Label15", kGone}}, {"Label15"}},
                    StateCase{"a page whose native control is gone", {{"TabSheet1", kGone}}, {"TabSheet1"}},
                    StateCase{
                        "several, in the description's order",
                        {{"Panel1", kDisabled}, {"Button1", kHidden}, {"Edit5", {.hidden = true, .disabled = true}}},
                        {"Button1", "Edit5", "Panel1"}}),
    [](const testing::TestParamInfo<StateCase>& info) { return RowName(info.param.name); });

// The rules go by what the state lists: the page-change rule passes over a
// disabled input box to the next tab stop.
TEST(StateOf, IsWhatTheRulesGoBy) {
  std::vector<std::string_view> storage;
  const auto statusOf = [](const FormControl& control) {
    return control.name == "Edit5" ? kDisabled : ControlStatus{};
  };
  const FormState state = StateOf("Edit14", "TabSheet3", statusOf, storage);
  EXPECT_EQ(FocusAfterPageChange(state, "TabSheet2"), "Edit6");
}

}  // namespace
}  // namespace kelbrin
