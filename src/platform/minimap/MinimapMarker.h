#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/minimap/MinimapEntry.h"

namespace platform {

/// Puts its object on the HUD minimap: an icon, and around it a circle area of circleRadius metres
/// (an objective's zone, a sentry's watch). Either can be hidden; an inactive object shows neither.
class MinimapMarker : public Component {
  SF_COMPONENT(MinimapMarker)

 public:
  std::string icon;
  Color color;
  bool hideMarker = false;
  bool hideCircleArea = false;
  float circleRadius = 0.0f;
  static void reflect(TypeBuilder<MinimapMarker>& type);

  void HideMarker(bool hidden) { hideMarker = hidden; }
  void HideCircleArea(bool hidden) { hideCircleArea = hidden; }

  /// What a renderer draws now: every live marker active in the hierarchy with something to show, in
  /// the engine's search order.
  static std::vector<MinimapEntry> drawList(const Engine& engine);
};

}  // namespace platform
