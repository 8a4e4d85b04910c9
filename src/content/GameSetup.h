#pragma once

namespace platform {
class Engine;
}

namespace content {

/// The application's identity.
inline constexpr const char* kPackageIdentifier = "com.kesto.squadfire";
inline constexpr const char* kVersion = "1.0.0";

/// Makes an engine this game's: its identity, every component type for scene files, and the scene table.
void setUpGame(platform::Engine& engine);

}  // namespace content
