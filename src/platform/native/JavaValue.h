#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/native/JavaObject.h"

namespace platform {

/// A value crossing the Java bridge: nothing, a text, an int, a bool or an object.
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::string text) : value_(std::move(text)) {}
  // Without it a string literal would become a bool.
  JavaValue(const char* text) : value_(std::string(text)) {}
  JavaValue(int number) : value_(number) {}
  JavaValue(bool flag) : value_(flag) {}
  JavaValue(JavaObject object) : value_(std::move(object)) {}

  bool isNull() const;
  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isInt() const { return std::holds_alternative<int>(value_); }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isObject() const { return std::holds_alternative<JavaObject>(value_); }

  /// Each reads as its empty value (empty text, 0, false, a null object) when the kind differs.
  std::string asText() const;
  int asInt() const;
  bool asBool() const;
  JavaObject asObject() const;

 private:
  std::variant<std::monostate, std::string, int, bool, JavaObject> value_;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace platform
