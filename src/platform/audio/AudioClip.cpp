/*
 * Hands out shared clips from a table kept for the life of the process, adding a name on first
 * request.
 */
#include "platform/audio/AudioClip.h"

#include <map>

namespace platform {

std::shared_ptr<const AudioClip> AudioClip::named(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  auto& clip = clips[name];
  if (!clip) clip = std::make_shared<const AudioClip>(AudioClip{name, 1.0});
  return clip;
}

}  // namespace platform
