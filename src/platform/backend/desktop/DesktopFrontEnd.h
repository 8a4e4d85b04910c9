#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/desktop/DesktopAudio.h"
#include "platform/backend/desktop/DesktopInput.h"
#include "platform/backend/desktop/DesktopWindow.h"
#include "platform/backend/desktop/FightSounds.h"
#include "platform/backend/desktop/HudOverlay.h"
#include "platform/backend/desktop/MinimapRenderer.h"
#include "platform/backend/desktop/QuadRenderer.h"
#include "platform/backend/desktop/ScaledWorld.h"
#include "platform/backend/desktop/SceneLooks.h"
#include "platform/backend/desktop/TextCache.h"
#include "platform/backend/desktop/UiRenderer.h"
#include "platform/backend/desktop/WorldRenderer.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

/// The game in a window: once a frame it reads the window's events into the game's input, draws the
/// world and then the widgets, presents, and hands sound to the speakers.
class DesktopFrontEnd {
 public:
  /// The player's sound settings: effects and music switched on, and their volumes (0 to 1).
  struct SoundSettings {
    bool soundOn = true;
    bool musicOn = true;
    float master = 1;
    float music = 1;
  };
  using Switches = std::function<SoundSettings()>;

  /// Null with `why` set when there is no display, GL context or font.
  static std::unique_ptr<DesktopFrontEnd> open(Engine& engine, const WindowOptions& options,
                                               std::string& why);
  ~DesktopFrontEnd();
  DesktopFrontEnd(const DesktopFrontEnd&) = delete;
  DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

  /// Draws every frame the engine runs from now on (and, with `pace`, holds the rate at 60 a second).
  void attach(bool pace);
  /// Events, drawing and sound for one frame.
  void frame();
  /// Draws the current state again and reads it back: the last frame as it was shown.
  Picture capture();
  bool closeRequested() const { return input_.closeRequested(); }
  DesktopInput& input() { return input_; }
  void setSwitches(Switches switches) { switches_ = std::move(switches); }
  DesktopWindow& window() { return *window_; }
  /// Where F12 writes its pictures; with none, F12 only warns.
  void setScreenshotFolder(std::filesystem::path folder) { screenshotFolder_ = std::move(folder); }
  /// The window's letterbox now.
  Letterbox letterbox() const;

 private:
  DesktopFrontEnd(Engine& engine, std::unique_ptr<DesktopWindow> window, const std::filesystem::path& font);
  void pumpEvents();
  /// The window's own keys (full screen, screenshot), which the game never sees; true when it was one.
  bool windowKey(const SDL_Event& event);
  void saveScreenshot(const Picture& picture) const;
  void draw();
  void pace();

  /// Keeps the font library up while the text cache's fonts are open: declared before it, gone after it.
  struct FontLibrary {
    ~FontLibrary();
  };

  Engine& engine_;
  FontLibrary fontLibrary_;
  std::unique_ptr<DesktopWindow> window_;
  QuadRenderer quads_;
  WorldRenderer world_;
  ScaledWorld scaledWorld_;
  FightFeedback fight_;
  FightSounds fightSounds_;
  TextCache text_;
  IconTable icons_;
  ScreenText shownText_;
  UiRenderer ui_;
  MinimapRenderer minimap_;
  HudOverlay hud_;
  DesktopAudio audio_;
  DesktopInput input_;
  SceneLooks looks_;
  Switches switches_;
  std::vector<UiDrawItem> items_;
  bool pace_ = false;
  std::filesystem::path screenshotFolder_;
  bool screenshotWanted_ = false;
  std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace platform::desktop
