/*
 * Holds the plain values that widgets are made of, with the codecs that read and write them as
 * scene data. Colours and rectangles share one path through the four-number helpers in `detail`.
 * Each `decode` returns an empty string on success and an error text otherwise, and writes to
 * `out` only once the input has passed, so a failed read leaves the old value.
 */
#pragma once

#include <string>

#include "platform/reflect/ValueCodec.h"

namespace platform {

/// A picture by name; the empty name is no picture.
struct Sprite {
  std::string name;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// The defaults give opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

/// A widget's rectangle in its canvas, in reference pixels.
struct Rect {
  float x = 0, y = 0, width = 100, height = 30;
  friend bool operator==(const Rect&, const Rect&) = default;
};

template <>
struct ValueCodec<Sprite> {
  static constexpr Value::Kind kKind = Value::Kind::Text;
  static Value encode(const Sprite& sprite) { return sprite.name; }
  static std::string decode(const Value& value, Sprite& out) {
    if (value.isNone()) {
      // An authored none clears the picture, while `encode` writes no picture as empty text.
      out = {};
      return {};
    }
    if (value.kind() != Value::Kind::Text) return "expected a picture name";
    out.name = value.asText();
    return {};
  }
};

namespace detail {
/// Four numbers, for colours [r, g, b, a] and rectangles [x, y, width, height].
inline std::string decodeFour(const Value& value, float* out) {
  // The size is checked before any indexing; a list of three or five is refused.
  if (value.kind() != Value::Kind::List || value.asList().size() != 4) return "expected four numbers";
  for (int i = 0; i < 4; ++i) {
    if (!value.asList()[static_cast<std::size_t>(i)].isNumber()) return "expected four numbers";
    // Entries are written as they pass, so a bad third one leaves two already stored: callers hand
    // in a scratch array, not the real value.
    out[i] = value.asList()[static_cast<std::size_t>(i)].asFloat();
  }
  return {};
}
inline Value encodeFour(float a, float b, float c, float d) {
  return std::vector<Value>{a, b, c, d};
}
}  // namespace detail

template <>
struct ValueCodec<Color> {
  static constexpr Value::Kind kKind = Value::Kind::List;
  static constexpr Value::Kind kElementKind = Value::Kind::Float;
  static Value encode(const Color& c) { return detail::encodeFour(c.r, c.g, c.b, c.a); }
  static std::string decode(const Value& value, Color& out) {
    float four[4];
    if (std::string error = detail::decodeFour(value, four); !error.empty()) return error;
    // `four` starts uninitialised and is read only here, after all its entries were filled.
    out = {four[0], four[1], four[2], four[3]};
    return {};
  }
};

template <>
struct ValueCodec<Rect> {
  static constexpr Value::Kind kKind = Value::Kind::List;
  static constexpr Value::Kind kElementKind = Value::Kind::Float;
  static Value encode(const Rect& r) { return detail::encodeFour(r.x, r.y, r.width, r.height); }
  static std::string decode(const Value& value, Rect& out) {
    float four[4];
    if (std::string error = detail::decodeFour(value, four); !error.empty()) return error;
    // The order is x, y, width, height, as in `encode`: [10, 20, 300, 40] is 300 wide and 40 high.
    out = {four[0], four[1], four[2], four[3]};
    return {};
  }
};

}  // namespace platform
