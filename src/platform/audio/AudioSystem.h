#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

/// The audio output: the global pause and what is played. The headless backend records each play as a
/// trace event ("sound" for effects, "music" for music sources).
class AudioSystem {
 public:
  using PlayHook = std::function<void(const char* kind, const std::string& clipName)>;

  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  void playOneShotAt(const AudioClipRef& clip, glm::vec3 position);
  /// Called by audio sources when they start a clip.
  void played(const AudioClip& clip, bool music);
  void setPlayHook(PlayHook hook) { hook_ = std::move(hook); }

 private:
  bool paused_ = false;
  PlayHook hook_;
};

}  // namespace platform
