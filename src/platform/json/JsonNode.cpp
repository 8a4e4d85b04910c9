#include "platform/json/JsonNode.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Tree = nlohmann::ordered_json;

const Tree* treeOf(const std::shared_ptr<const void>& value) {
  return static_cast<const Tree*>(value.get());
}

// Whole numbers below this magnitude are exact in a double and read best without a decimal point.
constexpr double kLargestPlainWholeNumber = 1e15;

std::string floatText(double value) {
  if (std::trunc(value) == value && std::abs(value) < kLargestPlainWholeNumber) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[32];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return std::string(std::begin(buffer), result.ptr);
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
  return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

bool JsonNode::isObject() const {
  return exists() && treeOf(value_)->is_object();
}
bool JsonNode::isArray() const {
  return exists() && treeOf(value_)->is_array();
}
bool JsonNode::isString() const {
  return exists() && treeOf(value_)->is_string();
}
bool JsonNode::isNumber() const {
  return exists() && treeOf(value_)->is_number();
}
bool JsonNode::isBool() const {
  return exists() && treeOf(value_)->is_boolean();
}
bool JsonNode::isNull() const {
  return exists() && treeOf(value_)->is_null();
}

bool JsonNode::has(std::string_view key) const {
  return isObject() && treeOf(value_)->contains(key);
}

JsonNode JsonNode::member(std::string_view key) const {
  if (!isObject()) return {};
  const auto found = treeOf(value_)->find(key);
  return found == treeOf(value_)->end() ? JsonNode() : childAt(&*found);
}

std::vector<std::string> JsonNode::memberNames() const {
  std::vector<std::string> names;
  if (!isObject()) return names;
  names.reserve(size());
  for (const auto& item : treeOf(value_)->items()) names.push_back(item.key());
  return names;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::members() const {
  std::vector<std::pair<std::string, JsonNode>> found;
  if (!isObject()) return found;
  found.reserve(size());
  for (const auto& item : treeOf(value_)->items()) found.emplace_back(item.key(), childAt(&item.value()));
  return found;
}

std::size_t JsonNode::size() const {
  return isObject() || isArray() ? treeOf(value_)->size() : 0;
}

JsonNode JsonNode::at(std::size_t index) const {
  return isArray() && index < size() ? childAt(&(*treeOf(value_))[index]) : JsonNode();
}

std::optional<std::string> JsonNode::text() const {
  if (!exists()) return std::nullopt;
  const Tree& value = *treeOf(value_);
  switch (value.type()) {
    case Tree::value_t::string: return value.get_ref<const Tree::string_t&>();
    case Tree::value_t::number_integer: return std::to_string(value.get<Tree::number_integer_t>());
    case Tree::value_t::number_unsigned: return std::to_string(value.get<Tree::number_unsigned_t>());
    case Tree::value_t::number_float: return floatText(value.get<Tree::number_float_t>());
    case Tree::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Tree::value_t::object:
    case Tree::value_t::array: return value.dump(-1, ' ', false, Tree::error_handler_t::replace);
    case Tree::value_t::null:
    case Tree::value_t::binary:
    case Tree::value_t::discarded: return std::nullopt;
  }
  return std::nullopt;
}

bool JsonNode::asBool() const {
  const std::optional<std::string> value = text();
  return value && !value->empty() && !equalsIgnoringCase(*value, "false");
}

JsonNode JsonNode::childAt(const void* child) const {
  return JsonNode(std::shared_ptr<const void>(value_, child));
}

}  // namespace platform
