#pragma once

#include <memory>
#include <string>

#include "platform/backend/desktop/GlApi.h"
#include "platform/backend/desktop/PngFile.h"

struct SDL_Window;

namespace platform::desktop {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Shown off screen (tests, pictures): no window manager needed.
  bool hidden = false;
};

/// The window and its GL context: a 3.3 core context, else an OpenGL ES 3.0 one, whichever the
/// system's driver gives.
class DesktopWindow {
 public:
  static constexpr const char* kTitle = "squadfire";

  /// Null with `why` set when video, the window or a GL context cannot be had.
  static std::unique_ptr<DesktopWindow> open(const WindowOptions& options, std::string& why);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  const GlApi& gl() const { return gl_; }
  bool es() const { return es_; }
  /// The drawable's size in pixels.
  void size(int& width, int& height) const;
  bool fullscreen() const;
  /// Fills the screen or goes back to the window it was.
  void setFullscreen(bool on);
  /// The size of the window when it is not full screen, in window units.
  void windowedSize(int& width, int& height) const;
  SDL_Window* handle() const { return window_; }
  /// "4.5 (Core Profile) Mesa 22.3.6 / llvmpipe (...)"
  std::string describe() const;
  /// What was drawn since the last present, as a picture (call before present()).
  Picture readPixels() const;
  void present();

 private:
  DesktopWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  /// What the window was before it filled the screen (or asked for, when it started full screen).
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  GlApi gl_;
  bool es_ = false;
};

}  // namespace platform::desktop
