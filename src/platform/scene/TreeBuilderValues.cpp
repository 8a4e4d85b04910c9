/*
 * Turns the JSON of a component's fields into reflected values and stores them in the component.
 * setFields looks each name up in the component's type information, toValue converts by the
 * field's declared kind, and bindings and plainValue take over for events and their arguments.
 * Object paths go through resolve, so the objects they name must already be built when setFields
 * runs. A fault ends in fail, which throws and never returns, so the code after a check can rely
 * on it.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TreeBuilder.h"

namespace platform::sceneload {

namespace {

std::string shown(const JsonNode& json) {
  return json.exists() ? json.text().value_or("null") : "nothing";
}

}  // namespace

// Fields are set in file order and the first fault stops the loop, so the fields before it stay
// set.
void TreeBuilder::setFields(GameObject& object, Component& component, const JsonNode& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldSite site{&object, &component, fields.nameAt(i)};
    const FieldInfo* field = component.typeInfo().field(site.field);
    if (!field)
      fail(site.object, "component '" + std::string(component.typeName()) + "' has no field '" +
                            std::string(site.field) + "'");
    const Value value = toValue(fields.valueAt(i), field->kind, field->elementKind, field->isEvent, site);
    // A value of the right kind can still be refused by the field itself, which reports that as
    // text.
    if (std::string error = field->set(component, value); !error.empty()) fail(site, error);
  }
}

std::optional<float> TreeBuilder::floatOf(const JsonNode& json) {
  const auto number = json.numberValue();
  // The range is tested on the double, before narrowing: 3.5e38 is above FLT_MAX (about 3.4e38),
  // and converting it would be undefined.
  if (!number || !std::isfinite(*number) || std::fabs(*number) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*number);
}

std::optional<int> TreeBuilder::intOf(const JsonNode& json) {
  const auto number = json.int64Value();
  if (!number || *number < INT_MIN || *number > INT_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

std::string TreeBuilder::outOfRange(const JsonNode& json, const char* kind) {
  return "the number " + shown(json) + " is out of range for " + kind;
}

GameObject* TreeBuilder::resolve(std::string_view path, const FieldSite& site) const {
  GameObject* found = nullptr;
  // While a prefab root is set, paths start there; otherwise the scene looks the path up and "."
  // gets no special treatment here.
  if (prefabRoot_)
    found = path == "." ? prefabRoot_ : prefabRoot_->findChild(path);
  else
    found = scene_.findPath(path);
  if (!found) fail(site, "no object '" + std::string(path) + "'");
  return found;
}

Value TreeBuilder::toValue(const JsonNode& json, Value::Kind kind, Value::Kind elementKind, bool isEvent,
                           const FieldSite& site) const {
  // Tested before the kind, so null gives an empty Value for any field, events included.
  if (json.isNull()) return {};
  if (isEvent) return bindings(json, site);
  switch (kind) {
    case Value::Kind::Bool:
      if (json.isBool()) return *json.boolValue();
      break;
    case Value::Kind::Int:
      if (json.isInteger()) {
        if (const auto value = intOf(json)) return *value;
        fail(site, outOfRange(json, "an int (-2147483648 to 2147483647)"));
      }
      if (json.isString()) return std::string(*json.stringValue());  // an enumeration member's name
      break;
    case Value::Kind::Float:
      if (json.isNumber()) {
        if (const auto value = floatOf(json)) return *value;
        fail(site, outOfRange(json, "a float"));
      }
      break;
    case Value::Kind::Text:
      if (json.isString()) return std::string(*json.stringValue());
      break;
    case Value::Kind::Object:
    // A component field also gets the object its path names, not a component on it.
    case Value::Kind::Component:
      if (json.isString()) return resolve(*json.stringValue(), site);
      break;
    case Value::Kind::List:
      if (json.isArray()) {
        std::vector<Value> list;
        list.reserve(json.size());
        // A null element keeps its place: ["A", null] gives two entries, the second empty.
        // Elements are converted with no element kind of their own, so a non-null entry of a list
        // inside a list is refused.
        for (std::size_t i = 0; i < json.size(); ++i)
          list.push_back(toValue(json.at(i), elementKind, Value::Kind::None, false, site));
        return list;
      }
      break;
    case Value::Kind::None:
    case Value::Kind::Binding: break;  // events are read by bindings() above
  }
  fail(site, "expected " + std::string(valueKindName(kind)) + ", found " + shown(json));
}

Value TreeBuilder::bindings(const JsonNode& json, const FieldSite& site) const {
  if (!json.isArray()) fail(site, "expected a list of bindings");
  std::vector<Value> list;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const JsonNode entry = json.at(i);
    if (!entry.isObject()) fail(site, "a binding must be an object");
    std::vector<Value> arguments;
    if (const JsonNode args = entry.member("args"); args.exists()) {
      if (!args.isArray()) fail(site, "\"args\" must be a list");
      for (std::size_t a = 0; a < args.size(); ++a) arguments.push_back(plainValue(args.at(a), site));
    }
    // resolve throws rather than return null, so its result can be dereferenced at once. A missing
    // "passValue" counts as false.
    list.push_back(
        BindingRecord{.target = resolve(text(entry, "target", site.object), site)->shared_from_this(),
                      .component = std::string(text(entry, "component", site.object)),
                      .operation = std::string(text(entry, "operation", site.object)),
                      .args = std::move(arguments),
                      .passValue = entry.member("passValue").boolValue().value_or(false)});
  }
  return list;
}

Value TreeBuilder::plainValue(const JsonNode& json, const FieldSite& site) const {
  if (json.isBool()) return *json.boolValue();
  // No declared kind guides an argument, so its JSON form decides. Integers are tested before
  // numbers in general: 3 becomes an int, 2.5 a float. Null, lists and objects reach the last
  // fail.
  if (json.isInteger()) {
    if (const auto value = intOf(json)) return *value;
    fail(site, "an argument: " + outOfRange(json, "an int"));
  }
  if (json.isNumber()) {
    if (const auto value = floatOf(json)) return *value;
    fail(site, "an argument: " + outOfRange(json, "a float"));
  }
  if (json.isString()) return std::string(*json.stringValue());
  fail(site, "an argument must be a bool, number or text");
}

}  // namespace platform::sceneload
