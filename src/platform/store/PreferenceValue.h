#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

/// Lets the maps below be searched with a std::string_view, so a lookup allocates nothing.
struct PreferenceKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using PreferenceMap = std::unordered_map<std::string, PreferenceValue, PreferenceKeyHash, std::equal_to<>>;
using PreferenceKeySet = std::unordered_set<std::string, PreferenceKeyHash, std::equal_to<>>;

/// What the next save has to write: whether the table is cleared first, then every key set or deleted
/// since (its current value, or its absence, is taken from the store's map when saving).
struct PendingChanges {
  bool clearAll = false;
  PreferenceKeySet keys;

  bool empty() const { return !clearAll && keys.empty(); }
  void clear() {
    clearAll = false;
    keys.clear();
  }
};

}  // namespace platform
