/*
 * Builds markers on scene objects and checks the draw list made from them: an active marker stays
 * listed while its icon or its circle is still to be shown.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

TEST(MinimapMarkerTest, TheDrawListShowsWhatIsNotHiddenOfActiveMarkers) {
  Engine engine;
  // The object's name doubles as its icon, and the returned reference lets the test hide the
  // marker later.
  auto mark = [&](const char* name, glm::vec3 at, float radius) -> MinimapMarker& {
    GameObject& object = engine.activeScene().createObject(name);
    object.transform().setPosition(at);
    auto* marker = object.addComponent<MinimapMarker>();
    marker->icon = name;
    marker->circleRadius = radius;
    return *marker;
  };
  mark("Player", {1, 0, 2}, 0);
  MinimapMarker& zone = mark("Zone", {5, 0, 5}, 3);
  MinimapMarker& enemy = mark("Enemy", {9, 0, 9}, 0);
  MinimapMarker& gone = mark("Gone", {0, 0, 0}, 0);
  // An inactive object is left out altogether, so three of the four markers remain.
  gone.gameObject().setActive(false);

  auto entries = MinimapMarker::drawList(engine);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].object, "Player");
  EXPECT_EQ(entries[0].position, glm::vec3(1, 0, 2));
  EXPECT_TRUE(entries[1].showCircle);
  EXPECT_FALSE(entries[0].showCircle) << "no radius, no circle";

  zone.HideMarker(true);
  // Enemy has radius 0, so hiding its icon leaves nothing to draw, while Zone keeps its circle of
  // radius 3.
  enemy.HideMarker(true);
  entries = MinimapMarker::drawList(engine);
  ASSERT_EQ(entries.size(), 2u) << "a hidden marker with nothing else to show is left out";
  EXPECT_EQ(entries[1].object, "Zone");
  EXPECT_FALSE(entries[1].showMarker);
  EXPECT_TRUE(entries[1].showCircle);
  zone.HideCircleArea(true);
  EXPECT_EQ(MinimapMarker::drawList(engine).size(), 1u);
}

}  // namespace
}  // namespace platform
