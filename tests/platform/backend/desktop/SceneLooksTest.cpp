/*
 * Parses scene looks from JSON and checks which value a scene ends up with: its own, the file's
 * default or the built-in one.
 */
#include <gtest/gtest.h>

#include "platform/backend/desktop/SceneLooks.h"
#include "platform/log/DebugLog.h"

namespace {

using platform::desktop::SceneLooks;

TEST(SceneLooks, ASceneOverridesTheDefaultMemberByMember) {
  const SceneLooks looks = SceneLooks::parse(R"({
    "default": {"sky": [0.1, 0.2, 0.3], "fogEnd": 50, "tags": {"Wood": [0.5, 0.3, 0.1]}, "factions": {"2": [1, 0, 0]}},
    "scenes": {"Night": {"sky": [0, 0, 0.1], "tags": {"Metal": [0.4, 0.4, 0.5]}}}})");
  EXPECT_EQ(looks.of("Night").sky, glm::vec3(0, 0, 0.1f));
  EXPECT_EQ(looks.of("Night").fogEnd, 50);
  // Maps are merged, not replaced: Wood comes from the default and Metal from the scene.
  EXPECT_EQ(looks.of("Night").tags.size(), 2u);
  // Day is not listed under scenes, so it gets the default look as it is.
  EXPECT_EQ(looks.of("Day").sky, glm::vec3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(looks.of("Day").factionColor(2), glm::vec3(1, 0, 0));
}

// A faulty member costs only itself, and its value stays the one a freshly made SceneLook has.
TEST(SceneLooks, AFaultIsLoggedAndTheBuiltInLookStandsIn) {
  const platform::desktop::SceneLook builtIn;
  const struct {
    const char* text;
    const char* logged;
  } cases[] = {
      {"{", "SceneLooks: the file: invalid JSON"},
      {R"({"default": {"sky": [1, 2]}})", "SceneLooks: default.sky: expected three numbers"},
      {R"({"default": {"fogStart": "near"}})", "SceneLooks: default.fogStart: expected a number"},
      {R"({"default": {"factions": {"red": [1, 0, 0]}}})",
       "SceneLooks: default.factions.red: not a faction number"},
  };
  for (const auto& c : cases) {
    // A new sink for each case keeps the count below to the faults of that one text.
    platform::CapturingLogSink log;
    const SceneLooks looks = SceneLooks::parse(c.text);
    EXPECT_EQ(looks.of("Any").sky, builtIn.sky) << c.text;
    EXPECT_EQ(looks.of("Any").fogStart, builtIn.fogStart) << c.text;
    ASSERT_EQ(log.lines().size(), 1u) << c.text;
    EXPECT_NE(log.lines()[0].message.find(c.logged), std::string::npos) << log.lines()[0].message;
  }
}

}  // namespace
