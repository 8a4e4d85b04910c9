/*
 * Resolves class and method names in the process-wide registry at run time, so a misspelt name
 * surfaces as a logged error and a null result.
 */
#include "platform/native/JavaObject.h"

#include "platform/log/DebugLog.h"
#include "platform/native/JavaClassRegistry.h"

namespace platform {

JavaObject JavaObject::create(const std::string& className, const std::vector<JavaValue>& args) {
  const JavaClassInfo* type = JavaClassRegistry::global().find(className);
  if (!type) {
    DebugLog::error("Java bridge: no class " + className);
    return {};
  }
  // The instance keeps a raw pointer to the class entry, so the entry must outlive every object
  // made from it.
  return JavaObject(
      std::make_shared<Instance>(Instance{type, type->factory ? type->factory(args) : std::any()}));
}

std::string JavaObject::className() const {
  return instance_ ? instance_->type->name : std::string();
}

JavaValue JavaObject::call(const std::string& method, const std::vector<JavaValue>& args) const {
  if (!instance_) return {};
  const auto found = instance_->type->methods.find(method);
  if (found == instance_->type->methods.end()) {
    DebugLog::error("Java bridge: class " + instance_->type->name + " has no method " + method);
    return {};
  }
  // The method body receives this handle and reaches the object's state through it.
  return found->second(*this, args);
}

}  // namespace platform
