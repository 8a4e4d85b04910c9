/*
 * Finds an object's member by name, scanning small objects and binary-searching the name-sorted
 * slots of larger ones.
 */
#include "platform/json/JsonTree.h"

#include <algorithm>

namespace platform {

std::int64_t JsonTree::find(const Entry& object, std::string_view name) const {
  const Member* begin = members.data() + object.first;
  if (object.count <= kIndexedMembers) {
    for (const Member* member = begin; member != begin + object.count; ++member)
      if (nameOf(*member) == name) return member->value;
    return -1;
  }
  const auto sortedBegin = sortedMembers.begin() + object.first;
  const auto sortedEnd = sortedBegin + object.count;
  // The sorted values are absolute slots in `members`, so they are used without adding
  // `object.first`; only the range searched is offset by it.
  const auto found =
      std::lower_bound(sortedBegin, sortedEnd, name,
                       [&](std::uint32_t slot, std::string_view key) { return nameOf(members[slot]) < key; });
  if (found == sortedEnd || nameOf(members[*found]) != name) return -1;
  return members[*found].value;
}

}  // namespace platform
