/*
 * Gives read access to a parsed JSON tree through light nodes, each a shared tree pointer and an
 * entry index. Containers store a first position and a count: array elements go through the tree's
 * items, object members through its members, and both lead to further entries. Lookups that fail
 * give an empty node, on which further lookups fail quietly too. Values can be read strictly by
 * type, or loosely through text() and asBool().
 */
#include "platform/json/JsonNode.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/json/JsonTree.h"

namespace platform {

namespace {

using Type = JsonTree::Type;
using Entry = JsonTree::Entry;

// Whole numbers below this magnitude are exact in a double and read best without a decimal point.
constexpr double kLargestPlainWholeNumber = 1e15;

// Whole values print without a point, 3.0 as "3", and the size limit also keeps the cast within
// range. Others take the shortest form that reads back to the same double: 0.1 gives "0.1", and
// 1e15 goes this way as well.
std::string floatText(double value) {
  if (std::trunc(value) == value && std::abs(value) < kLargestPlainWholeNumber) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[32];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return std::string(std::begin(buffer), result.ptr);
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
  // The second word must already be lower case. The cast matters because tolower() is undefined
  // for negative char values; texts of different length never match.
  return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void appendQuoted(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xf];
          out += kHex[c & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Strings come back raw, without quotes or escapes, so JSON output must use appendQuoted() for
// them instead. Types not listed here, null among them, read as "null".
std::string scalarText(const JsonTree& tree, const Entry& value) {
  switch (value.type) {
    case Type::String: return std::string(tree.text(value.first, value.count));
    case Type::Integer: return std::to_string(value.integer);
    case Type::Unsigned: return std::to_string(value.unsignedInteger);
    case Type::Float: return floatText(value.number);
    case Type::Bool: return value.boolean ? "true" : "false";
    default: return "null";
  }
}

// Recursion is bounded by the reader's depth limit.
void appendCompact(const JsonTree& tree, std::uint32_t index, std::string& out) {
  const Entry& value = tree.entries[index];
  if (value.type == Type::Array) {
    out += '[';
    for (std::uint32_t i = 0; i < value.count; ++i) {
      if (i > 0) out += ',';
      appendCompact(tree, tree.items[value.first + i], out);
    }
    out += ']';
  } else if (value.type == Type::Object) {
    out += '{';
    for (std::uint32_t i = 0; i < value.count; ++i) {
      if (i > 0) out += ',';
      const JsonTree::Member& member = tree.members[value.first + i];
      appendQuoted(tree.nameOf(member), out);
      out += ':';
      appendCompact(tree, member.value, out);
    }
    out += '}';
  } else if (value.type == Type::String) {
    appendQuoted(tree.text(value.first, value.count), out);
  } else {
    out += scalarText(tree, value);
  }
}

// The pointer reaches into the tree and is valid only while the tree lives. An empty node gives
// null, which isType() answers with false, so such a node has no type at all, not even null.
const Entry* valueOf(const std::shared_ptr<const JsonTree>& tree, std::uint32_t index) {
  return tree ? &tree->entries[index] : nullptr;
}

bool isType(const Entry* value, Type type) {
  return value && value->type == type;
}

}  // namespace

bool JsonNode::isObject() const {
  return isType(valueOf(tree_, index_), Type::Object);
}
bool JsonNode::isArray() const {
  return isType(valueOf(tree_, index_), Type::Array);
}
bool JsonNode::isString() const {
  return isType(valueOf(tree_, index_), Type::String);
}
bool JsonNode::isNumber() const {
  return isInteger() || isType(valueOf(tree_, index_), Type::Float);
}
bool JsonNode::isBool() const {
  return isType(valueOf(tree_, index_), Type::Bool);
}
bool JsonNode::isNull() const {
  return isType(valueOf(tree_, index_), Type::Null);
}
// The tree keeps whole numbers in two types, and both count. A Float never does, even with a whole
// value such as 3.0.
bool JsonNode::isInteger() const {
  const Entry* value = valueOf(tree_, index_);
  return isType(value, Type::Integer) || isType(value, Type::Unsigned);
}

bool JsonNode::has(std::string_view key) const {
  return member(key).exists();
}

JsonNode JsonNode::member(std::string_view key) const {
  if (!isObject()) return {};
  // A negative result means the name was not found, which is why the index is held in a signed
  // 64-bit type until checked.
  const std::int64_t found = tree_->find(tree_->entries[index_], key);
  return found < 0 ? JsonNode() : child(static_cast<std::uint32_t>(found));
}

std::vector<std::string> JsonNode::memberNames() const {
  std::vector<std::string> names;
  names.reserve(isObject() ? size() : 0);
  for (std::size_t i = 0; i < names.capacity(); ++i) names.emplace_back(nameAt(i));
  return names;
}

// The view points into the tree's own text, so it must not outlive the tree; memberNames() and
// members() copy the names into strings.
std::string_view JsonNode::nameAt(std::size_t index) const {
  if (!isObject() || index >= size()) return {};
  return tree_->nameOf(tree_->members[tree_->entries[index_].first + index]);
}

JsonNode JsonNode::valueAt(std::size_t index) const {
  if (!isObject() || index >= size()) return {};
  return child(tree_->members[tree_->entries[index_].first + index].value);
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::members() const {
  const std::size_t count = isObject() ? size() : 0;
  std::vector<std::pair<std::string, JsonNode>> found;
  found.reserve(count);
  for (std::size_t index = 0; index < count; ++index) found.emplace_back(nameAt(index), valueAt(index));
  return found;
}

std::size_t JsonNode::size() const {
  // Strings use count as well, for their text, so the type check keeps a string's size at 0.
  return isObject() || isArray() ? tree_->entries[index_].count : 0;
}

JsonNode JsonNode::at(std::size_t index) const {
  if (!isArray() || index >= size()) return {};
  return child(tree_->items[tree_->entries[index_].first + index]);
}

// A missing value and a JSON null both give none. Scalars give their plain text, containers
// compact JSON: the string a reads as a, while an array holding it reads as ["a"].
std::optional<std::string> JsonNode::text() const {
  const Entry* value = valueOf(tree_, index_);
  if (!value || value->type == Type::Null) return std::nullopt;
  if (value->type != Type::Array && value->type != Type::Object) return scalarText(*tree_, *value);
  std::string compact;
  appendCompact(*tree_, index_, compact);
  return compact;
}

bool JsonNode::asBool() const {
  const std::optional<std::string> value = text();
  // Judged by text, not by type: false in any letter case, empty text, null and a missing value
  // are false, and everything else is true. The number 0 is therefore true, because its text is
  // "0".
  return value && !value->empty() && !equalsIgnoringCase(*value, "false");
}

std::optional<bool> JsonNode::boolValue() const {
  if (!isBool()) return std::nullopt;
  return tree_->entries[index_].boolean;
}

std::optional<std::string_view> JsonNode::stringValue() const {
  if (!isString()) return std::nullopt;
  const Entry& value = tree_->entries[index_];
  return tree_->text(value.first, value.count);
}

// Gives none rather than a wrapped or rounded value: 9223372036854775808 is one past the signed
// limit and fails, and Float entries are not converted.
std::optional<std::int64_t> JsonNode::int64Value() const {
  const Entry* value = valueOf(tree_, index_);
  if (isType(value, Type::Integer)) return value->integer;
  if (isType(value, Type::Unsigned) && value->unsignedInteger <= std::numeric_limits<std::int64_t>::max())
    return static_cast<std::int64_t>(value->unsignedInteger);
  return std::nullopt;
}

// Accepts all three number types, but whole numbers beyond 2^53 may round: 9007199254740993
// becomes 9007199254740992. Use int64Value() where each digit counts.
std::optional<double> JsonNode::numberValue() const {
  const Entry* value = valueOf(tree_, index_);
  if (isType(value, Type::Integer)) return static_cast<double>(value->integer);
  if (isType(value, Type::Unsigned)) return static_cast<double>(value->unsignedInteger);
  if (isType(value, Type::Float)) return value->number;
  return std::nullopt;
}

}  // namespace platform
