#pragma once

namespace platform {
class Engine;
}

namespace content {

/// The application's identity.
inline constexpr const char* kPackageIdentifier = "com.kesto.squadfire";
inline constexpr const char* kVersion = "1.0.0";

/// Every component type scene files name, and the native plugins: the process's, as on a phone.
void registerGameTypes();
/// The engine's own part: its identity, the scene table, and the way back from a scene that will not build.
void setUpEngine(platform::Engine& engine);
/// Makes an engine this game's: both of the above.
void setUpGame(platform::Engine& engine);

}  // namespace content
