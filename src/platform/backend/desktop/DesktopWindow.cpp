/*
 * Builds the window in steps that each rely on the one before: video, window, context, GL
 * functions. When a step fails after video has started, the reason goes to the caller's string and
 * the destructor of the half-built object releases what was already taken. describe() and
 * readPixels() go through the loaded function table. Whether the window fills the screen is asked
 * of SDL each time; only the windowed size is remembered here.
 */
#include "platform/backend/desktop/DesktopWindow.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/backend/desktop/AppIcon.h"

namespace platform::desktop {

namespace {

// The attributes are SDL's global state and are read when a context is created, so the second try,
// for ES, sets all of them anew.
SDL_GLContext createContext(SDL_Window* window, bool es) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

/// The GL driver keeps allocations for the life of its library, which the window library unloads at
/// exit. Under the leak checker the driver's libraries are kept loaded, so that what their globals hold
/// is seen as reachable rather than as leaks of a vanished library.
void keepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
        for (const std::string_view part :
             {"mesa", "dri", "LLVM", "glapi", "GLX", "EGL", "GLdispatch", "libGL"})
          if (path.find(part) != std::string_view::npos) {
            // RTLD_NOLOAD keeps this from loading anything new: it only adds RTLD_NODELETE to a
            // library already in the process.
            dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        // Zero lets the walk go on to the next library.
        return 0;
      },
      nullptr);
#endif
}

/// SDL falls back to drawing nowhere when no display answers; a player should hear that there is none.
std::string offscreenUnasked() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return {};
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // A driver the user named counts as asked for, also within a list: "x11,dummy" allows dummy.
  if (asked && std::string_view(asked).find(driver) != std::string_view::npos) return {};
  return "no display for a window (SDL found only its " + std::string(driver) + " driver)";
}

constexpr int kWindowIconSize = 64;

void setIcon(SDL_Window* window) {
  Picture icon = AppIcon::draw(kWindowIconSize);
  // The surface borrows the picture's pixels, so `icon` has to outlive it; a row of 64 pixels
  // takes 256 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowOptions& options, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display for a window (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Made only after video has started, so that the destructor's SDL_QuitSubSystem pairs with a
  // successful start on every later return.
  std::unique_ptr<DesktopWindow> window(new DesktopWindow);
  why = offscreenUnasked();
  if (!why.empty()) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!window->window_) {
    why = std::string("the window cannot be created (") + SDL_GetError() + ")";
    return nullptr;
  }
  setIcon(window->window_);
  // A start in full screen does not pass through setFullscreen(true), so the requested size serves
  // as the windowed one until then.
  window->windowedWidth_ = std::max(options.width, 1);
  window->windowedHeight_ = std::max(options.height, 1);
  window->context_ = createContext(window->window_, false);
  if (!window->context_) {
    window->es_ = true;
    window->context_ = createContext(window->window_, true);
  }
  if (!window->context_) {
    why = std::string("no OpenGL 3.3 or OpenGL ES 3.0 context (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The driver's libraries are in the process only once a context has been made, so this cannot
  // come earlier.
  keepGlDriverLoaded();
  if (const std::string missing = window->gl_.load(); !missing.empty()) {
    why = "the OpenGL driver lacks " + missing;
    return nullptr;
  }
  // Frames are paced by the run itself; a display's vertical sync is welcome where there is one.
  SDL_GL_SetSwapInterval(1);
  return window;
}

// Either pointer may be null when open() gave up halfway. The context goes before the window it
// was made for, and video last.
DesktopWindow::~DesktopWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::size(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

bool DesktopWindow::fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for the desktop mode used
  // here.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  // Read before the switch, since afterwards SDL reports the full screen's size; the early return
  // above keeps a repeated call from storing that size.
  if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::windowedSize(int& width, int& height) const {
  if (fullscreen()) {
    width = windowedWidth_;
    height = windowedHeight_;
  } else {
    SDL_GetWindowSize(window_, &width, &height);
  }
}

std::string DesktopWindow::describe() const {
  const auto text = [this](GLenum name) {
    // GetString can give null, from which a std::string must not be built.
    const auto* value = reinterpret_cast<const char*>(gl_.GetString(name));
    return std::string(value ? value : "?");
  };
  return text(GL_VERSION) + " / " + text(GL_RENDERER);
}

Picture DesktopWindow::readPixels() const {
  Picture picture;
  size(picture.width, picture.height);
  // Four bytes a pixel: 1280 by 720 is 720 rows of 5120 bytes, and the picture's row 0 is copied
  // from row 719.
  const auto rowBytes = static_cast<std::size_t>(picture.width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(picture.height));
  // Rows then follow each other without padding, which the rowBytes arithmetic counts on.
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.rgba.resize(bottomUp.size());
  // GL counts rows from the bottom; pictures from the top.
  for (int row = 0; row < picture.height; ++row)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(
                                       rowBytes * static_cast<std::size_t>(picture.height - 1 - row)),
                rowBytes,
                picture.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
  // Alpha is every fourth byte from index 3; what drawing left there could make parts of the
  // picture see-through.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  return picture;
}

void DesktopWindow::present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace platform::desktop
