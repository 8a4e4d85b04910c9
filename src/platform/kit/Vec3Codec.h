/*
 * Converts a glm::vec3 to and from a list of three numbers, with decode answering an empty string
 * on success and an error text otherwise.
 */
#pragma once

#include <glm/vec3.hpp>

#include "platform/reflect/ValueCodec.h"

namespace platform {

/// Three numbers [x, y, z], for sizes and offsets authored in scene data.
template <>
struct ValueCodec<glm::vec3> {
  static constexpr Value::Kind kKind = Value::Kind::List;
  static constexpr Value::Kind kElementKind = Value::Kind::Float;
  static Value encode(const glm::vec3& v) { return std::vector<Value>{v.x, v.y, v.z}; }
  static std::string decode(const Value& value, glm::vec3& out) {
    if (value.kind() != Value::Kind::List || value.asList().size() != 3) return "expected three numbers";
    for (int i = 0; i < 3; ++i) {
      const Value& entry = value.asList()[static_cast<std::size_t>(i)];
      if (!entry.isNumber()) return "expected three numbers";
      // Written entry by entry, so when a later entry fails, out already holds the earlier ones.
      out[i] = entry.asFloat();
    }
    return {};
  }
};

}  // namespace platform
