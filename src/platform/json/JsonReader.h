#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

namespace platform {

/// Bounds on what parseJson accepts, so that hostile or broken downloads cannot exhaust memory or stack.
struct JsonLimits {
  std::size_t maxBytes = 1024 * 1024;
  /// Objects and arrays nested deeper than this are rejected.
  int maxDepth = 64;
};

struct JsonParseResult;

/// Parses strict JSON (no comments, no trailing text, UTF-8 only). Never throws. A member name repeated
/// within one object keeps its first value. A syntax or encoding fault is reported with its line and
/// column ("invalid JSON at line 2, column 7: ..."); so is a number beyond a double's range.
/// Parsing costs time linear in the text (objects are indexed by name as they close).
JsonParseResult parseJson(std::string_view text, const JsonLimits& limits = {});

/// A parsed JSON text. Member names keep their document order; looking one up costs O(log n).
class JsonDocument {
 public:
  JsonNode root() const { return JsonNode(tree_, 0); }

 private:
  friend JsonParseResult parseJson(std::string_view text, const JsonLimits& limits);

  explicit JsonDocument(std::shared_ptr<const JsonTree> tree) : tree_(std::move(tree)) {}

  std::shared_ptr<const JsonTree> tree_;
};

struct JsonParseResult {
  /// Empty when the text was rejected.
  std::optional<JsonDocument> document;
  /// Why the text was rejected; empty on success.
  std::string error;
};

}  // namespace platform
