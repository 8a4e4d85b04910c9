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

/// Parses strict JSON (no comments, no trailing text). Never throws.
JsonParseResult parseJson(std::string_view text, const JsonLimits& limits = {});

/// A parsed JSON text. Member names keep their document order.
class JsonDocument {
 public:
  JsonNode root() const { return JsonNode(tree_); }

 private:
  friend JsonParseResult parseJson(std::string_view text, const JsonLimits& limits);

  explicit JsonDocument(std::shared_ptr<const void> tree) : tree_(std::move(tree)) {}

  std::shared_ptr<const void> tree_;
};

struct JsonParseResult {
  /// Empty when the text was rejected.
  std::optional<JsonDocument> document;
  /// Why the text was rejected; empty on success.
  std::string error;
};

}  // namespace platform
