/*
 * Builds the bucket table that query and traverse read. It turns each box into a span of cells and
 * stops there if no span changed; otherwise it lists bucket and item pairs in scratch_ and
 * counting-sorts them into items_. Stamps mark what the current query has already reported.
 */
#include "platform/kit/SpatialHash.h"

#include <algorithm>

namespace platform::kit {

void SpatialHash::newStamp() const {
  // After a wrap to 0, old stamps could match new ones and hide items, so all are cleared.
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
}

bool SpatialHash::sameSpans(const std::vector<Aabb>& boxes) {
  bool same = built_ && spans_.size() == boxes.size();
  spans_.resize(boxes.size());
  for (std::size_t item = 0; item < boxes.size(); ++item) {
    const std::pair<glm::ivec3, glm::ivec3> span{cellOf(boxes[item].min), cellOf(boxes[item].max)};
    // No early exit on a mismatch: build needs every span stored.
    same = same && spans_[item] == span;
    spans_[item] = span;
  }
  built_ = true;
  return same;
}

void SpatialHash::build(const std::vector<Aabb>& boxes) {
  if (sameSpans(boxes)) return;
  oversized_.clear();
  scratch_.clear();
  stamps_.assign(boxes.size(), 0u);
  stamp_ = 0;
  std::size_t cellEntries = 0;
  for (const auto& [lo, hi] : spans_) {
    const glm::ivec3 span = hi - lo + glm::ivec3(1);
    const long cells = long{span.x} * span.y * span.z;
    if (cells <= kMaxCellsPerItem) cellEntries += static_cast<std::size_t>(cells);
  }
  // Stays a power of two because bucketOf masks with bucketCount_ - 1; 100 cell entries give 256
  // buckets.
  bucketCount_ = 64;
  while (bucketCount_ < 2 * cellEntries) bucketCount_ *= 2;
  for (std::uint32_t item = 0; item < boxes.size(); ++item) {
    const auto& [lo, hi] = spans_[item];
    const glm::ivec3 span = hi - lo + glm::ivec3(1);
    if (long{span.x} * span.y * span.z > kMaxCellsPerItem) {
      oversized_.push_back(item);
      continue;
    }
    for (int x = lo.x; x <= hi.x; ++x)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z)
          scratch_.push_back(std::uint64_t{bucketOf({x, y, z})} << 32 | item);
  }
  // Counting sort by bucket keeps each bucket's items contiguous and in item order (deterministic).
  bucketStart_.assign(bucketCount_ + 1, 0u);
  // Counting one place to the right lets the running sum yield starts: counts 2, 0, 3 become 0, 2,
  // 2, 5.
  for (std::uint64_t entry : scratch_) ++bucketStart_[(entry >> 32) + 1];
  for (std::uint32_t b = 0; b < bucketCount_; ++b) bucketStart_[b + 1] += bucketStart_[b];
  items_.resize(scratch_.size());
  std::vector<std::uint32_t>& cursor = cursor_;
  cursor.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (std::uint64_t entry : scratch_) items_[cursor[entry >> 32]++] = static_cast<std::uint32_t>(entry);
}

}  // namespace platform::kit
