#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class JsonDocument;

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

  bool exists() const { return value_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  bool isNumber() const;
  bool isBool() const;
  bool isNull() const;

  bool has(std::string_view key) const;
  /// Absent unless this is an object with that member.
  JsonNode member(std::string_view key) const;
  /// An object's member names in document order; empty for anything else.
  std::vector<std::string> memberNames() const;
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

 private:
  friend class JsonDocument;

  explicit JsonNode(std::shared_ptr<const void> value) : value_(std::move(value)) {}
  JsonNode childAt(const void* child) const;

  // Points at this node's value inside the document and owns the document. The value's type is
  // private to the .cpp files so that game code never depends on the JSON library.
  std::shared_ptr<const void> value_;
};

}  // namespace platform
