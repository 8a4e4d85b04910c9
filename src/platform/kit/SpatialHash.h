#pragma once

#include <cmath>
#include <cstdint>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "platform/kit/Aabb.h"

namespace platform::kit {

/// The broad phase: a uniform grid of cubic cells hashed into buckets, rebuilt whole from a list of boxes.
/// A box is listed in every cell it overlaps; one spanning more than `maxCellsPerItem` cells (a floor)
/// goes to a short list every query visits instead. Queries report each item at most once, in no
/// particular order, and may report items that merely share a bucket: the caller runs the exact test.
class SpatialHash {
 public:
  explicit SpatialHash(float cellSize = 4.0f) : cellSize_(cellSize) {}

  /// Item i is boxes[i]. Reuses its storage, so rebuilding every step allocates nothing once warm. When
  /// every item still spans the cells it spanned at the last build, the table would come out the same,
  /// so it is kept: small moves inside their cells cost one pass over the boxes.
  void build(const std::vector<Aabb>& boxes);

  template <class Visit>
  void query(const Aabb& box, Visit&& visit) const {
    newStamp();
    for (std::uint32_t item : oversized_) report(item, visit);
    const glm::ivec3 lo = cellOf(box.min);
    const glm::ivec3 hi = cellOf(box.max);
    const glm::ivec3 span = hi - lo + glm::ivec3(1);
    // A box wider than the table (a huge blast radius) is cheaper as one walk over every bucket.
    if (static_cast<double>(span.x) * span.y * span.z > bucketCount_) {
      for (std::uint32_t b = 0; b < bucketCount_; ++b) visitBucket(b, visit);
      return;
    }
    for (int x = lo.x; x <= hi.x; ++x)
      for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z) visitBucket(bucketOf({x, y, z}), visit);
  }

  /// Walks the cells a ray crosses in order. `visit(item)` returns the nearest hit distance found so far
  /// (or maxDistance), so the walk stops once the next cell starts beyond it; a negative answer stops
  /// the walk at once (a sight test needs any hit, not the nearest).
  template <class Visit>
  void traverse(glm::vec3 origin, glm::vec3 direction, float maxDistance, Visit&& visit) const;

 private:
  // Coordinates beyond ±kMaxCell cells (or not numbers at all) land on the edge, never overflow an int.
  int cellCoord(float v) const {
    const float c = std::floor(v / cellSize_);
    return c >= -kMaxCell ? (c <= kMaxCell ? static_cast<int>(c) : static_cast<int>(kMaxCell))
                          : static_cast<int>(-kMaxCell);
  }
  glm::ivec3 cellOf(glm::vec3 p) const { return {cellCoord(p.x), cellCoord(p.y), cellCoord(p.z)}; }
  std::uint32_t bucketOf(glm::ivec3 c) const {
    const std::uint32_t h = static_cast<std::uint32_t>(c.x) * 73856093u ^
                            static_cast<std::uint32_t>(c.y) * 19349663u ^
                            static_cast<std::uint32_t>(c.z) * 83492791u;
    return h & (bucketCount_ - 1);
  }
  void newStamp() const;
  /// Records every box's cell span in spans_; true when none changed since the last build.
  bool sameSpans(const std::vector<Aabb>& boxes);
  template <class Visit>
  void report(std::uint32_t item, Visit& visit) const {
    if (stamps_[item] == stamp_) return;
    stamps_[item] = stamp_;
    visit(item);
  }
  template <class Visit>
  void visitBucket(std::uint32_t bucket, Visit& visit) const {
    for (std::uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) report(items_[i], visit);
  }

  static constexpr long kMaxCellsPerItem = 64;
  static constexpr float kMaxCell = 1e6f;

  float cellSize_;
  std::uint32_t bucketCount_ = 1;
  std::vector<std::uint32_t> bucketStart_{0, 0};
  std::vector<std::uint32_t> items_;
  std::vector<std::uint32_t> oversized_;
  std::vector<std::uint64_t> scratch_;  // (bucket << 32 | item) while building
  std::vector<std::uint32_t> cursor_;
  std::vector<std::pair<glm::ivec3, glm::ivec3>> spans_;  // each item's lowest and highest cell
  bool built_ = false;
  mutable std::vector<std::uint32_t> stamps_;
  mutable std::uint32_t stamp_ = 0;
};

template <class Visit>
void SpatialHash::traverse(glm::vec3 origin, glm::vec3 direction, float maxDistance, Visit&& visit) const {
  newStamp();
  float nearest = maxDistance;
  for (std::uint32_t item : oversized_) {
    if (stamps_[item] != stamp_) {
      stamps_[item] = stamp_;
      nearest = visit(item);
      if (nearest < 0.0f) return;
    }
  }
  glm::ivec3 cell = cellOf(origin);
  glm::ivec3 step(0);
  glm::vec3 tNext(INFINITY);
  glm::vec3 tDelta(INFINITY);
  for (int a = 0; a < 3; ++a) {
    if (direction[a] > 0.0f) {
      step[a] = 1;
      tNext[a] = ((cell[a] + 1) * cellSize_ - origin[a]) / direction[a];
      tDelta[a] = cellSize_ / direction[a];
    } else if (direction[a] < 0.0f) {
      step[a] = -1;
      tNext[a] = (cell[a] * cellSize_ - origin[a]) / direction[a];
      tDelta[a] = -cellSize_ / direction[a];
    }
  }
  float tCellStart = 0.0f;
  while (tCellStart <= nearest) {
    const std::uint32_t bucket = bucketOf(cell);
    for (std::uint32_t i = bucketStart_[bucket]; i < bucketStart_[bucket + 1]; ++i) {
      const std::uint32_t item = items_[i];
      if (stamps_[item] == stamp_) continue;
      stamps_[item] = stamp_;
      nearest = visit(item);
      if (nearest < 0.0f) return;
    }
    const int a = tNext.x < tNext.y ? (tNext.x < tNext.z ? 0 : 2) : (tNext.y < tNext.z ? 1 : 2);
    tCellStart = tNext[a];
    cell[a] += step[a];
    tNext[a] += tDelta[a];
  }
}

}  // namespace platform::kit
