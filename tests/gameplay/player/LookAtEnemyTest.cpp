/*
 * Checks how a LookAtEnemy tracker turns towards its enemy, and how the player glue picks that
 * enemy. The fixture builds a bare scene with a view, a gun and an enemy, and measures the gun's
 * turn as an angle from +z. The last test uses a full level instead and compares the glue's choice
 * with a search of the kit's enemy registry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "gameplay/ChapterGame.h"
#include "gameplay/player/CustomCharacterController.h"
#include "gameplay/player/LookAtEnemy.h"
#include "platform/kit/KitNpc.h"
#include "platform/kit/ShooterKit.h"
#include "platform/scene/Scene.h"

namespace {

// Rounding can push the dot product of two unit vectors slightly past 1, where acos returns NaN;
// the clamp prevents that. Neither vector may have zero length.
float degreesBetween(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

/// A tracker at the origin, its view cone looking down +z, an enemy 10 m away `offAxis` degrees to the right.
class LookAtEnemyTest : public ::testing::Test {
 protected:
  // The enemy stands at 10 × (sin, 0, cos): 30 degrees gives about (5, 0, 8.66). One frame has
  // already run on return, so the gun may have begun to turn and tests of speed must take their
  // own starting angle.
  LookAtEnemy& tracker(float offAxis) {
    platform::GameObject& view = game.engine.activeScene().createObject("View");
    platform::GameObject& gun = game.engine.activeScene().createObject("Gun");
    platform::GameObject& enemy = game.engine.activeScene().createObject("Enemy");
    const float radians = glm::radians(offAxis);
    enemy.transform().setPosition({10.0f * std::sin(radians), 0.0f, 10.0f * std::cos(radians)});
    auto* look = gun.addComponent<LookAtEnemy>();
    // The cone starts from a separate object that does not turn with the gun, so tracking cannot
    // widen or shift it.
    look->fovStartPoint = view.shared_from_this();
    look->enemy = enemy.shared_from_this();
    game.engine.runFrame();
    return *look;
  }
  // The angle is unsigned: a turn to the left would read the same as one to the right.
  float turned(const LookAtEnemy& look) { return degreesBetween(look.transform().forward(), {0, 0, 1}); }

  testing_support::ScreenGame game;
};

struct ConeCase {
  float offAxis;
  bool tracks;
};

class LookAtEnemyCone : public LookAtEnemyTest, public ::testing::WithParamInterface<ConeCase> {};

// The cases 44 and 46 enclose the limit. One second is ample, since 44 degrees take 0.22 seconds
// at 200 degrees per second; outside the cone the gun must not move at all.
TEST_P(LookAtEnemyCone, TracksOnlyInsideMaxAngle) {
  LookAtEnemy& look = tracker(GetParam().offAxis);
  game.runFor(1.0);
  if (GetParam().tracks)
    EXPECT_NEAR(turned(look), GetParam().offAxis, 0.1f);
  else
    EXPECT_EQ(turned(look), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Angles, LookAtEnemyCone,
                         ::testing::Values(ConeCase{0.0f, true}, ConeCase{30.0f, true}, ConeCase{44.0f, true},
                                           ConeCase{46.0f, false}, ConeCase{120.0f, false}));

// At 200 degrees per second, 0.1 seconds gives 20 degrees, which stays short of the enemy at 40 so
// that the speed is the limit and not the target. A time scale of 0 must stop the turn entirely.
TEST_F(LookAtEnemyTest, TurnsAtMostLookSpeedDegreesPerSecondOfGameTime) {
  LookAtEnemy& look = tracker(40.0f);
  const float before = turned(look);
  game.runFor(0.1);
  EXPECT_NEAR(turned(look) - before, 20.0f, 0.5f);
  game.engine.time().setTimeScale(0.0f);
  const float paused = turned(look);
  game.runFor(0.5);
  EXPECT_EQ(turned(look), paused);
}

// The first frame ran at the default speed, so the comparison is with the angle reached by then
// and not with zero.
TEST_F(LookAtEnemyTest, ANegativeLookSpeedStandsStillInsteadOfTurningAway) {
  LookAtEnemy& look = tracker(30.0f);
  look.lookSpeed = -200.0f;
  const float before = turned(look);
  game.runFor(0.5);
  EXPECT_EQ(turned(look), before);
}

TEST(NearestEnemy, TheGlueAimsItsTrackersAtTheNearestEnemyOfTheRegistry) {
  testing_support::ChapterGame game(1, 2);
  game.play();
  game.engine.service<platform::kit::ShooterKit>().setAiEnabled(false);
  game.runFor(3.0);
  auto& glue = *CustomCharacterController::instance();
  const auto& enemies = game.engine.service<platform::kit::ShooterKit>().enemies();
  // With a single enemy any choice would be the nearest, so at least two are required.
  ASSERT_GE(enemies.size(), 2u);
  ASSERT_EQ(glue.enemiesList.size(), enemies.size()) << "the candidates follow the registry";
  ASSERT_FALSE(glue.lookAtEnemies.empty());
  const glm::vec3 here = glue.transform().position();
  // The strict comparison keeps the first of two equally distant enemies. Distances are taken from
  // the glue's own position.
  const platform::GameObject* nearest = nullptr;
  for (const auto* npc : enemies)
    if (!nearest || glm::distance(npc->transform().position(), here) <
                        glm::distance(nearest->transform().position(), here))
      nearest = &npc->gameObject();
  EXPECT_EQ(glue.closestEnemy.get(), nearest);
  for (const auto& look : glue.lookAtEnemies) EXPECT_EQ(look->enemy.get(), nearest);
}

}  // namespace
