#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/Value.h"
#include "platform/scenario/ScenarioCommands.h"

namespace platform {

class Component;
class Engine;
class GameObject;
struct FieldInfo;

/// What a scenario target names: an object, a component or a field's value.
struct ResolvedTarget {
  Value value;  ///< Object, Component (either may be null: a field referring to nothing) or a value
  /// The field `value` was read from, when the target ends in one.
  const FieldInfo* field = nullptr;
  ScenarioOutcome
      outcome;  ///< Failed when nothing live matches; BadScript when the target cannot name anything

  bool ok() const { return outcome.kind == ScenarioOutcome::Kind::Ok; }
};

/// Finds what a scenario target names, searching as the engine's finds do (objects that survive scene
/// loads, then the active scene, in creation order, active or not; never a destroyed one).
///
///   Type               the first live component of that type
///   #Name              the first live object with that name
///   @Tag               the first live object, active in the hierarchy, with that tag
///   X.field            a field of component X: its value, or the object or component it refers to
///   X.Type             (X an object) its component of that type; so #Name.Type.field also works
///   X[i]               entry i of a list
///   X/Name/...         (X an object) the child found by that path below it (GameObject::findChild)
///   Type.field         for a static (class-level) field: its value, whether or not a Type lives
///
/// Unknown type and field names are script errors; a name with no live match is a failure.
class TargetResolver {
 public:
  explicit TargetResolver(const Engine& engine) : engine_(engine) {}

  ResolvedTarget resolve(std::string_view target) const;

  /// The object a value names: the object itself or a component's object; null when neither or gone.
  static GameObject* objectOf(const Value& value);
  /// The component a value names, or the first live component of an object whose type has `field`.
  static Component* componentWithField(const Value& value, std::string_view field);
  /// The static field `Type.field` names, or null when the target is not exactly such a pair.
  static const FieldInfo* staticField(std::string_view target);

 private:
  ResolvedTarget start(std::string_view target, std::size_t& consumed) const;
  ResolvedTarget startAtObject(std::string_view target, std::size_t& consumed) const;
  ResolvedTarget startAtTag(std::string_view target, std::size_t& consumed) const;
  ResolvedTarget startAtType(std::string_view target, std::size_t& consumed) const;
  static ResolvedTarget member(const Value& value, std::string_view name, std::string_view path);
  static ResolvedTarget child(const Value& value, std::string_view path, std::string_view parent);
  static ResolvedTarget entry(const Value& value, std::string_view index, std::string_view path);

  const Engine& engine_;
};

}  // namespace platform
