#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/reflect/ValueCodec.h"

namespace platform {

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
