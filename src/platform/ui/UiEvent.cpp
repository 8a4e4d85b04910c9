/*
 * Turns a call authored in scene data into a checked `EventBinding` and runs it when a widget
 * reports. `EventBinding::decode` resolves the names to reflection records and checks the
 * arguments once, at load, so that `call` can use `type` and `operation` without testing them;
 * `call` therefore needs a binding that `decode` accepted. An empty string from `decode` means
 * success, other text is the error.
 */
#include "platform/ui/UiEvent.h"

#include "platform/core/GameObject.h"
#include "platform/log/DebugLog.h"
#include "platform/reflect/TypeRegistry.h"

namespace platform {

namespace {

/// Brings an authored argument to the parameter's kind where nothing is lost (a whole number for a
/// float parameter, rewritten in place); false when the kinds differ otherwise. Enumeration parameters
/// take numbers, so they need no case of their own.
bool convertToKind(Value::Kind expected, Value& argument) {
  if (expected == argument.kind()) return true;
  if (expected == Value::Kind::Float && argument.kind() == Value::Kind::Int) {
    // The stored argument itself changes kind, so an authored 3 reaches a float parameter as 3.0.
    argument = argument.asFloat();
    return true;
  }
  return false;
}

}  // namespace

// Fills `out` step by step, so after an error it is half filled; the `UiEvent` codec decodes into
// a local list and keeps the event's old bindings on failure.
std::string EventBinding::decode(const Value& value, Value::Kind eventValueKind, EventBinding& out) {
  if (value.kind() != Value::Kind::Binding) return "malformed binding";
  const BindingRecord& record = value.asBinding();
  GameObject* target = record.target.get();
  if (!target) return "no target object";
  out.target = record.target;
  out.type = TypeRegistry::global().find(record.component);
  if (!out.type) return "unknown component type '" + record.component + "'";
  out.operation = out.type->operation(record.operation);
  if (!out.operation) return "'" + out.type->name + "' has no operation '" + record.operation + "'";
  // A static operation needs no component, so the target may lack one.
  if (!out.operation->isStatic && !target->getComponent(*out.type))
    return "object '" + target->path() + "' has no " + out.type->name;
  out.passValue = record.passValue;
  out.arguments = record.args;
  const auto& expected = out.operation->parameters;
  if (out.passValue) {
    // The event's value is passed on unconverted, so the kinds must match exactly: a slider's
    // float is refused by an int parameter.
    if (expected.size() != 1 || expected[0] != eventValueKind)
      return "'" + out.operation->name + "' does not take the event's " +
             std::string(valueKindName(eventValueKind));
    return {};
  }
  // Equal counts keep the index below valid for both lists.
  if (expected.size() != out.arguments.size())
    return "'" + out.operation->name + "' takes " + std::to_string(expected.size()) + " argument(s)";
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (!convertToKind(expected[i], out.arguments[i]))
      return "argument " + std::to_string(i) + " of '" + out.operation->name + "' must be " +
             std::string(valueKindName(expected[i]));
  return {};
}

void EventBinding::call(const std::vector<Value>& eventValue) const {
  GameObject* object = target.get();
  if (!object || object->isBeingDestroyed()) return;
  // Looked up at each call instead of being kept, so a component removed since loading shows up as
  // null.
  Component* component = object->getComponent(*type);
  if (!component && !operation->isStatic) {
    DebugLog::warning("binding " + describe() + ": the component is gone");
    return;
  }
  // `component` can be null here for a static operation only.
  operation->call(component, passValue ? eventValue : arguments);
}

std::string EventBinding::describe() const {
  return (type ? type->name : std::string("?")) + "." + (operation ? operation->name : std::string("?"));
}

}  // namespace platform
