#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class JavaValue;
struct JavaClassInfo;

/// A handle to an object of a class registered on the Java bridge, or null. Copies share the object.
/// Calls on a null object do nothing and return null.
class JavaObject {
 public:
  JavaObject() = default;
  /// A new object of a registered class; null (error logged) for an unknown class.
  static JavaObject create(const std::string& className, const std::vector<JavaValue>& args);

  bool isNull() const { return !instance_; }
  explicit operator bool() const { return !isNull(); }
  /// The class name; empty for a null object.
  std::string className() const;
  /// Calls a method by name; null (error logged) for a method the class does not have.
  JavaValue call(const std::string& method, const std::vector<JavaValue>& args) const;

  /// What the class's factory made for this object; null for a null object.
  std::any* state() const { return instance_ ? &instance_->state : nullptr; }

  friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.instance_ == b.instance_; }

 private:
  struct Instance {
    const JavaClassInfo* type;
    std::any state;
  };
  explicit JavaObject(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

  std::shared_ptr<Instance> instance_;
};

}  // namespace platform
