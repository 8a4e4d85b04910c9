#pragma once

/// The screens the top bar opens over whatever is shown, in a menu or a level: the settings panel, the
/// coin offers and its exit question.
namespace topbar {

/// Closes the one of them that is shown, as its close button would, and says whether one was: the back
/// key closes that before anything under it.
bool closeShownScreen();

}  // namespace topbar
