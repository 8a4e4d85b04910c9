#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/kit/Handle.h"

namespace platform::kit {

/// Objects stored densely (iteration touches no holes) and found by generational handle. Removal moves
/// the last object into the freed place, so dense indices change on removal; handles never do.
template <class T, class Tag>
class SlotMap {
 public:
  using Id = Handle<Tag>;

  Id insert(T value) {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
      slot = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({1, 0, false});
    } else {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
    }
    Slot& s = slots_[slot];
    s.dense = static_cast<std::uint32_t>(dense_.size());
    s.live = true;
    dense_.push_back(std::move(value));
    denseToSlot_.push_back(slot);
    return {slot, s.generation};
  }

  bool remove(Id id) {
    if (!contains(id)) return false;
    Slot& s = slots_[id.index];
    const std::uint32_t hole = s.dense;
    const std::uint32_t last = static_cast<std::uint32_t>(dense_.size() - 1);
    if (hole != last) {
      dense_[hole] = std::move(dense_[last]);
      denseToSlot_[hole] = denseToSlot_[last];
      slots_[denseToSlot_[hole]].dense = hole;
    }
    dense_.pop_back();
    denseToSlot_.pop_back();
    s.live = false;
    // Skip 0 on wrap-around so a recycled slot never hands out the null handle.
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    freeSlots_.push_back(id.index);
    return true;
  }

  bool contains(Id id) const {
    return id.index < slots_.size() && slots_[id.index].live && slots_[id.index].generation == id.generation;
  }
  T* find(Id id) { return contains(id) ? &dense_[slots_[id.index].dense] : nullptr; }
  const T* find(Id id) const { return contains(id) ? &dense_[slots_[id.index].dense] : nullptr; }

  std::size_t size() const { return dense_.size(); }
  T& atDense(std::size_t i) { return dense_[i]; }
  const T& atDense(std::size_t i) const { return dense_[i]; }
  Id idAtDense(std::size_t i) const {
    const std::uint32_t slot = denseToSlot_[i];
    return {slot, slots_[slot].generation};
  }

 private:
  struct Slot {
    std::uint32_t generation;
    std::uint32_t dense;
    bool live;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<T> dense_;
  std::vector<std::uint32_t> denseToSlot_;
};

}  // namespace platform::kit
