#pragma once

#include <memory>
#include <string>

#include "platform/reflect/ValueCodec.h"

namespace platform {

/// A sound by name. Clips are immutable and shared: the same name always yields the same clip.
struct AudioClip {
  std::string name;
  double length = 1.0;  ///< seconds

  static std::shared_ptr<const AudioClip> named(const std::string& name);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Scene files name clips by their name; null is no clip.
template <>
struct ValueCodec<AudioClipRef> {
  static constexpr Value::Kind kKind = Value::Kind::Text;
  static Value encode(const AudioClipRef& clip) { return clip ? Value(clip->name) : Value(); }
  static std::string decode(const Value& value, AudioClipRef& out) {
    if (value.isNone()) {
      out.reset();
      return {};
    }
    if (value.kind() != Value::Kind::Text) return "expected a clip name";
    out = AudioClip::named(value.asText());
    return {};
  }
};

}  // namespace platform
