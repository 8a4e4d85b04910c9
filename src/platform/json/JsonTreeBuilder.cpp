/*
 * Turns parse events into the flat tree. Values go into `entries` as they arrive, while the
 * children of open containers wait on two pending stacks, one for members and one for array
 * elements. Closing a container moves the tail of its stack into the tree as one run, so children
 * of nested containers never interleave. Opens and closes must pair up, and inside an object
 * setKey() must come before each value.
 */
#include "platform/json/JsonTreeBuilder.h"

#include <algorithm>
#include <numeric>

namespace platform {

using Type = JsonTree::Type;
using Entry = JsonTree::Entry;

bool JsonTreeBuilder::addNull() {
  return add(Entry{});
}

bool JsonTreeBuilder::addBool(bool value) {
  return add(Entry{.type = Type::Bool, .boolean = value});
}

bool JsonTreeBuilder::addInteger(std::int64_t value) {
  return add(Entry{.type = Type::Integer, .integer = value});
}

bool JsonTreeBuilder::addUnsigned(std::uint64_t value) {
  return add(Entry{.type = Type::Unsigned, .unsignedInteger = value});
}

bool JsonTreeBuilder::addFloat(double value) {
  return add(Entry{.type = Type::Float, .number = value});
}

bool JsonTreeBuilder::addString(std::string_view value) {
  const std::uint32_t offset = addText(value);
  return add(Entry{.type = Type::String, .first = offset, .count = static_cast<std::uint32_t>(value.size())});
}

bool JsonTreeBuilder::setKey(std::string_view name) {
  // Held until add() records the next value as a member. Keys inside a nested object may overwrite
  // it, because open() has already recorded that object under its own name.
  keyOffset_ = addText(name);
  keyLength_ = static_cast<std::uint32_t>(name.size());
  return true;
}

bool JsonTreeBuilder::openObject() {
  return open(Type::Object);
}

bool JsonTreeBuilder::openArray() {
  return open(Type::Array);
}

bool JsonTreeBuilder::closeObject() {
  const Open closing = open_.back();
  open_.pop_back();
  // Sorting comes first because dropRepeatedNames() uses the order to find repeats and then
  // corrects it.
  std::vector<std::uint32_t> byName = sortedByName(closing.firstPending);
  dropRepeatedNames(closing.firstPending, byName);
  Entry& object = tree_.entries[closing.entry];
  object.first = static_cast<std::uint32_t>(tree_.members.size());
  object.count = static_cast<std::uint32_t>(pendingMembers_.size() - closing.firstPending);
  tree_.members.insert(tree_.members.end(),
                       pendingMembers_.begin() + static_cast<std::ptrdiff_t>(closing.firstPending),
                       pendingMembers_.end());
  // What stays on the stack belongs to the enclosing containers that are still open.
  pendingMembers_.resize(closing.firstPending);
  // Grows for small objects too, whose slots stay zero and unread, so that both arrays share the
  // same offsets.
  tree_.sortedMembers.resize(tree_.members.size());
  // Positions in `byName` count from the object's first member: with `first` 20, position 3
  // becomes slot 23.
  for (std::size_t i = 0; i < byName.size(); ++i)
    tree_.sortedMembers[object.first + i] = object.first + byName[i];
  return true;
}

bool JsonTreeBuilder::closeArray() {
  const Open closing = open_.back();
  open_.pop_back();
  Entry& array = tree_.entries[closing.entry];
  array.first = static_cast<std::uint32_t>(tree_.items.size());
  array.count = static_cast<std::uint32_t>(pendingItems_.size() - closing.firstPending);
  tree_.items.insert(tree_.items.end(),
                     pendingItems_.begin() + static_cast<std::ptrdiff_t>(closing.firstPending),
                     pendingItems_.end());
  pendingItems_.resize(closing.firstPending);
  return true;
}

bool JsonTreeBuilder::add(Entry entry) {
  const auto index = static_cast<std::uint32_t>(tree_.entries.size());
  tree_.entries.push_back(entry);
  // The root value has no parent to be listed in.
  if (open_.empty()) return true;
  if (tree_.entries[open_.back().entry].type == Type::Object)
    pendingMembers_.push_back({keyOffset_, keyLength_, index});
  else
    pendingItems_.push_back(index);
  return true;
}

bool JsonTreeBuilder::open(Type type) {
  // Checked before anything is added: with a limit of 64, the 65th nested container is refused.
  if (static_cast<int>(open_.size()) >= maxDepth_) {
    error_ = "JSON nested deeper than " + std::to_string(maxDepth_) + " levels";
    return false;
  }
  const auto index = static_cast<std::uint32_t>(tree_.entries.size());
  add(Entry{.type = type});
  // Pushed after add(), so the container is listed in its parent, not in itself, and its own
  // children start just above that listing.
  open_.push_back({index, type == Type::Object ? pendingMembers_.size() : pendingItems_.size()});
  return true;
}

// Returns an offset, not a view, because `strings` may reallocate as it grows.
std::uint32_t JsonTreeBuilder::addText(std::string_view text) {
  const auto offset = static_cast<std::uint32_t>(tree_.strings.size());
  tree_.strings.append(text);
  return offset;
}

std::vector<std::uint32_t> JsonTreeBuilder::sortedByName(std::size_t first) const {
  const std::size_t count = pendingMembers_.size() - first;
  // The empty result also tells dropRepeatedNames() to compare names pairwise.
  if (count <= JsonTree::kIndexedMembers) return {};
  std::vector<std::uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  const JsonTree::Member* begin = pendingMembers_.data() + first;
  // Stable: among repeats of a name, the first in the document comes first.
  std::stable_sort(order.begin(), order.end(),
                   [&](auto a, auto b) { return tree_.nameOf(begin[a]) < tree_.nameOf(begin[b]); });
  return order;
}

void JsonTreeBuilder::dropRepeatedNames(std::size_t first, std::vector<std::uint32_t>& byName) {
  JsonTree::Member* begin = pendingMembers_.data() + first;
  const std::size_t count = pendingMembers_.size() - first;
  // At most kIndexedMembers members here, so comparing each with those already kept stays cheap.
  // Kept members slide down over dropped ones in document order.
  if (byName.empty()) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const auto isRepeat = [&](const JsonTree::Member& earlier) {
        return tree_.nameOf(earlier) == tree_.nameOf(begin[i]);
      };
      if (std::none_of(begin, begin + kept, isRepeat)) begin[kept++] = begin[i];
    }
    pendingMembers_.resize(first + kept);
    return;
  }
  // Repeats sit next to each other in name order.
  std::vector<bool> repeated(count, false);
  bool anyRepeated = false;
  // The stable sort puts the earliest of equal names first, so marking each one that equals its
  // predecessor spares exactly that first one.
  for (std::size_t i = 1; i < count; ++i) {
    if (tree_.nameOf(begin[byName[i]]) == tree_.nameOf(begin[byName[i - 1]]))
      repeated[byName[i]] = anyRepeated = true;
  }
  if (!anyRepeated) return;
  std::vector<std::uint32_t> newPosition(count);
  std::uint32_t kept = 0;
  // Compacts in document order and notes where each survivor went: if only position 2 is dropped,
  // 3 becomes 2 and 4 becomes 3.
  for (std::size_t i = 0; i < count; ++i) {
    if (repeated[i]) continue;
    newPosition[i] = kept;
    begin[kept++] = begin[i];
  }
  pendingMembers_.resize(first + kept);
  // Erase before renumbering, since `repeated` is indexed by the old positions.
  std::erase_if(byName, [&](std::uint32_t position) { return repeated[position]; });
  for (std::uint32_t& position : byName) position = newPosition[position];
}

}  // namespace platform
