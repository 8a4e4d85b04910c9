#pragma once

namespace platform::kit {

/// Registers every component type of the shooter kit and the touch-controls, minimap and squad kits.
void registerKitTypes();

}  // namespace platform::kit
