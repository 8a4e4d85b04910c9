/*
 * Exercises single widgets by calling them directly, with no frames or pointer input. Each test
 * attaches a listener and compares what it heard with the widget's own state or return value.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace platform {
namespace {

TEST(WidgetsTest, ButtonPressesOnlyWhenActiveAndInteractable) {
  Engine engine;
  GameObject& panel = engine.activeScene().createObject("panel");
  auto* button = engine.activeScene().createObject("ok", &panel).addComponent<Button>();
  int clicks = 0;
  button->onClick.addListener(*button, [&clicks] { ++clicks; });
  EXPECT_TRUE(button->press());
  button->interactable = false;
  EXPECT_FALSE(button->press());
  button->interactable = true;
  // The parent is switched off, not the button itself: a control under an inactive ancestor counts
  // as inactive.
  panel.setActive(false);
  EXPECT_FALSE(button->press());
  EXPECT_EQ(clicks, 1);
}

TEST(WidgetsTest, SliderClampsRoundsAndReportsChangesOnly) {
  Engine engine;
  auto* slider = engine.activeScene().createObject("s").addComponent<Slider>();
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> heard;
  slider->onValueChanged.addListener(*slider, [&heard](float v) { heard.push_back(v); });
  slider->setValue(3.6f);
  slider->setValue(4.2f);  // rounds to 4: a change
  slider->setValue(3.9f);  // rounds to 4 again: no change
  slider->setValue(99.0f);
  // 3.6 becomes 4 and is reported; 4.2 and 3.9 give 4 again and stay silent; 99 is clamped to
  // maxValue, 10.
  EXPECT_EQ(heard, (std::vector<float>{4, 10}));
}

TEST(WidgetsTest, InputFieldCutsAtTheCharacterLimitWithoutSplittingCharacters) {
  Engine engine;
  auto* input = engine.activeScene().createObject("name").addComponent<InputField>();
  input->characterLimit = 3;
  std::string ended;
  input->onEndEdit.addListener(*input, [&ended](const std::string& text) { ended = text; });
  input->typeText("\xC3\xA9t\xC3\xA9s");  // "étés": four characters, six bytes
  // Three characters remain in five bytes, so the limit counts UTF-8 characters and not bytes.
  EXPECT_EQ(input->text, "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(ended, input->text);
}

}  // namespace
}  // namespace platform
