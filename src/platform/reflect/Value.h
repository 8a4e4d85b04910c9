#pragma once

#include <string>
#include <variant>
#include <vector>

namespace platform {

class GameObject;
class Component;

/// A dynamically typed value: what scene files, the scenario runner and reflected fields exchange.
class Value {
 public:
  enum class Kind { None, Bool, Int, Float, Text, Object, Component, List };

  Value() = default;
  Value(bool value) : data_(value) {}
  Value(int value) : data_(value) {}
  Value(float value) : data_(value) {}
  Value(const char* value) : data_(std::string(value)) {}
  Value(std::string value) : data_(std::move(value)) {}
  Value(GameObject* object) : data_(object) {}
  Value(Component* component) : data_(component) {}
  Value(std::vector<Value> list) : data_(std::move(list)) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNone() const { return kind() == Kind::None; }
  bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }

  bool asBool() const { return std::get<bool>(data_); }
  int asInt() const { return kind() == Kind::Float ? static_cast<int>(asFloat()) : std::get<int>(data_); }
  float asFloat() const { return kind() == Kind::Int ? static_cast<float>(std::get<int>(data_)) : std::get<float>(data_); }
  const std::string& asText() const { return std::get<std::string>(data_); }
  GameObject* asObject() const { return std::get<GameObject*>(data_); }
  Component* asComponent() const { return std::get<Component*>(data_); }
  const std::vector<Value>& asList() const { return std::get<std::vector<Value>>(data_); }

  /// A readable form for traces and failure messages: numbers in shortest decimal, texts as they are,
  /// objects and components by name.
  std::string toString() const;

 private:
  std::variant<std::monostate, bool, int, float, std::string, GameObject*, Component*, std::vector<Value>> data_;
};

std::string_view valueKindName(Value::Kind kind);

/// Shortest decimal text of a float that reads back the same ("0.7", "3", "-1.25").
std::string formatFloat(float value);

}  // namespace platform
