/*
 * Reads, prints and compares reflected values for scenarios. textOf is the shared step: it finds
 * the text of a value or of its component, and describeForPrint falls back to a state or the plain
 * value when there is none. valueMatches picks its comparison by the value's kind.
 */
#include "platform/scenario/ScenarioValues.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/scenario/TargetResolver.h"
#include "platform/text/NumberText.h"

namespace platform {

bool nearlyEqual(double a, double b) {
  // The tolerance is 1e-5 up to magnitude 1 and grows with the larger value: at 1000 it is about
  // 0.01, so 1000 and 1000.005 are equal.
  return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::optional<std::string> textOf(const Value& value) {
  if (value.kind() == Value::Kind::Text) return value.asText();
  const Component* component = TargetResolver::componentWithField(value, "text");
  // A Component value comes back from componentWithField unchecked, so it may have no text field.
  const FieldInfo* field = component ? component->typeInfo().field("text") : nullptr;
  if (!field || field->kind != Value::Kind::Text) return std::nullopt;
  return field->get(*component).asText();
}

std::string describeForPrint(const Value& value) {
  if (value.kind() == Value::Kind::Object && value.asObject())
    return value.asObject()->activeInHierarchy() ? "active" : "inactive";
  if (value.kind() == Value::Kind::Component && value.asComponent()) {
    if (auto text = textOf(value)) return *text;
    return value.asComponent()->isActiveAndEnabled() ? "active" : "inactive";
  }
  return value.toString();
}

bool valueMatches(const Value& value, const std::string& expected) {
  switch (value.kind()) {
    // Text that is no whole number gives nullopt, which equals no int.
    case Value::Kind::Int: return NumberText::toWhole<int>(expected) == value.asInt();
    case Value::Kind::Float: {
      const auto number = NumberText::toFloat(expected);
      return number && nearlyEqual(*number, value.asFloat());
    }
    default: return value.toString() == expected;
  }
}

}  // namespace platform
