/*
 * Reads a bridge value strictly by its stored kind, without converting: the text "5" read as an
 * int gives 0.
 */
#include "platform/native/JavaValue.h"

namespace platform {

bool JavaValue::isNull() const {
  // Null has two forms, an empty value and a held null object; the second still answers true to
  // isObject().
  if (const auto* object = std::get_if<JavaObject>(&value_)) return object->isNull();
  return std::holds_alternative<std::monostate>(value_);
}

std::string JavaValue::asText() const {
  const auto* text = std::get_if<std::string>(&value_);
  return text ? *text : std::string();
}

int JavaValue::asInt() const {
  const auto* number = std::get_if<int>(&value_);
  return number ? *number : 0;
}

bool JavaValue::asBool() const {
  const auto* flag = std::get_if<bool>(&value_);
  return flag && *flag;
}

JavaObject JavaValue::asObject() const {
  const auto* object = std::get_if<JavaObject>(&value_);
  return object ? *object : JavaObject();
}

}  // namespace platform
