#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reflect/Value.h"

namespace platform {

class Component;

/// Per-frame hooks a type overrides. Only components with a bit set are visited in that phase, so
/// idle components cost nothing per frame.
enum HookBits : unsigned {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookAnimatorIK = 1u << 3,
};

/// The members of an enumeration, by name and number; empty for a type that is not one or has no names.
using EnumMembers = std::vector<std::pair<std::string, int>>;

/// The number of the member called `name`, if there is one.
std::optional<int> memberNumber(const EnumMembers& members, std::string_view name);

/// One authored field: read as a Value, written from a Value (returns an error text, empty on success).
/// A static field is the type's own (class-level) variable: get and set ignore the component they are
/// given, and readStatic / writeStatic reach it with no component at all.
struct FieldInfo {
  std::string name;
  /// What scene data must give: for lists, `elementKind` says what each entry is; events are lists of
  /// bindings (see UiEvent).
  Value::Kind kind = Value::Kind::None;
  Value::Kind elementKind = Value::Kind::None;
  bool isEvent = false;
  std::function<Value(const Component&)> get;
  std::function<std::string(Component&, const Value&)> set;
  bool isStatic = false;
  std::function<Value()> readStatic;
  std::function<std::string(const Value&)> writeStatic;
  /// For an enumeration field (an Int), its members' names.
  EnumMembers members;
};

/// One operation callable by name: from scene bindings (buttons), delayed calls and the scenario runner.
/// A static operation ignores the component it is given (which may be null).
struct OperationInfo {
  std::string name;
  std::vector<Value::Kind> parameters;
  bool isStatic = false;
  /// Returns the result (None for void). Arguments must already match `parameters`.
  std::function<Value(Component*, const std::vector<Value>&)> call;
  /// One entry per parameter: the member names of an enumeration parameter (passed as an Int).
  std::vector<EnumMembers> parameterMembers;
};

/// The reflection table of one component type: its name, a factory, its fields and operations.
class TypeInfo {
 public:
  std::string name;
  unsigned hooks = 0;
  std::function<std::shared_ptr<Component>()> create;
  /// True when `component` is of this type or a type derived from it.
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
};

/// Converts text words (from a scenario line) to the parameters of `operation`, numbers as
/// NumberText reads them; an enumeration parameter takes a member's name or number. Returns an error
/// text, empty on success.
std::string convertWords(const std::vector<std::string>& words, const OperationInfo& operation,
                         std::vector<Value>& out);

}  // namespace platform
