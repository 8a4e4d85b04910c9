#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct KeyState {
  bool down, held, up;
  bool operator==(const KeyState&) const = default;
};

KeyState stateOf(const Input& input, KeyCode key) {
  return {input.keyDown(key), input.keyHeld(key), input.keyUp(key)};
}

TEST(InputTest, QueuedChangesShowInTheNextFrameOnly) {
  Input input;
  input.queueKey(KeyCode::W, true);
  EXPECT_EQ(stateOf(input, KeyCode::W), (KeyState{false, false, false}));
  input.beginFrame();
  EXPECT_EQ(stateOf(input, KeyCode::W), (KeyState{true, true, false}));
  input.beginFrame();
  EXPECT_EQ(stateOf(input, KeyCode::W), (KeyState{false, true, false}));
  input.queueKey(KeyCode::W, false);
  input.beginFrame();
  EXPECT_EQ(stateOf(input, KeyCode::W), (KeyState{false, false, true}));
  EXPECT_EQ(stateOf(input, KeyCode::S), (KeyState{false, false, false}));
}

TEST(InputTest, ATapIsDownForOneFrameAndRepeatsAsNewPresses) {
  Input input;
  input.queueBackKey();
  input.beginFrame();
  EXPECT_TRUE(input.backKeyDown());
  input.queueBackKey();
  input.beginFrame();
  EXPECT_TRUE(input.backKeyDown()) << "a tap in consecutive frames is a new press each time";
  input.beginFrame();
  EXPECT_FALSE(input.backKeyDown());
  EXPECT_FALSE(input.keyHeld(KeyCode::Back));
}

TEST(InputTest, PointerButtonsAndPositionFollowTheQueue) {
  Input input;
  input.queuePointerMove({640, 360});
  input.queuePointerButton(1, true);
  input.queuePointerButton(7, true);  // no such button: ignored
  input.beginFrame();
  EXPECT_EQ(input.pointerPosition(), glm::vec2(640, 360));
  EXPECT_TRUE(input.pointerDown(1));
  EXPECT_FALSE(input.pointerDown(0));
  EXPECT_FALSE(input.pointerHeld(7));
  EXPECT_FALSE(input.pointerHeld(-1));
  input.queuePointer();
  input.beginFrame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld(1));
  input.beginFrame();
  EXPECT_TRUE(input.pointerUp());
}

}  // namespace
}  // namespace platform
