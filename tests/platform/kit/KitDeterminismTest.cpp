/*
 * Plays the same small battle several times and compares the ordered list of hits and deaths, to
 * show that the outcome depends on the seed alone. Each call of fight() builds its own rig, so
 * nothing carries over from one run to the next.
 */
#include <gtest/gtest.h>

#include "platform/kit/KitRig.h"

namespace platform::kit::testing {
namespace {

/// A short fight (a companion and the player against three enemies); what happened, in order.
std::vector<std::string> fight(std::uint32_t seed) {
  KitRig rig;
  // Seeded before the fighters exist, so that random numbers drawn during their setup follow the
  // seed too.
  rig.engine.random().setSeed(seed);
  std::vector<std::string> story;
  rig.kit.events().hit.subscribe([&](const KitHit& hit) {
    // The hit points before the hit go into the entry, so two fights that strike the same targets
    // in the same order still differ if the damage does.
    story.push_back(hit.target->name() + " " + std::to_string(hit.hitPointsBefore));
  });
  rig.kit.events().died.subscribe(
      [&](const KitDeath& death) { story.push_back(death.agent->name() + " died"); });
  rig.player();
  rig.npc("Companion", {2, 0, 0}, 0, kPlayerFaction, [](KitNpc& npc) { npc.accuracy = 0.5f; });
  // Places the enemies at x = -6, 0 and 6, 18 m ahead and turned to face the player.
  for (int i = 0; i < 3; ++i)
    rig.npc("Enemy" + std::to_string(i), {-6.0f + 6.0f * static_cast<float>(i), 0, 18}, 180, 2,
            [](KitNpc& npc) {
              npc.hunt = true;
              npc.accuracy = 0.4f;
            });
  rig.seconds(12);
  return story;
}

TEST(KitDeterminismTest, TheSameSeedFightsTheSameFight) {
  const auto first = fight(5);
  // Without a minimum length, two empty stories would compare equal and prove nothing.
  ASSERT_GT(first.size(), 10u);
  EXPECT_EQ(fight(5), first);
  EXPECT_NE(fight(6), first) << "the seed steers the spread";
}

}  // namespace
}  // namespace platform::kit::testing
