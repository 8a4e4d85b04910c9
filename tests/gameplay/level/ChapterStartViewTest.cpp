#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "gameplay/ChapterGame.h"
#include "platform/core/GameObject.h"

namespace {

using testing_support::ChapterGame;

class ChapterStartView : public ::testing::TestWithParam<int> {};

// Every spawn point of every chapter is written as a turn about the vertical: it must read back level
// and look into the arena (whose centre is the origin), and the start view takes it so.
TEST_P(ChapterStartView, EverySpawnPointGivesALevelViewIntoTheArena) {
  const int chapter = GetParam();
  ChapterGame game;
  game.profile.store.SetInt("SelectedEnvironment", chapter - 1);
  game.load("Chapter_" + std::to_string(chapter));
  MyNPCWaveManager& waves = game.waves();
  std::vector<platform::GameObject*> points{waves.t.get()};
  for (const auto& child : waves.activeEnvironment_Logic->spawnPoints_Parent->children())
    points.push_back(child.get());
  ASSERT_EQ(points.size(), 5u);
  for (const platform::GameObject* point : points) {
    const glm::vec3 angles = point->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f) << point->name();
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f) << point->name();
    const glm::vec3 place = point->transform().position();
    const glm::vec3 inward = glm::normalize(glm::vec3(-place.x, 0.0f, -place.z));
    EXPECT_GT(glm::dot(point->transform().forward(), inward), 0.3f) << point->name() << " faces a wall";
  }
  const glm::vec3 view = waves.playerCameraSmoothMouseLook->baseRotation;
  EXPECT_NEAR(view.x, 0.0f, 1e-3f) << "the start view is level";
  EXPECT_NEAR(view.y, waves.t->transform().eulerAngles().y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterStartView, ::testing::Range(1, 7),
                         [](const auto& param) { return "Chapter_" + std::to_string(param.param); });

}  // namespace
