#include "platform/reflect/TypeInfo.h"

#include <charconv>

namespace platform {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const FieldInfo& info : fields)
    if (info.name == fieldName) return &info;
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
  for (const OperationInfo& info : operations)
    if (info.name == operationName) return &info;
  return nullptr;
}

namespace {

bool parseInt(const std::string& word, int& out) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool parseFloat(const std::string& word, float& out) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

std::string convertWord(const std::string& word, Value::Kind kind, Value& out) {
  switch (kind) {
    case Value::Kind::Int: {
      int number = 0;
      if (!parseInt(word, number)) return "\"" + word + "\" is not an int";
      out = number;
      return {};
    }
    case Value::Kind::Float: {
      float number = 0;
      if (!parseFloat(word, number)) return "\"" + word + "\" is not a float";
      out = number;
      return {};
    }
    case Value::Kind::Bool:
      if (word != "true" && word != "false") return "\"" + word + "\" is not true or false";
      out = word == "true";
      return {};
    case Value::Kind::Text: out = word; return {};
    default: return "an argument of kind " + std::string(valueKindName(kind)) + " cannot be written in a script";
  }
}

}  // namespace

std::string convertWords(const std::vector<std::string>& words, const std::vector<Value::Kind>& kinds,
                         std::vector<Value>& out) {
  if (words.size() != kinds.size())
    return "expects " + std::to_string(kinds.size()) + " argument(s), got " + std::to_string(words.size());
  out.clear();
  for (std::size_t i = 0; i < words.size(); ++i) {
    Value value;
    if (std::string error = convertWord(words[i], kinds[i], value); !error.empty()) return error;
    out.push_back(std::move(value));
  }
  return {};
}

}  // namespace platform
