#pragma once

namespace platform {
class Engine;
}
namespace platform::desktop {
class DesktopFrontEnd;
}

namespace app {

/// Ties the window to this game: the sound and music switches of the profile, and the digit keys to
/// the in-game weapon panel (key k chooses weapon k when its button may be pressed).
void bindWindowToGame(platform::desktop::DesktopFrontEnd& frontEnd, platform::Engine& engine);

}  // namespace app
