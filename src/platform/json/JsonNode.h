#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class JsonDocument;
struct JsonTree;

/// A read-only view of one value of a parsed JSON document, or of an absent value (a missing member,
/// an index out of range). Every query on an absent node answers "nothing", so lookups can be chained
/// without checks in between.
///
/// A node shares ownership of its whole document: it stays valid after the document and every other
/// node are gone. Copying one costs a reference count.
class JsonNode {
 public:
  /// An absent node.
  JsonNode() = default;

  bool exists() const { return tree_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  bool isNumber() const;
  bool isBool() const;
  bool isNull() const;
  /// A number written without fraction or exponent that fits 64 bits ("-3", "18446744073709551615").
  bool isInteger() const;

  bool has(std::string_view key) const;
  /// Absent unless this is an object with that member. Costs O(log n) in the object's size.
  JsonNode member(std::string_view key) const;
  /// An object's member names in document order; empty for anything else.
  std::vector<std::string> memberNames() const;
  /// The name and value of an object's member by position in document order; empty and absent when
  /// this is no object or the position is out of range.
  std::string_view nameAt(std::size_t index) const;
  JsonNode valueAt(std::size_t index) const;
  /// An object's members (name and value) in document order, in one pass; empty for anything else.
  std::vector<std::pair<std::string, JsonNode>> members() const;

  /// The number of members or elements; 0 for scalars and absent nodes.
  std::size_t size() const;
  /// Absent unless this is an array holding that index.
  JsonNode at(std::size_t index) const;

  /// The value as the configuration files read it: a string as itself, a number in its shortest
  /// round-trip form (whole numbers without a decimal point), a bool as "true"/"false", an object or
  /// array as compact JSON text; nullopt for null and absent nodes.
  std::optional<std::string> text() const;
  /// False for false, null, absent, an empty string and the string "false" in any letter case; true
  /// for every other value, so the number 0 and the string "no" are true.
  bool asBool() const;

  // Typed reads: nullopt unless the value is of that JSON type (no conversions).
  std::optional<bool> boolValue() const;
  std::optional<std::string_view> stringValue() const;
  /// An integer (see isInteger) within the range of int64.
  std::optional<std::int64_t> int64Value() const;
  /// Any number, as a double.
  std::optional<double> numberValue() const;

 private:
  friend class JsonDocument;

  JsonNode(std::shared_ptr<const JsonTree> tree, std::uint32_t index)
      : tree_(std::move(tree)), index_(index) {}
  JsonNode child(std::uint32_t index) const { return JsonNode(tree_, index); }

  // The whole document, private to the .cpp files so that game code never depends on its form.
  std::shared_ptr<const JsonTree> tree_;
  std::uint32_t index_ = 0;
};

}  // namespace platform
