#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The parsed form of one JSON text, private to the JSON reader and JsonNode: every value in one flat
/// array, in document order (the root first), so that no walk over it recurses and a document costs a
/// few allocations, not one per value.
///
/// Objects keep their members in document order; objects larger than kIndexedMembers also keep their
/// member positions sorted by name, so a look-up by name costs O(log n) however hostile the document.
struct JsonTree {
  enum class Type : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

  struct Entry {
    Type type = Type::Null;
    bool boolean = false;
    /// String: offset in `strings`; Array: first slot in `items`; Object: first slot in `members`.
    std::uint32_t first = 0;
    /// String: length in bytes; Array and Object: number of elements or members.
    std::uint32_t count = 0;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0;
  };

  struct Member {
    std::uint32_t nameOffset;
    std::uint32_t nameLength;
    std::uint32_t value;
  };

  /// Objects with more members than this are looked up by binary search instead of a scan.
  static constexpr std::uint32_t kIndexedMembers = 8;

  std::vector<Entry> entries;
  /// Entry indices of array elements, each array's elements contiguous.
  std::vector<std::uint32_t> items;
  /// Object members, each object's members contiguous and in document order.
  std::vector<Member> members;
  /// Parallel to `members`: for an indexed object, its member slots sorted by name.
  std::vector<std::uint32_t> sortedMembers;
  /// Text of every string value and member name.
  std::string strings;

  std::string_view text(std::uint32_t offset, std::uint32_t length) const {
    return {strings.data() + offset, length};
  }
  std::string_view nameOf(const Member& member) const { return text(member.nameOffset, member.nameLength); }
  /// The entry index of `object`'s member `name`, or -1.
  std::int64_t find(const Entry& object, std::string_view name) const;
};

}  // namespace platform
