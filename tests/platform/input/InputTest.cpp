/*
 * Feeds key, pointer, look and stick changes into an input queue and checks what each frame then
 * reads. Queued changes show only after beginFrame, which also ends the down and up states of the
 * frame before, while held lasts until a release. The later tests put a key map between the
 * pressed keys and the keys the game reads, and take a single press away for key binding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"

namespace platform {
namespace {

// Holds all three answers for a key, so one comparison also covers those that must be false.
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
  // No release was queued; a tap lets go by itself.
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
  // A tap of the default button: down in one frame and up in the next, with no release queued
  // here. Button 1 was pressed earlier and not released, so it is still held.
  input.queuePointer();
  input.beginFrame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerHeld(1));
  input.beginFrame();
  EXPECT_TRUE(input.pointerUp());
}

TEST(InputTest, LookMotionIsOneFramesSumAndTheStickStaysWhereTheKeysOrADriverPutIt) {
  Input input;
  input.queueLook({3, -1});
  input.queueLook({2, 4});
  // Added in, the NaN would spoil the whole sum. The entry goes as a whole, its y of 1 included,
  // so the sums are 3 + 2 = 5 and -1 + 4 = 3.
  input.queueLook({std::nanf(""), 1});  // dropped
  input.beginFrame();
  EXPECT_EQ(input.lookDelta(), glm::vec2(5, 3));
  input.beginFrame();
  EXPECT_EQ(input.lookDelta(), glm::vec2(0, 0));

  // Keys held, in order, and the stick they put.
  const struct {
    KeyCode key;
    bool down;
    glm::vec2 stick;
  } steps[] = {
      {KeyCode::W, true, {0, 1}},  {KeyCode::D, true, {1, 1}},     {KeyCode::Left, true, {0, 1}},
      {KeyCode::W, false, {0, 0}}, {KeyCode::Down, true, {0, -1}}, {KeyCode::D, false, {-1, -1}},
  };
  // Keys stay down from one step to the next, and the stick is the sum of those held. Left cancels
  // D in the third step; once D is released in the last one, Left and Down remain and give (-1,
  // -1).
  for (const auto& step : steps) {
    input.queueKey(step.key, step.down);
    input.beginFrame();
    EXPECT_EQ(input.stick(), step.stick) << static_cast<int>(step.key) << ' ' << step.down;
    EXPECT_TRUE(input.stickChanged());
  }
  input.beginFrame();
  EXPECT_FALSE(input.stickChanged());
  input.queueStick({0.5f, 9});
  input.beginFrame();
  EXPECT_EQ(input.stick(), glm::vec2(0.5f, 1)) << "a driver's stick, clamped";
  // Left and Down are still held here, so working the stick out again from the keys would give
  // (-1, -1) and lose the driver's value.
  input.queueKey(KeyCode::G, true);
  input.beginFrame();
  EXPECT_EQ(input.stick(), glm::vec2(0.5f, 1)) << "other keys leave it";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(InputKeyMapTest, PressedKeysReadThroughTheMapAndTheControllerGoesPastIt) {
  Input input;
  KeyMap map;
  // The first entry makes a press of F read as R. The second makes the R key itself read as no
  // key.
  map.set(KeyCode::F, KeyCode::R);
  map.set(KeyCode::R, std::nullopt);
  input.setKeyMap(map);
  input.queueKeyPress(KeyCode::F);
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(KeyCode::R));
  EXPECT_FALSE(input.keyHeld(KeyCode::F));
  input.queueKey(KeyCode::R, true);
  input.beginFrame();
  EXPECT_FALSE(input.keyHeld(KeyCode::R)) << "the key whose action moved reads as none";
  // Names the key the game reads rather than the one pressed, so the empty entry for R does not
  // stop it.
  input.queueGameKey(KeyCode::R, true);
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(KeyCode::R));
}

TEST(InputKeyMapTest, ANewMapReleasesHeldKeys) {
  Input input;
  input.queueKey(KeyCode::W, true);
  input.beginFrame();
  KeyMap map;
  map.set(KeyCode::W, std::nullopt);
  // W is held at this point, and under the new map its later release would reach no key. It
  // therefore has to be let go by the change of map, or the stick would stay at (0, 1).
  input.setKeyMap(map);
  input.beginFrame();
  EXPECT_TRUE(input.keyUp(KeyCode::W));
  EXPECT_EQ(input.stick(), glm::vec2(0, 0)) << "the walk stops";
}

TEST(InputKeyMapTest, ACapturedKeyAndItsReleaseReachNoKey) {
  Input input;
  input.captureNextKey();
  input.queueBackKey();
  input.beginFrame();
  EXPECT_EQ(input.capturedKey(), KeyCode::Back);
  EXPECT_FALSE(input.backKeyDown()) << "Escape that cancels a binding must not also close the screen";
  EXPECT_FALSE(input.capturingKey());
  input.beginFrame();
  // The captured key can be read for one frame only.
  EXPECT_EQ(input.capturedKey(), std::nullopt);

  input.captureNextKey();
  input.queueKey(KeyCode::F, true);
  input.beginFrame();
  EXPECT_EQ(input.capturedKey(), KeyCode::F);
  // The release belongs to the captured press, while the press after it is a new one. Both arrive
  // in the same frame, and the new press must still count.
  input.queueKey(KeyCode::F, false);
  input.queueKey(KeyCode::F, true);
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(KeyCode::F)) << "only the captured press is taken";
}

}  // namespace
}  // namespace platform
