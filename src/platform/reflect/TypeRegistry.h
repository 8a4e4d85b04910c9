#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/reflect/TypeBuilder.h"

namespace platform {

/// Component types by name, for scene files and the scenario runner. Reflection tables are static
/// facts of the program, so there is one registry per process; registering twice is harmless.
class TypeRegistry {
 public:
  static TypeRegistry& global();

  template <class T>
  void add() {
    add(typeInfoOf<T>());
  }
  void add(const TypeInfo& type) { types_[type.name] = &type; }
  const TypeInfo* find(std::string_view name) const;

 private:
  std::map<std::string, const TypeInfo*, std::less<>> types_;
};

}  // namespace platform
