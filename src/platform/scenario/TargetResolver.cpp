/*
 * Walks a target from left to right, turning each piece into a value that the next piece is
 * applied to. start() finds the first object, component or static field and sets how many
 * characters it used; resolve() then hands the following parts to child(), member() or entry().
 * The outcome travels with the value, so the first step that is not ok ends the walk. bad() is for
 * targets that are wrong as written, missing() for things that may not exist at the moment.
 */
#include "platform/scenario/TargetResolver.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/text/NumberText.h"

namespace platform {

namespace {

ResolvedTarget found(Value value) {
  return {std::move(value), nullptr, ScenarioOutcome::ok()};
}
ResolvedTarget missing(const std::string& expected, const std::string& what = "none") {
  return {{}, nullptr, ScenarioOutcome::failed(expected, what)};
}
ResolvedTarget bad(std::string why) {
  return {{}, nullptr, ScenarioOutcome::badScript(std::move(why))};
}

const TypeInfo* findType(std::string_view name) {
  return TypeRegistry::global().find(name);
}

}  // namespace

// With an object named Boss and none with a longer matching name, "#Boss.Health.hp" goes like
// this: start() uses 5 characters, ".Health" takes `consumed` to 12 and ".hp" to 15, the end of
// the target.
ResolvedTarget TargetResolver::resolve(std::string_view target) const {
  std::size_t consumed = 0;
  ResolvedTarget current = start(target, consumed);
  while (current.ok() && consumed < target.size()) {
    // `consumed` must stand on a separator here; `path` is the part resolved so far, kept for
    // messages.
    const std::string_view path = target.substr(0, consumed);
    const char separator = target[consumed];
    if (separator == '/') {
      // A '/' does not stop the search, so "/A/B" reaches findChild as the one path "A/B". With no
      // stop character left `end` is npos; the length is then far too large and substr cuts it to
      // the rest.
      const auto end = target.find_first_of(".[", consumed + 1);
      current = child(current.value, target.substr(consumed + 1, end - consumed - 1), path);
      consumed = end == std::string_view::npos ? target.size() : end;
    } else if (separator == '.') {
      const auto end = target.find_first_of(".[/", consumed + 1);
      const std::string_view name = target.substr(consumed + 1, end - consumed - 1);
      if (name.empty()) return bad("an empty name after '" + std::string(path) + "'");
      current = member(current.value, name, path);
      consumed = end == std::string_view::npos ? target.size() : end;
    } else if (separator == '[') {
      const auto end = target.find(']', consumed);
      if (end == std::string_view::npos) return bad("'[' without ']' in '" + std::string(target) + "'");
      current = entry(current.value, target.substr(consumed + 1, end - consumed - 1), path);
      // Steps past the ']'. The next character must again be a separator, so "[0]x" is reported as
      // unexpected.
      consumed = end + 1;
    } else {
      return bad("unexpected '" + std::string(1, separator) + "' in '" + std::string(target) + "'");
    }
  }
  return current;
}

ResolvedTarget TargetResolver::start(std::string_view target, std::size_t& consumed) const {
  if (target.empty() || target == "#") return bad("an empty target");
  if (target == "@") return bad("an empty tag");
  if (target.front() == '@') return startAtTag(target, consumed);
  return target.front() == '#' ? startAtObject(target, consumed) : startAtType(target, consumed);
}

ResolvedTarget TargetResolver::startAtObject(std::string_view target, std::size_t& consumed) const {
  // Object names may hold dots: the longest leading part that names a live object wins. A '/' ends
  // the name: what follows is a path below the object.
  std::size_t end = std::min(target.size(), target.find('/'));
  // For "#door.v2.Lock" this tries "door.v2.Lock", "door.v2" and "door", in that order. `consumed`
  // stops right after the match, and resolve() reads the rest.
  while (end > 1) {
    if (GameObject* object = engine_.findObject(target.substr(1, end - 1))) {
      consumed = end;
      return found(object);
    }
    const auto dot = target.rfind('.', end - 1);
    if (dot == std::string_view::npos || dot <= 1) break;
    end = dot;
  }
  // The message gives the name only up to its first dot or slash, as nothing tells where the name
  // was meant to end.
  const std::string name(target.substr(1, target.find_first_of("./") - 1));
  return missing("a live object named \"" + name + "\"");
}

ResolvedTarget TargetResolver::startAtTag(std::string_view target, std::size_t& consumed) const {
  // Unlike an object name, a tag ends at its first dot.
  consumed = std::min(target.find_first_of(".[/"), target.size());
  const std::string_view tag = target.substr(1, consumed - 1);
  if (tag.empty()) return bad("an empty tag in '" + std::string(target) + "'");
  for (GameObject* object : engine_.findAllWithTag(tag))
    if (object->activeInHierarchy()) return found(object);
  return missing("a live object active in the hierarchy tagged \"" + std::string(tag) + "\"");
}

ResolvedTarget TargetResolver::startAtType(std::string_view target, std::size_t& consumed) const {
  consumed = std::min(target.find_first_of(".["), target.size());
  const std::string_view name = target.substr(0, consumed);
  const TypeInfo* type = findType(name);
  if (!type) return bad("unknown component type '" + std::string(name) + "'");
  if (consumed < target.size() && target[consumed] == '.') {
    // A class-level variable needs no instance: the menu reads one the level left behind.
    const auto end = target.find_first_of(".[", consumed + 1);
    const FieldInfo* field = type->field(target.substr(consumed + 1, end - consumed - 1));
    // Only a static field is taken here. For others `consumed` stays at the dot, and resolve()
    // reads the field from the instance found below.
    if (field && field->isStatic) {
      consumed = std::min(end, target.size());
      ResolvedTarget read = found(field->readStatic());
      read.field = field;
      return read;
    }
  }
  Component* component = engine_.findFirst(*type);
  if (!component) return missing("a live " + type->name);
  return found(component);
}

// What `name` means depends on the value: a component type on an object, a field on a component.
// An unknown name is a script error, while a null reference is a failure, since it depends on the
// state of the game.
ResolvedTarget TargetResolver::member(const Value& value, std::string_view name, std::string_view path) {
  switch (value.kind()) {
    case Value::Kind::Object: {
      if (!value.asObject()) return missing(std::string(path) + " to refer to an object");
      const TypeInfo* type = findType(name);
      if (!type) return bad("unknown component type '" + std::string(name) + "'");
      Component* component = value.asObject()->getComponent(*type);
      if (!component || component->isBeingDestroyed())
        return missing("a " + type->name + " on " + std::string(path));
      return found(component);
    }
    case Value::Kind::Component: {
      Component* component = value.asComponent();
      if (!component) return missing(std::string(path) + " to refer to a component");
      const FieldInfo* field = component->typeInfo().field(name);
      if (!field)
        return bad(std::string(component->typeName()) + " has no field '" + std::string(name) + "'");
      ResolvedTarget read = found(field->get(*component));
      // Each step builds a fresh result, so `field` survives only when the target's last part is a
      // field; after "[0]" it is null.
      read.field = field;
      return read;
    }
    default:
      return bad(std::string(path) + " (" + std::string(valueKindName(value.kind())) + ") has no fields");
  }
}

ResolvedTarget TargetResolver::child(const Value& value, std::string_view path, std::string_view parent) {
  if (path.empty()) return bad("an empty name after '" + std::string(parent) + "/'");
  const GameObject* object = value.kind() == Value::Kind::Object ? value.asObject() : nullptr;
  // `object` is null for a wrong kind as well as for an empty reference, so the kind is tested
  // first to tell the script error from the failure.
  if (value.kind() != Value::Kind::Object) return bad(std::string(parent) + " is not an object");
  if (!object) return missing(std::string(parent) + " to refer to an object");
  GameObject* below = object->findChild(path);
  if (!below || below->isBeingDestroyed())
    return missing("a child " + std::string(path) + " of " + std::string(parent));
  return found(below);
}

ResolvedTarget TargetResolver::entry(const Value& value, std::string_view index, std::string_view path) {
  if (value.kind() != Value::Kind::List) return bad(std::string(path) + " is not a list");
  const auto parsed = NumberText::toWhole<std::size_t>(index);
  if (!parsed) return bad("'" + std::string(index) + "' is not an index");
  const std::size_t position = *parsed;
  const auto& list = value.asList();
  // Indexes start at 0: in a list of 2, entry 2 is already missing.
  if (position >= list.size())
    return missing("an entry " + std::to_string(position) + " in " + std::string(path),
                   "a list of " + std::to_string(list.size()));
  return found(list[position]);
}

GameObject* TargetResolver::objectOf(const Value& value) {
  GameObject* object = nullptr;
  if (value.kind() == Value::Kind::Object) object = value.asObject();
  if (value.kind() == Value::Kind::Component && value.asComponent())
    object = &value.asComponent()->gameObject();
  return object && !object->isBeingDestroyed() ? object : nullptr;
}

const FieldInfo* TargetResolver::staticField(std::string_view target) {
  const auto dot = target.find('.');
  // Accepts one dot and no index: "Type.field" passes, "Type.field[0]" and "Type.a.b" do not.
  if (dot == std::string_view::npos || target.find_first_of(".[", dot + 1) != std::string_view::npos ||
      target.front() == '#' || target.front() == '@')
    return nullptr;
  const TypeInfo* type = findType(target.substr(0, dot));
  const FieldInfo* field = type ? type->field(target.substr(dot + 1)) : nullptr;
  return field && field->isStatic ? field : nullptr;
}

Component* TargetResolver::componentWithField(const Value& value, std::string_view field) {
  // Returned as it is: it may be null, lack `field` or be in destruction, so callers must check.
  // Components of an object get these checks in the loop below.
  if (value.kind() == Value::Kind::Component) return value.asComponent();
  if (value.kind() != Value::Kind::Object || !value.asObject()) return nullptr;
  for (const auto& component : value.asObject()->components())
    if (!component->isBeingDestroyed() && component->typeInfo().field(field)) return component.get();
  return nullptr;
}

}  // namespace platform
