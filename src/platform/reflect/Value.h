#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class GameObject;
class Component;
class Value;

/// One call authored in scene data for a widget event: operation `operation` of the first `component`
/// on `target`, with `args`, or with the event's own value when `passValue` is set. EventBinding
/// checks it against the reflection table.
struct BindingRecord {
  Ref<GameObject> target;
  std::string component;
  std::string operation;
  std::vector<Value> args;
  bool passValue = false;
};

/// A dynamically typed value: what scene files, the scenario runner and reflected fields exchange.
/// References to objects and components are weak: once the engine has swept what they refer to, or
/// while it is marked for destruction, they read as null.
class Value {
 public:
  enum class Kind { None, Bool, Int, Float, Text, Object, Component, List, Binding };

  Value() = default;
  Value(bool value) : data_(value) {}
  Value(int value) : data_(value) {}
  Value(float value) : data_(value) {}
  Value(const char* value) : data_(std::string(value)) {}
  Value(std::string value) : data_(std::move(value)) {}
  Value(GameObject* object);
  Value(Component* component);
  Value(Ref<GameObject> object) : data_(std::move(object)) {}
  Value(Ref<Component> component) : data_(std::move(component)) {}
  Value(std::vector<Value> list) : data_(std::move(list)) {}
  Value(BindingRecord binding) : data_(std::make_shared<const BindingRecord>(std::move(binding))) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNone() const { return kind() == Kind::None; }
  bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }

  bool asBool() const { return std::get<bool>(data_); }
  int asInt() const { return kind() == Kind::Float ? static_cast<int>(asFloat()) : std::get<int>(data_); }
  float asFloat() const {
    return kind() == Kind::Int ? static_cast<float>(std::get<int>(data_)) : std::get<float>(data_);
  }
  const std::string& asText() const { return std::get<std::string>(data_); }
  /// Null when none, swept or marked for destruction.
  GameObject* asObject() const;
  Component* asComponent() const;
  const std::vector<Value>& asList() const { return std::get<std::vector<Value>>(data_); }
  const BindingRecord& asBinding() const { return *std::get<std::shared_ptr<const BindingRecord>>(data_); }

  /// A readable form for traces and failure messages: numbers in shortest decimal, texts as they are,
  /// objects and components by name.
  std::string toString() const;

 private:
  std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>, Ref<Component>,
               std::vector<Value>, std::shared_ptr<const BindingRecord>>
      data_;
};

std::string_view valueKindName(Value::Kind kind);

/// Shortest decimal text of a float that reads back the same ("0.7", "3", "-1.25").
std::string formatFloat(float value);

}  // namespace platform
