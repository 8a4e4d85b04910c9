/*
 * Looks a static field up in the global class registry by class and field name, at each call, so
 * classes registered after this object was made are found too.
 */
#include "platform/native/AndroidJavaClass.h"

#include "platform/log/DebugLog.h"
#include "platform/native/JavaClassRegistry.h"

namespace platform {

JavaValue AndroidJavaClass::GetStatic(const std::string& field) const {
  const JavaClassInfo* type = JavaClassRegistry::global().find(className_);
  if (!type) {
    DebugLog::error("Java bridge: no class " + className_);
    return {};
  }
  const auto found = type->staticFields.find(field);
  if (found == type->staticFields.end()) {
    DebugLog::error("Java bridge: class " + className_ + " has no static field " + field);
    return {};
  }
  // Runs the registered reader each time; nothing is cached here.
  return found->second();
}

}  // namespace platform
