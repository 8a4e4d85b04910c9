#include "platform/core/ComponentIndex.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace platform {

void ComponentIndex::add(Component& component) {
  const auto [slot, added] = bucketOf_.try_emplace(std::type_index(typeid(component)), buckets_.size());
  if (added) buckets_.emplace_back();
  buckets_[slot->second].push_back(&component);
}

void ComponentIndex::noteDestroyed(const Component& component) {
  const auto slot = bucketOf_.find(std::type_index(typeid(component)));
  if (slot != bucketOf_.end()) dirty_.push_back(slot->second);
}

void ComponentIndex::eraseDestroyed() {
  std::sort(dirty_.begin(), dirty_.end());
  dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
  for (std::size_t b : dirty_)
    std::erase_if(buckets_[b], [](const Component* component) { return component->isBeingDestroyed(); });
  dirty_.clear();
}

std::vector<Component*> ComponentIndex::instancesOf(const TypeInfo& type) const {
  Matches& matches = matchesOf_[&type];
  for (; matches.seen < buckets_.size(); ++matches.seen) matches.unasked.push_back(matches.seen);
  // Every component of a bucket has the same exact type, so one answers for all. A bucket emptied before
  // it was asked about waits until a component of its type comes again.
  std::erase_if(matches.unasked, [&](std::size_t b) {
    if (buckets_[b].empty()) return false;
    if (type.isInstance(*buckets_[b].front()))
      matches.buckets.insert(std::lower_bound(matches.buckets.begin(), matches.buckets.end(), b), b);
    return true;
  });
  std::vector<Component*> found;
  for (std::size_t b : matches.buckets) found.insert(found.end(), buckets_[b].begin(), buckets_[b].end());
  return found;
}

}  // namespace platform
