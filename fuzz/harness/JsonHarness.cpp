#include <limits>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzHarnesses.h"
#include "platform/json/JsonReader.h"

namespace fuzz_json {

namespace {

using platform::JsonNode;

/// Containers this deep and deeper skip text() and asBool(): both write the container's whole subtree,
/// so asking every level would cost the depth times the size, which is the harness's cost, not the
/// reader's. The root's text is still read in full by the round trip.
constexpr int kTextDepth = 2;

/// Asks every question of every node once; the answers must agree with each other.
void walk(const JsonNode& node, int depth) {
  FUZZ_CHECK(node.exists());
  const int kinds =
      node.isObject() + node.isArray() + node.isString() + node.isNumber() + node.isBool() + node.isNull();
  FUZZ_CHECK(kinds == 1);
  const bool container = node.isObject() || node.isArray();
  if (!container || depth < kTextDepth) {
    FUZZ_CHECK(node.text().has_value() == !node.isNull());
    const bool truth = node.asBool();
    if (node.isNull()) FUZZ_CHECK(!truth);
    if (node.isNumber() || container) FUZZ_CHECK(truth);
  }

  const auto names = node.memberNames();
  if (node.isObject()) FUZZ_CHECK(names.size() <= node.size());
  for (const std::string& name : names) {
    FUZZ_CHECK(node.has(name));
    walk(node.member(name), depth + 1);
  }
  if (node.isArray()) {
    for (std::size_t i = 0; i < node.size(); ++i) walk(node.at(i), depth + 1);
  }
  if (!node.isObject() && !node.isArray()) FUZZ_CHECK(node.size() == 0);
  FUZZ_CHECK(!node.at(node.size()).exists());
}

/// An object's or array's text is compact JSON: read again, it must give the same text.
void roundTrip(const JsonNode& root) {
  if (!root.isObject() && !root.isArray()) return;
  const std::string first = *root.text();
  const platform::JsonLimits unbounded{std::numeric_limits<std::size_t>::max(),
                                       std::numeric_limits<int>::max()};
  const auto again = platform::parseJson(first, unbounded);
  FUZZ_CHECK(again.document.has_value());
  FUZZ_CHECK(again.document->root().text() == first);
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = platform::parseJson(text);
  FUZZ_CHECK(result.document.has_value() == result.error.empty());
  if (!result.document) return 0;
  const JsonNode root = result.document->root();
  walk(root, 0);
  roundTrip(root);
  return 0;
}

}  // namespace fuzz_json
