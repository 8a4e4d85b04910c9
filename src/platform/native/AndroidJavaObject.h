#pragma once

#include <string>
#include <utility>

#include "platform/native/JavaObject.h"
#include "platform/native/JavaValue.h"

namespace platform {

/// The game's view of a bridged Java object: created by class name, or wrapping an object a call or a
/// static field returned. An unknown class gives a null object (error logged) whose calls do nothing.
class AndroidJavaObject : public JavaObject {
 public:
  AndroidJavaObject() = default;
  AndroidJavaObject(JavaObject object) : JavaObject(std::move(object)) {}
  template <class... Args>
  explicit AndroidJavaObject(const std::string& className, Args&&... args)
      : JavaObject(JavaObject::create(className, JavaArgs{JavaValue(std::forward<Args>(args))...})) {}

  template <class... Args>
  JavaValue Call(const std::string& method, Args&&... args) const {
    return call(method, JavaArgs{JavaValue(std::forward<Args>(args))...});
  }
  template <class... Args>
  void CallVoid(const std::string& method, Args&&... args) const {
    call(method, JavaArgs{JavaValue(std::forward<Args>(args))...});
  }
};

}  // namespace platform
