#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/native/JavaValue.h"

namespace platform {

/// A method of a bridged class: the object it is called on and the call's arguments.
using JavaMethod = std::function<JavaValue(const JavaObject& self, const JavaArgs& args)>;
/// Makes a new object's state from the constructor arguments.
using JavaFactory = std::function<std::any(const JavaArgs& args)>;
/// Reads a static field.
using JavaStaticField = std::function<JavaValue()>;

/// A class as the bridge knows it.
struct JavaClassInfo {
  std::string name;
  JavaFactory factory;
  std::map<std::string, JavaMethod, std::less<>> methods;
  std::map<std::string, JavaStaticField, std::less<>> staticFields;
};

/// The classes C++ code offers to the game as Java classes, by fully qualified name. One per process;
/// registering a class again replaces it.
class JavaClassRegistry {
 public:
  static JavaClassRegistry& global();

  /// Registers (or replaces) a class; without a factory its objects keep no state.
  void addClass(const std::string& name, JavaFactory factory = {});
  void addMethod(const std::string& className, const std::string& method, JavaMethod body);
  void addStaticField(const std::string& className, const std::string& field, JavaStaticField read);

  const JavaClassInfo* find(std::string_view name) const;

 private:
  JavaClassInfo& classNamed(const std::string& name);

  // Stable addresses: objects point at their class.
  std::map<std::string, std::unique_ptr<JavaClassInfo>, std::less<>> classes_;
};

}  // namespace platform
