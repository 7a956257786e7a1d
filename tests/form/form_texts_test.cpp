// The rules of a window's texts over any front end's native calls: which
// controls have a text, that setting the same text does nothing, and that a
// label sizes itself to its new caption.

#include "FormTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace kelbrin {
namespace {

// The native side of a window, recording what the rules ask of it.
class RecordingWindow : public FormTexts {
 public:
  std::map<std::string_view, std::string> texts;
  std::vector<std::string> sets;  // "control=text"
  std::vector<std::string> fits;  // "label=caption"

 protected:
  std::string NativeText(const FormControl& control) const override {
    const auto found = texts.find(control.name);
    return found != texts.end() ? found->second : std::string(control.text);
  }
  void SetNativeText(const FormControl& control, std::string_view text) override {
    texts[control.name] = text;
    sets.push_back(std::string(control.name) + "=" + std::string(text));
  }
  void FitLabel(const FormControl& label, std::string_view caption) override {
    fits.push_back(std::string(label.name) + "=" + std::string(caption));
  }
};

TEST(FormTexts, ReadsWhatTheWindowShows) {
  RecordingWindow window;
  EXPECT_EQ(window.Text("Edit1"), "18");
  EXPECT_EQ(window.Text("Label5"), "Kör sugara: ");
}

TEST(FormTexts, SetsANewTextAndSizesALabel) {
  RecordingWindow window;
  window.SetText("Edit15", "4");
  window.SetText("Label5", "Kör sugara: 3.8");
  EXPECT_EQ(window.sets, (std::vector<std::string>{"Edit15=4", "Label5=Kör sugara: 3.8"}));
  EXPECT_EQ(window.fits, (std::vector<std::string>{"Label5=Kör sugara: 3.8"}));
  EXPECT_EQ(window.Text("Label5"), "Kör sugara: 3.8");
}

TEST(FormTexts, TheSameTextChangesNothing) {
  RecordingWindow window;
  window.SetText("Edit1", "18");
  window.SetText("Label5", "Kör sugara: ");
  window.SetText("Edit15", "");
  EXPECT_TRUE(window.sets.empty());
  EXPECT_TRUE(window.fits.empty());
}

TEST(FormTexts, OnlyEditBoxesAndLabelsHaveTexts) {
  RecordingWindow window;
  EXPECT_THROW(window.Text("Edit99"), std::logic_error);
  EXPECT_THROW(window.SetText("Button1", "x"), std::logic_error);
  EXPECT_THROW(window.Text("GroupBox1"), std::logic_error);
  EXPECT_THROW(window.SetText("TabSheet1", "x"), std::logic_error);
  EXPECT_TRUE(window.sets.empty());
}

}  // namespace
}  // namespace kelbrin
