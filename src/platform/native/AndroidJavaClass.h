#pragma once

#include <string>

#include "platform/native/JavaValue.h"

namespace platform {

/// A bridged Java class by name, for its static fields.
class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}

  /// The static field's value; null (error logged) for an unknown class or field.
  JavaValue GetStatic(const std::string& field) const;
  const std::string& className() const { return className_; }

 private:
  std::string className_;
};

}  // namespace platform
