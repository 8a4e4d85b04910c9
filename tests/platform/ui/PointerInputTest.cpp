/*
 * Plays pointer gestures into the engine's input and observes what the widgets make of them. Moves
 * and button changes are queued, and a frame must run before they reach the controls, so every
 * gesture is a series of queue and runFrame steps. Listeners count clicks, presses and releases,
 * and the trace shows which object received a press.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PressEvents.h"
#include "platform/ui/Widgets.h"

namespace platform {
namespace {

struct PointerInputTest : ::testing::Test {
  template <class W>
  W* widget(const char* name, Rect rect, GameObject* parent = nullptr) {
    auto* added = engine.activeScene().createObject(name, parent).addComponent<W>();
    added->rect = rect;
    return added;
  }
  /// The pointer goes down at `from`, moves to `to` a frame later and is released there.
  void drag(glm::vec2 from, glm::vec2 to) {
    engine.input().queuePointerMove(from);
    // Queued after the move, in the same frame, so that the press lands at the new position.
    engine.input().queuePointerButton(0, true);
    engine.runFrame();
    engine.input().queuePointerMove(to);
    engine.runFrame();
    engine.input().queuePointerButton(0, false);
    engine.runFrame();
  }

  Engine engine;
  PointerInput& pointer = engine.service<PointerInput>();
};

TEST_F(PointerInputTest, AClickIsAPressAndAReleaseOnTheSameControlThatShowsOnTop) {
  auto* ok = widget<Button>("Ok", {100, 100, 200, 100});
  auto* cancel = widget<Button>("Cancel", {400, 100, 200, 100});
  auto* covered = widget<Button>("Covered", {700, 100, 200, 100});
  widget<Image>("Popup", {650, 0, 400, 400});  // drawn after it: takes its presses
  // The first two counters are reset for each case, whereas coveredClicks runs through the whole
  // table and must still be zero at the end.
  int okClicks = 0, cancelClicks = 0, coveredClicks = 0;
  ok->onClick.addListener(*ok, [&] { ++okClicks; });
  cancel->onClick.addListener(*cancel, [&] { ++cancelClicks; });
  covered->onClick.addListener(*covered, [&] { ++coveredClicks; });
  // Ok spans x 100 to 300 and Cancel 400 to 600, so a drag from 150 to 450 starts on one and ends
  // on the other, and neither is clicked.
  const struct {
    glm::vec2 from, to;
    int ok, cancel;
  } cases[] = {
      {{150, 150}, {160, 160}, 1, 0},  // moved within the button
      {{150, 150}, {450, 150}, 0, 0},  // slid off onto another button
      {{450, 150}, {450, 150}, 0, 1},
      {{800, 150}, {800, 150}, 0, 0},  // under the popup
  };
  for (const auto& c : cases) {
    okClicks = cancelClicks = 0;
    drag(c.from, c.to);
    EXPECT_EQ(okClicks, c.ok) << c.from.x << " -> " << c.to.x;
    EXPECT_EQ(cancelClicks, c.cancel) << c.from.x << " -> " << c.to.x;
  }
  EXPECT_EQ(coveredClicks, 0);
  EXPECT_TRUE(engine.trace().contains("pointer: click Ok"));
  EXPECT_TRUE(engine.trace().contains("pointer: down Popup (no control)"));
}

TEST_F(PointerInputTest, AClickWithinOneFrameAndASliderThatFollowsThePointer) {
  auto* toggle = widget<Toggle>("Sound", {0, 0, 100, 100});
  auto* slider = widget<Slider>("Volume", {200, 0, 400, 50});
  engine.input().queuePointerMove({50, 50});
  engine.input().queuePointer();  // down and, a frame later, up
  engine.runFrame();
  // The second frame delivers the release, without which there would be no click to switch the
  // toggle.
  engine.runFrame();
  EXPECT_TRUE(toggle->isOn);
  drag({200, 25}, {500, 25});
  // The slider starts at x 200 and is 400 wide, so a pointer at 500 gives (500 - 200) / 400 =
  // 0.75.
  EXPECT_NEAR(slider->value, 0.75f, 1e-5f);
}

TEST_F(PointerInputTest, AHeldControlIsLetGoAtTheReleaseWhenThePointerLeavesItOrWhenItHides) {
  auto* fire = widget<Button>("Fire", {1600, 700, 200, 200});
  auto* events = fire->gameObject().addComponent<PressEvents>();
  // Presses add and releases subtract, so a missed release leaves 1 and a doubled one gives -1.
  int held = 0;
  events->onDown.addListener(*events, [&] { ++held; });
  events->onUp.addListener(*events, [&] { --held; });
  Input& input = engine.input();
  const auto down = [&] {
    // Inside the button, which covers x 1600 to 1800 and y 700 to 900.
    input.queuePointerMove({1700, 800});
    input.queuePointerButton(0, true);
    engine.runFrame();
    EXPECT_EQ(held, 1);
  };
  down();
  engine.runFrame();
  EXPECT_EQ(held, 1) << "held while pressed, not for one frame";
  input.queuePointerButton(0, false);
  engine.runFrame();
  EXPECT_EQ(held, 0);

  down();
  input.queuePointerMove({1000, 800});  // slides off
  engine.runFrame();
  EXPECT_EQ(held, 0);
  // The physical release comes after the control was already let go, and must not fire onUp again.
  input.queuePointerButton(0, false);
  engine.runFrame();
  EXPECT_EQ(held, 0) << "let go once";

  down();
  // Hidden with the pointer still down and no release queued: the next frame alone has to let the
  // control go.
  fire->gameObject().setActive(false);
  engine.runFrame();
  EXPECT_EQ(held, 0);
}

}  // namespace
}  // namespace platform
