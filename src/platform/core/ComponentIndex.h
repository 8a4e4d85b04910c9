#pragma once

#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;
class TypeInfo;

/// Every component, listed by its exact type, so that a search by type visits the components of the
/// types that match (the type and those derived from it) instead of every component of every object.
class ComponentIndex {
 public:
  void add(Component& component);
  /// The component's type list holds one marked for destruction; eraseDestroyed drops it.
  void noteDestroyed(const Component& component);
  /// Drops the components marked for destruction from the lists noted since the last call.
  void eraseDestroyed();
  /// Every listed component that is of `type` or of a type derived from it, in no particular order.
  std::vector<Component*> instancesOf(const TypeInfo& type) const;

 private:
  /// For a searched type: the buckets of its instances, in bucket order, and those not asked about yet.
  struct Matches {
    std::size_t seen = 0;  ///< buckets_ up to here are in `buckets` or `unasked`
    std::vector<std::size_t> buckets;
    std::vector<std::size_t> unasked;
  };
  std::unordered_map<std::type_index, std::size_t> bucketOf_;
  std::vector<std::vector<Component*>> buckets_;
  std::vector<std::size_t> dirty_;
  // Per searched type: a search visits only the buckets that match, not every type seen.
  mutable std::unordered_map<const TypeInfo*, Matches> matchesOf_;
};

}  // namespace platform
