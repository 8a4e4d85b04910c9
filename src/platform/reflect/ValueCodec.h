#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/reflect/Value.h"

namespace platform {

class Component;
class GameObject;

/// The components of an object, in order (defined with GameObject; declared here to avoid a cycle).
const std::vector<std::shared_ptr<Component>>& componentsOf(const GameObject& object);
/// Shared ownership of a component (defined with Component; declared here to avoid a cycle).
std::shared_ptr<Component> sharedOf(Component& component);

/// Names of an enumeration's members, for fields authored by name. Specialise for an enum to let scene
/// files write `"BRELLWICK_DOT_COM"` instead of `1`; a number is then accepted only when it is one of
/// the members' values. An enumeration without names takes any number.
template <class E>
struct EnumNames {
  static constexpr bool kDefined = false;
};

/// Converts between a field's C++ type and a Value. `decode` returns an error text, empty on success.
template <class M, class Enable = void>
struct ValueCodec;

template <>
struct ValueCodec<bool> {
  static constexpr Value::Kind kKind = Value::Kind::Bool;
  static Value encode(bool value) { return value; }
  static std::string decode(const Value& value, bool& out) {
    if (value.kind() != Value::Kind::Bool) return "expected true or false";
    out = value.asBool();
    return {};
  }
};

template <>
struct ValueCodec<int> {
  static constexpr Value::Kind kKind = Value::Kind::Int;
  static Value encode(int value) { return value; }
  static std::string decode(const Value& value, int& out) {
    if (value.kind() != Value::Kind::Int) return "expected an integer";
    out = value.asInt();
    return {};
  }
};

template <>
struct ValueCodec<float> {
  static constexpr Value::Kind kKind = Value::Kind::Float;
  static Value encode(float value) { return value; }
  static std::string decode(const Value& value, float& out) {
    if (!value.isNumber()) return "expected a number";
    out = value.asFloat();
    return {};
  }
};

template <>
struct ValueCodec<std::string> {
  static constexpr Value::Kind kKind = Value::Kind::Text;
  static Value encode(const std::string& value) { return value; }
  static std::string decode(const Value& value, std::string& out) {
    if (value.kind() != Value::Kind::Text) return "expected a text";
    out = value.asText();
    return {};
  }
};

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr Value::Kind kKind = Value::Kind::Int;
  static Value encode(E value) { return static_cast<int>(value); }
  static std::string decode(const Value& value, E& out) {
    if constexpr (EnumNames<E>::kDefined) {
      if (value.kind() == Value::Kind::Int) {
        // Only a declared member's value: a number outside them would read as a member nobody wrote.
        for (const auto& member : EnumNames<E>::kMembers) {
          if (static_cast<int>(member.second) == value.asInt()) {
            out = member.second;
            return {};
          }
        }
        return std::to_string(value.asInt()) + " is not the value of a member";
      }
      if (value.kind() == Value::Kind::Text) {
        for (const auto& [name, member] : EnumNames<E>::kMembers) {
          if (value.asText() == name) {
            out = member;
            return {};
          }
        }
        return "\"" + value.asText() + "\" is not a member name";
      }
    } else if (value.kind() == Value::Kind::Int) {
      out = static_cast<E>(value.asInt());
      return {};
    }
    return "expected an enumeration value";
  }
};

template <>
struct ValueCodec<Ref<GameObject>> {
  static constexpr Value::Kind kKind = Value::Kind::Object;
  static Value encode(const Ref<GameObject>& value) { return value; }
  static std::string decode(const Value& value, Ref<GameObject>& out);
};

template <class T>
struct ValueCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr Value::Kind kKind = Value::Kind::Component;
  static Value encode(const Ref<T>& value) { return Ref<Component>(value); }
  static std::string decode(const Value& value, Ref<T>& out) {
    if (value.isNone()) {
      out.reset();
      return {};
    }
    if (value.kind() == Value::Kind::Component) {
      auto typed = std::dynamic_pointer_cast<T>(sharedOf(*value.asComponent()));
      if (!typed) return "the component is not a " + std::string(T::kTypeName);
      out = typed;
      return {};
    }
    if (value.kind() == Value::Kind::Object && value.asObject()) {
      for (const auto& component : componentsOf(*value.asObject())) {
        if (auto typed = std::dynamic_pointer_cast<T>(component)) {
          out = typed;
          return {};
        }
      }
      return "the object has no " + std::string(T::kTypeName);
    }
    return "expected a reference to an object with a " + std::string(T::kTypeName);
  }
};

template <class M>
struct ValueCodec<std::vector<M>> {
  static constexpr Value::Kind kKind = Value::Kind::List;
  static constexpr Value::Kind kElementKind = ValueCodec<M>::kKind;
  static Value encode(const std::vector<M>& list) {
    std::vector<Value> values;
    values.reserve(list.size());
    for (const M& entry : list) values.push_back(ValueCodec<M>::encode(entry));
    return values;
  }
  static std::string decode(const Value& value, std::vector<M>& out) {
    if (value.kind() != Value::Kind::List) return "expected a list";
    std::vector<M> list(value.asList().size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (std::string error = ValueCodec<M>::decode(value.asList()[i], list[i]); !error.empty())
        return "entry " + std::to_string(i) + ": " + error;
    }
    out = std::move(list);
    return {};
  }
};

}  // namespace platform
