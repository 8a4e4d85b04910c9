/*
 * Keeps the process-wide table of reflected types and finds them by name, with null for an unknown
 * one.
 */
#include "platform/reflect/TypeRegistry.h"

namespace platform {

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

}  // namespace platform
