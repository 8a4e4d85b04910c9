/*
 * Turns dynamically typed values into readable text and into live pointers, reading the variant by
 * its kind.
 */
#include "platform/reflect/Value.h"

#include <charconv>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/ValueCodec.h"

namespace platform {

std::string formatFloat(float value) {
  // Whole numbers below 1e9 go through an integer, which keeps them plain: 100000 gives "100000",
  // where the shortest form of to_chars would be "1e+05". The limit also keeps the cast well
  // inside long long.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A null pointer still gives a value of kind Object, holding an empty reference, so isNone() is
// false for it. A non-null object must already be owned by a shared_ptr.
Value::Value(GameObject* object)
    : data_(object ? Ref<GameObject>(object->shared_from_this()) : Ref<GameObject>()) {}

Value::Value(Component* component)
    : data_(component ? Ref<Component>(sharedOf(*component)) : Ref<Component>()) {}

GameObject* Value::asObject() const {
  // std::get throws when the value is of another kind, so callers check kind() first.
  return std::get<Ref<GameObject>>(data_).live();
}

Component* Value::asComponent() const {
  return std::get<Ref<Component>>(data_).live();
}

std::string Value::toString() const {
  // kind() is the variant's index cast to Kind, so the enumerators and the variant's alternatives
  // must stay in the same order.
  switch (kind()) {
    case Kind::None: return "none";
    case Kind::Bool: return asBool() ? "true" : "false";
    case Kind::Int: return std::to_string(std::get<int>(data_));
    case Kind::Float: return formatFloat(std::get<float>(data_));
    case Kind::Text: return asText();
    case Kind::Object: return asObject() ? asObject()->name() : "none";
    case Kind::Component:
      return asComponent()
                 ? asComponent()->gameObject().name() + " (" + std::string(asComponent()->typeName()) + ")"
                 : "none";
    case Kind::List: {
      std::string text = "[";
      for (const Value& entry : asList()) text += (text.size() > 1 ? ", " : "") + entry.toString();
      return text + "]";
    }
    case Kind::Binding: return asBinding().component + "." + asBinding().operation;
  }
  return "none";
}

std::string_view valueKindName(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::None: return "none";
    case Value::Kind::Bool: return "bool";
    case Value::Kind::Int: return "int";
    case Value::Kind::Float: return "float";
    case Value::Kind::Text: return "text";
    case Value::Kind::Object: return "object";
    case Value::Kind::Component: return "component";
    case Value::Kind::List: return "list";
    case Value::Kind::Binding: return "binding";
  }
  return "none";
}

}  // namespace platform
