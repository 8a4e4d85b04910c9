#include <gtest/gtest.h>

#include "platform/backend/desktop/MinimapRenderer.h"

namespace {

using platform::desktop::MinimapRenderer;
using platform::desktop::WorldView;

TEST(MinimapRenderer, ThePlayersFacingPointsUpTheMap) {
  constexpr glm::vec2 centre{MinimapRenderer::kArea.x + MinimapRenderer::kArea.width / 2,
                             MinimapRenderer::kArea.y + MinimapRenderer::kArea.height / 2};
  constexpr float k = MinimapRenderer::kPixelsPerMetre;
  const struct {
    glm::vec3 forward;  ///< where the player looks (pitch does not matter)
    glm::vec3 point;    ///< relative to the eye
    glm::vec2 onMap;    ///< relative to the map's centre
  } cases[] = {
      {{0, 0, 1}, {0, 0, 10}, {0, -10 * k}},         // ahead: up
      {{0, 0, 1}, {10, 0, 0}, {10 * k, 0}},          // +x is the right when facing +z
      {{1, 0, 0}, {10, 0, 0}, {0, -10 * k}},         // turned right: +x is ahead
      {{1, 0, 0}, {0, 0, 10}, {-10 * k, 0}},         // ... and +z on the left
      {{0, -0.6f, 0.8f}, {0, 5, -10}, {0, 10 * k}},  // looking down; height is not drawn
  };
  for (const auto& c : cases) {
    WorldView view;
    view.eye = {3, 1.6f, -2};
    view.forward = c.forward;
    const glm::vec2 at = MinimapRenderer::toMap(view, view.eye + c.point) - centre;
    EXPECT_NEAR(at.x, c.onMap.x, 1e-3) << c.forward.x << ' ' << c.point.x << ' ' << c.point.z;
    EXPECT_NEAR(at.y, c.onMap.y, 1e-3) << c.forward.x << ' ' << c.point.x << ' ' << c.point.z;
  }
}

}  // namespace
