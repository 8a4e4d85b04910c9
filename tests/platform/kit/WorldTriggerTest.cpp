/*
 * Steps a small physics world and checks the trigger events that each step leaves behind: one
 * enter, then stays, then one exit for a pair of agent and trigger. A helper flattens the event
 * list into text, so a whole step can be compared at once. The last test changes the world while
 * its event list is still being read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitTestWorld.h"

namespace platform::kit {
namespace {

using namespace kit::testing;
using Phase = TriggerEvent::Phase;

// Every entry ends in a space, so an expected text needs the trailing space too; a step without
// events gives an empty string.
std::string phases(const World& world) {
  std::string text;
  for (const TriggerEvent& e : world.events().triggers) {
    text += e.phase == Phase::Enter ? "enter:" : e.phase == Phase::Stay ? "stay:" : "exit:";
    text += e.tag + " ";
  }
  return text;
}

TEST(WorldTrigger, EnterOnceStayEachStepExitOnce) {
  World world;
  addFloor(world);
  world.addTrigger(Trigger::makeBox({{2, 0, -1}, {3, 2, 1}}, "Pickup"));
  const AgentId id = world.addAgent(agentAt({0, 0, 0}));
  world.findAgent(id)->desiredVelocity = {2.5f, 0, 0};  // 5 cm a step: crosses 1 m + 2 radii in 36 steps
  std::vector<std::string> seen;
  for (int i = 0; i < 120; ++i) {
    world.step(kStep);
    // Steps before the agent arrives and after it has left have no events and are dropped, so seen
    // holds just the steps of the overlap.
    if (!phases(world).empty()) seen.push_back(phases(world));
  }
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), "enter:Pickup ");
  for (std::size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], "stay:Pickup ") << "step " << i;
  EXPECT_EQ(seen.back(), "exit:Pickup ");
}

TEST(WorldTrigger, RemovingATriggerOrAgentEndsItsOverlapsWithExitNextStep) {
  World world;
  const TriggerId zone = world.addTrigger(Trigger::makeSphere({0, 1, 0}, 2.0f, "Zone"));
  const AgentId first = world.addAgent(agentAt({0, 0, 0}));
  const AgentId second = world.addAgent(agentAt({1, 0, 0}));
  // This world has no floor, so gravity is turned off to keep both agents inside the sphere.
  for (AgentId id : {first, second}) world.findAgent(id)->desc.gravityScale = 0.0f;
  world.step(kStep);
  EXPECT_EQ(phases(world), "enter:Zone enter:Zone ");
  world.removeAgent(first);
  world.step(kStep);
  ASSERT_EQ(world.events().triggers.size(), 2u);
  EXPECT_EQ(world.events().triggers[0].phase, Phase::Exit);
  EXPECT_EQ(world.events().triggers[0].agent, first);
  // The exit event carries the id of an agent that is already gone, so a reader of events has to
  // expect a null lookup.
  EXPECT_EQ(world.findAgent(world.events().triggers[0].agent), nullptr);
  EXPECT_EQ(world.events().triggers[1].phase, Phase::Stay);
  world.removeTrigger(zone);
  world.step(kStep);
  EXPECT_EQ(phases(world), "exit:Zone ");
  world.step(kStep);
  EXPECT_EQ(phases(world), "");
}

TEST(WorldTrigger, HandlersMayRemoveAndAddWhileReadingTheEvents) {
  World world;
  world.addTrigger(Trigger::makeBox({{-1, -1, -1}, {1, 3, 1}}, "Mine"));
  std::vector<AgentId> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(world.addAgent(agentAt({0.1f * i, 0, 0})));
  world.step(kStep);
  int handled = 0;
  for (const TriggerEvent& e : world.events().triggers) {
    ++handled;
    // All three changes happen inside the loop over the event list, so the list must stay as it is
    // until the next step.
    world.removeAgent(e.agent);
    world.addAgent(agentAt({20, 0, 0}));
    world.addTrigger(Trigger::makeBox({{19, -1, -1}, {21, 3, 1}}, "Another"));
  }
  EXPECT_EQ(handled, 4);
  world.step(kStep);
  int exits = 0;
  // The agents added at x = 20 stand inside the boxes added around them, so other phases are
  // ignored here.
  for (const TriggerEvent& e : world.events().triggers) exits += e.phase == Phase::Exit ? 1 : 0;
  EXPECT_EQ(exits, 4);
}

}  // namespace
}  // namespace platform::kit
