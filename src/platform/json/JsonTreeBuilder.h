#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonTree.h"

namespace platform {

/// Builds a JsonTree from a parser's events in document order, without recursion. Refuses containers
/// nested deeper than the limit as soon as one opens. A member name repeated within one object keeps
/// its first value, as a reader walking the text in order would.
class JsonTreeBuilder {
 public:
  explicit JsonTreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

  // Each returns false to stop the parse; error() then says why.
  bool addNull();
  bool addBool(bool value);
  bool addInteger(std::int64_t value);
  bool addUnsigned(std::uint64_t value);
  bool addFloat(double value);
  bool addString(std::string_view value);
  bool setKey(std::string_view name);
  bool openObject();
  bool closeObject();
  bool openArray();
  bool closeArray();

  const std::string& error() const { return error_; }
  JsonTree take() { return std::move(tree_); }

 private:
  struct Open {
    std::uint32_t entry;
    /// Where this container's members (objects) or elements (arrays) start on the pending stacks.
    std::size_t firstPending;
  };

  bool add(JsonTree::Entry entry);
  bool open(JsonTree::Type type);
  std::uint32_t addText(std::string_view text);
  /// For an object large enough to index: positions of its pending members (from `first` on) in name
  /// order; empty for a small object.
  std::vector<std::uint32_t> sortedByName(std::size_t first) const;
  /// Drops repeated names from the pending members from `first` on, keeping each name's first member;
  /// keeps `byName` in step.
  void dropRepeatedNames(std::size_t first, std::vector<std::uint32_t>& byName);

  int maxDepth_;
  JsonTree tree_;
  std::vector<Open> open_;
  std::vector<JsonTree::Member> pendingMembers_;
  std::vector<std::uint32_t> pendingItems_;
  std::uint32_t keyOffset_ = 0;
  std::uint32_t keyLength_ = 0;
  std::string error_;
};

}  // namespace platform
