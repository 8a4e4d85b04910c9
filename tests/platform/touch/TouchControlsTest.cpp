/*
 * Drives the touch buttons and the cursor lock through a real engine. Presses and releases are
 * queued and take effect when the next frame runs, so each test alternates between queueing,
 * running a frame and asking for the state. Buttons are told apart by name.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/touch/TouchControls.h"

namespace platform {
namespace {

struct TouchControlsTest : ::testing::Test {
  Engine engine;
  TouchControls& touch = engine.service<TouchControls>();
};

TEST_F(TouchControlsTest, APressIsSeenFromTheNextFrameDownForOneFrameHeldUntilReleased) {
  engine.runFrame();
  touch.queue("Fire", true);
  EXPECT_FALSE(touch.held("Fire")) << "not within the frame it was queued in";
  engine.runFrame();
  EXPECT_TRUE(touch.held("Fire"));
  EXPECT_TRUE(touch.down("Fire"));
  engine.runFrame();
  EXPECT_TRUE(touch.held("Fire"));
  // The press edge lasted one frame, while the held state stays until a release is processed.
  EXPECT_FALSE(touch.down("Fire"));
  touch.queue("Fire", false);
  engine.runFrame();
  EXPECT_FALSE(touch.held("Fire"));
  EXPECT_TRUE(touch.up("Fire"));
  EXPECT_FALSE(touch.held("Throw Grenade")) << "buttons are apart";
}

TEST_F(TouchControlsTest, ALockedButtonIgnoresDirectControlUntilUnlocked) {
  engine.runFrame();
  touch.queue("Fire", true);
  engine.runFrame();
  touch.lock("Fire", true);
  // No frame runs in between: the lock acts at once, unlike a queued press.
  EXPECT_FALSE(touch.held("Fire")) << "locking releases it";
  touch.queue("Fire", true);
  engine.runFrame();
  EXPECT_FALSE(touch.held("Fire"));
  EXPECT_TRUE(touch.locked("Fire"));
  touch.lock("Fire", false);
  // A new press is needed, as the one queued under the lock was dropped.
  touch.queue("Fire", true);
  engine.runFrame();
  EXPECT_TRUE(touch.held("Fire"));
}

TEST_F(TouchControlsTest, TheCursorLocksForLookingAndIsReleasedForMenus) {
  touch.lockCursor();
  EXPECT_TRUE(engine.input().cursorLocked());
  EXPECT_FALSE(engine.input().cursorVisible());
  touch.releaseCursor();
  EXPECT_FALSE(engine.input().cursorLocked());
  EXPECT_TRUE(engine.input().cursorVisible());
}

}  // namespace
}  // namespace platform
