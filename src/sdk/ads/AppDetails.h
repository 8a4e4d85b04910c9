#pragma once

#include <string>

#include "platform/ui/UiTypes.h"

/// An application the house promotion advertises.
struct AppDetails {
  std::string url;
  std::string packageName;
  platform::Sprite icon;
};
