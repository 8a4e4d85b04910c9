#pragma once

#include <cstdint>

namespace platform::kit {

/// Refers to one object of a World. A slot's generation rises each time it is freed, so a handle kept
/// after its object was removed no longer matches and every lookup answers "absent" (never another
/// object that took the slot). The default handle is null: generation 0 is never handed out.
template <class Tag>
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool isNull() const { return generation == 0; }
  /// One number for maps and reflected fields: generation in the high half, index in the low half.
  std::uint64_t key() const { return (std::uint64_t{generation} << 32) | index; }
  static Handle fromKey(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32)};
  }
  friend bool operator==(Handle, Handle) = default;
  friend bool operator<(Handle a, Handle b) { return a.key() < b.key(); }
};

struct SolidTag;
struct AgentTag;
struct TriggerTag;
struct ProjectileTag;

using SolidId = Handle<SolidTag>;
using AgentId = Handle<AgentTag>;
using TriggerId = Handle<TriggerTag>;
using ProjectileId = Handle<ProjectileTag>;

}  // namespace platform::kit
