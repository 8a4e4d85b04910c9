/*
 * Renders the world into an offscreen framebuffer smaller than the window, then stretches it over
 * the window. begin() sizes and binds the target, the caller draws by the letterbox it returns,
 * and end() copies the result and binds the window again. The target is kept between frames and
 * rebuilt when its size changes.
 */
#include "platform/backend/desktop/ScaledWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::desktop {

ScaledWorld::~ScaledWorld() {
  release();
}

float ScaledWorld::scaleFor(int qualityLevel) {
  constexpr std::array kScales{0.5f, 0.75f, 1.0f};
  // Levels outside 0 to 2 take the nearest end: -1 gives 0.5 and 7 gives 1.
  return kScales[static_cast<std::size_t>(std::clamp(qualityLevel, 0, static_cast<int>(kScales.size()) - 1))];
}

std::optional<Letterbox> ScaledWorld::begin(const Letterbox& window, float scale) {
  if (scale >= 1.0f) return std::nullopt;
  // A 1280 by 720 window at 0.75 gives 960 by 540. At least 1 pixel is kept, as a framebuffer with
  // a zero-sized attachment is incomplete.
  const int width =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(window.windowWidth()) * scale)));
  const int height =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(window.windowHeight()) * scale)));
  if (!resize(width, height)) return std::nullopt;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return Letterbox(width, height);
}

// Call it only when begin() returned a letterbox; otherwise there is no fresh picture to copy.
void ScaledWorld::end(const Letterbox& window) {
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor also cuts blits, so one left on would leave part of the window unpainted.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, window.windowWidth(), window.windowHeight(),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool ScaledWorld::resize(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return true;
  release();
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.GenRenderbuffers(1, &color_);
  gl_.GenRenderbuffers(1, &depth_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, color_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    // Release also zeroes the stored size, so the next begin() tries afresh.
    release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void ScaledWorld::release() {
  if (framebuffer_) gl_.DeleteFramebuffers(1, &framebuffer_);
  if (color_) gl_.DeleteRenderbuffers(1, &color_);
  if (depth_) gl_.DeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second release harmless, as in the destructor after a failed resize.
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

}  // namespace platform::desktop
