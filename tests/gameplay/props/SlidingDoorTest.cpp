/*
 * Drives the chapter door through the running engine and checks that the player opens it, that
 * other characters do not, and that the kit's solid follows the visible object. Each test case
 * builds its own DoorGame with the kit's AI switched off, places a character or calls Open(), runs
 * time and compares the door's position with its solid or with a line of sight through the
 * doorway.
 */
#include <gtest/gtest.h>

#include "gameplay/ChapterGame.h"
#include "gameplay/player/PlayerPlacement.h"
#include "gameplay/props/SlidingDoor.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/KitTrigger.h"
#include "platform/kit/ShooterKit.h"

namespace {

using testing_support::ChapterGame;

/// Chapter_1's door: at (0, 1, 18), sliding 3.2 m along x in 1.2 s; the wall behind it is at z 20.
class DoorGame : public ChapterGame {
 public:
  DoorGame() {
    play();
    kit().setAiEnabled(false);
  }
  platform::kit::ShooterKit& kit() { return engine.service<platform::kit::ShooterKit>(); }
  platform::GameObject& door() { return object("Door0"); }
  SlidingDoor& sliding() { return *door().getComponent<SlidingDoor>(); }
  float x() { return door().transform().position().x; }
  /// Where the kit's solid of the door stands now.
  glm::vec3 solidCentre() {
    const auto* box = kit().world().findSolid(door().getComponent<platform::kit::KitBoxSolid>()->solidId());
    // A missing solid gives -99 on each axis, far from any expected position, so the comparisons
    // fail instead of reading through null.
    return box ? 0.5f * (box->min + box->max) : glm::vec3(-99.0f);
  }
  // The line runs at height 1 from z 16 to z 19.8: through the door at z 18, but short of the wall
  // at z 20, which would otherwise block it even with the door open.
  bool doorwayClear() { return kit().world().lineOfSight({0, 1, 16}, {0, 1, 19.8f}); }
  void putPlayer(glm::vec3 feet) { placePlayer(object("Player"), feet); }
};

TEST(SlidingDoor, ThePlayerSlidesItOpenOverItsTimeWithItsSolidAndAPauseHoldsIt) {
  struct Case {
    const char* how;
    bool sensor;
    glm::vec3 feet;
  };
  for (const Case& c : {Case{"walking into the doorway sensor", true, {0, 0, 16.8f}},
                        Case{"bumping the door itself", false, {0, 0, 17.55f}}}) {
    DoorGame game;
    // With the trigger off, the second case has to open the door by contact with it.
    game.door().getComponent<platform::kit::KitTrigger>()->setEnabled(c.sensor);
    ASSERT_FALSE(game.doorwayClear()) << c.how;
    game.putPlayer(c.feet);
    // This is half of the 1.2 s slide. The wide bounds below leave room for a late start.
    game.runFor(0.6);
    EXPECT_GT(game.x(), 0.2f) << c.how;
    EXPECT_LT(game.x(), 3.0f) << c.how;
    EXPECT_FLOAT_EQ(game.solidCentre().x, game.x()) << c.how << ": the solid moves along";
    EXPECT_FALSE(game.sliding().isOpen);
    game.engine.time().setTimeScale(0.0f);
    const float held = game.x();
    game.runFor(0.5);
    EXPECT_EQ(game.x(), held) << c.how << ": paused halfway";
    game.engine.time().setTimeScale(1.0f);
    // The pause must not count: 0.6 + 0.7 = 1.3 s of running time, just past the 1.2 s the slide
    // takes.
    game.runFor(0.7);
    EXPECT_TRUE(game.sliding().isOpen) << c.how;
    EXPECT_FLOAT_EQ(game.x(), 3.2f) << c.how;
    EXPECT_NEAR(game.solidCentre().x, 3.2f, 1e-5f) << c.how;
    EXPECT_NEAR(game.solidCentre().z, 18.0f, 1e-5f) << c.how;
    EXPECT_TRUE(game.doorwayClear()) << c.how;
  }
}

TEST(SlidingDoor, EnemiesAndTeamMatesDoNotOpenIt) {
  DoorGame game;
  // This is the spot from which the player opens the door through the sensor in the test above.
  for (auto* npc : game.engine.findAll<platform::kit::KitNpc>()) npc->placeAt({0, 0, 16.8f});
  // Without any NPC the loop above would place nobody and the test would prove nothing.
  ASSERT_FALSE(game.engine.findAll<platform::kit::KitNpc>().empty());
  game.runFor(2.0);
  EXPECT_EQ(game.x(), 0.0f);
  EXPECT_FALSE(game.doorwayClear());
}

TEST(SlidingDoor, WithNoOpeningTimeItIsOpenAtOnceAndOpensOnce) {
  DoorGame game;
  // No frame runs between Open() and the checks, so the door has to reach its end inside the call.
  game.sliding().openTime = 0.0f;
  game.sliding().Open();
  EXPECT_TRUE(game.sliding().isOpen);
  EXPECT_FLOAT_EQ(game.x(), 3.2f);
  game.sliding().Open();
  game.runFor(0.5);
  EXPECT_FLOAT_EQ(game.x(), 3.2f) << "a second opening does not slide it further";
}

}  // namespace
