/*
 * Keeps the bridged Java classes by name, each with a factory, methods and static fields. The add
 * calls create a class entry on first mention, while find only looks.
 */
#include "platform/native/JavaClassRegistry.h"

namespace platform {

JavaClassRegistry& JavaClassRegistry::global() {
  static JavaClassRegistry registry;
  return registry;
}

void JavaClassRegistry::addClass(const std::string& name, JavaFactory factory) {
  // In place: objects made earlier point at this entry and see the new class.
  JavaClassInfo& info = classNamed(name);
  info.factory = std::move(factory);
  // Registering a class again starts it empty, so its methods and static fields must be added
  // after addClass.
  info.methods.clear();
  info.staticFields.clear();
}

void JavaClassRegistry::addMethod(const std::string& className, const std::string& method, JavaMethod body) {
  classNamed(className).methods[method] = std::move(body);
}

void JavaClassRegistry::addStaticField(const std::string& className, const std::string& field,
                                       JavaStaticField read) {
  classNamed(className).staticFields[field] = std::move(read);
}

const JavaClassInfo* JavaClassRegistry::find(std::string_view name) const {
  const auto found = classes_.find(name);
  return found == classes_.end() ? nullptr : found->second.get();
}

JavaClassInfo& JavaClassRegistry::classNamed(const std::string& name) {
  auto& slot = classes_[name];
  // The entry lives on the heap, so its address holds as the map grows. A class first named by
  // addMethod has an empty factory until addClass sets one.
  if (!slot) slot = std::make_unique<JavaClassInfo>(JavaClassInfo{name, {}, {}, {}});
  return *slot;
}

}  // namespace platform
