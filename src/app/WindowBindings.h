#pragma once

namespace platform::desktop {
class DesktopFrontEnd;
}

namespace app {

/// Ties the window to this game: the sound and music switches of the profile. Keys and the mouse reach
/// the game through the engine's input record, as every driver's do.
void bindWindowToGame(platform::desktop::DesktopFrontEnd& frontEnd);

}  // namespace app
