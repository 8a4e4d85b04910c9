/*
 * Runs short simulated fights to check how a captain component on the player commands another
 * character. Each test builds its own rig, adds the component to the player and hands it one
 * character. A character of the player's faction is taken on, while one of faction 2 is turned
 * away with a log line.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/kit/KitRefs.h"
#include "platform/kit/KitRig.h"
#include "platform/log/DebugLog.h"
#include "platform/squad/SquadCaptain.h"

namespace platform::kit::testing {
namespace {

TEST(SquadCaptainTest, FollowersKeepNearTheCaptainAndFightWhoeverHitsIt) {
  KitRig rig;
  KitPlayer& player = rig.player();
  KitNpc& follower =
      rig.npc("Follower", {0, 0, -20}, 0, kPlayerFaction, [](KitNpc& npc) { npc.viewCone = 10; });
  // Out of the follower's narrow cone: only the captain's order sends it after the attacker.
  KitNpc& attacker = rig.npc("Attacker", {15, 0, 0}, -90, 2, [](KitNpc& npc) { npc.attackDamage = 1; });
  auto* captain = player.gameObject().addComponent<SquadCaptain>();
  captain->AddFollower(refTo(&follower));
  rig.kit.setAiEnabled(false);
  rig.seconds(0.1);
  rig.kit.setAiEnabled(true);
  // Invulnerability keeps the attacker alive under fire, so it can still be the follower's target
  // after the eight seconds.
  attacker.damage()->invulnerable = true;
  rig.seconds(8);
  // The follower started 20 units away, so it has to walk to pass.
  EXPECT_LT(glm::distance(rig.agent(follower).feet, rig.agent(player).feet), 4.5f)
      << "it came to the captain";
  EXPECT_EQ(follower.target(), attacker.agentId()) << "the attacker hit the captain";
  EXPECT_GT(follower.shotsFired, 0);
}

TEST(SquadCaptainTest, AFollowerOfAnotherFactionIsRefused) {
  CapturingLogSink log;
  KitRig rig;
  KitPlayer& player = rig.player();
  KitNpc& enemy = rig.npc("Enemy", {0, 0, 20}, 0, 2);
  auto* captain = player.gameObject().addComponent<SquadCaptain>();
  captain->AddFollower(refTo(&enemy));
  EXPECT_EQ(captain->FollowerCount(), 0);
  EXPECT_TRUE(log.contains("SquadCaptain on 'Player': 'Enemy' is of another faction; not a follower"));
}

}  // namespace
}  // namespace platform::kit::testing
