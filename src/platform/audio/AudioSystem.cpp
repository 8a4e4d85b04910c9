/*
 * Passes each play on to the hook as a kind and a name; without a hook nothing happens.
 */
#include "platform/audio/AudioSystem.h"

namespace platform {

void AudioSystem::playOneShotAt(const AudioClipRef& clip, glm::vec3 /*position*/) {
  if (clip) played(*clip, false);
}

void AudioSystem::played(const AudioClip& clip, bool music) {
  if (hook_) hook_(music ? "music" : "sound", clip.name);
}

}  // namespace platform
