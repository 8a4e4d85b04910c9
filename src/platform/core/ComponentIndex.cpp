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
  std::vector<Verdict>& verdicts = verdicts_[&type];
  verdicts.resize(buckets_.size(), Verdict::Unknown);
  std::vector<Component*> found;
  for (std::size_t b = 0; b < buckets_.size(); ++b) {
    const auto& bucket = buckets_[b];
    if (bucket.empty()) continue;
    // Every component of a bucket has the same exact type, so one answers for all.
    if (verdicts[b] == Verdict::Unknown)
      verdicts[b] = type.isInstance(*bucket.front()) ? Verdict::Matches : Verdict::Differs;
    if (verdicts[b] == Verdict::Matches) found.insert(found.end(), bucket.begin(), bucket.end());
  }
  return found;
}

}  // namespace platform
