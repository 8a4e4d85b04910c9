#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/ui/UiTypes.h"

namespace platform {

/// One marker as a minimap renderer draws it.
struct MinimapEntry {
  std::string object;        ///< the marked object's name
  glm::vec3 position{0.0f};  ///< world position; the renderer projects it onto the map
  float heading = 0.0f;      ///< the object's yaw, degrees
  std::string icon;
  Color color;
  bool showMarker = true;
  bool showCircle = false;
  float circleRadius = 0.0f;  ///< m
};

}  // namespace platform
