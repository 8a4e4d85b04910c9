#pragma once

#include <memory>
#include <string>

namespace platform {

/// A sound by name. Clips are immutable and shared: the same name always yields the same clip.
struct AudioClip {
  std::string name;
  double length = 1.0;  ///< seconds

  static std::shared_ptr<const AudioClip> named(const std::string& name);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
