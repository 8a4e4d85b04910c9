/*
 * Looks up reflected members by name and converts scenario words into typed argument values.
 * Conversion checks the word count, then takes each word by its parameter's kind, with
 * enumerations handled apart. Failures travel back as text, and an empty text means success.
 */
#include "platform/reflect/TypeInfo.h"

#include "platform/text/NumberText.h"

namespace platform {

// The result points into the fields vector, so adding fields may invalidate it. With duplicate
// names the first one wins.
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

std::optional<int> memberNumber(const EnumMembers& members, std::string_view name) {
  for (const auto& [memberName, number] : members)
    if (memberName == name) return number;
  return std::nullopt;
}

namespace {

std::string quoted(const std::string& word) {
  return "\"" + word + "\"";
}

// With members Idle = 0 and Run = 1, both "Run" and "1" give 1, while "3" fails and the error
// lists "Idle, Run".
std::string convertEnum(const std::string& word, const EnumMembers& members, Value& out) {
  const auto number = NumberText::toWhole<int>(word);
  std::string names;
  for (const auto& [name, member] : members) {
    // When the word is no number the optional is empty and equals no member, leaving only the name
    // to match.
    if (name == word || number == member) {
      out = member;
      return {};
    }
    names += (names.empty() ? "" : ", ") + name;
  }
  return quoted(word) + " is not a member's name or number (" + names + ")";
}

std::string convertWord(const std::string& word, Value::Kind kind, const EnumMembers& members, Value& out) {
  // An Int without member names falls through to the plain whole-number case.
  if (kind == Value::Kind::Int && !members.empty()) return convertEnum(word, members, out);
  switch (kind) {
    case Value::Kind::Int:
      if (const auto number = NumberText::toWhole<int>(word)) {
        out = *number;
        return {};
      }
      return quoted(word) + " is not an int (a whole number from " + NumberText::wholeRange<int>() + ")";
    case Value::Kind::Float:
      if (const auto number = NumberText::toFloat(word)) {
        out = *number;
        return {};
      }
      return quoted(word) + " is not a float (a finite number)";
    case Value::Kind::Bool:
      if (word != "true" && word != "false") return quoted(word) + " is not true or false";
      out = word == "true";
      return {};
    case Value::Kind::Text: out = word; return {};
    default:
      return "an argument of kind " + std::string(valueKindName(kind)) + " cannot be written in a script";
  }
}

}  // namespace

// A wrong word count leaves out untouched. A word that fails later leaves the values converted
// before it: "3" and "x" for two ints leave just 3, so use out only on success.
std::string convertWords(const std::vector<std::string>& words, const OperationInfo& operation,
                         std::vector<Value>& out) {
  const std::vector<Value::Kind>& kinds = operation.parameters;
  if (words.size() != kinds.size())
    return "expects " + std::to_string(kinds.size()) + " argument(s), got " + std::to_string(words.size());
  out.clear();
  static const EnumMembers kNoMembers;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A parameterMembers list shorter than the parameters is accepted; the remaining parameters
    // are treated as having no member names.
    const EnumMembers& members =
        i < operation.parameterMembers.size() ? operation.parameterMembers[i] : kNoMembers;
    Value value;
    if (std::string error = convertWord(words[i], kinds[i], members, value); !error.empty()) return error;
    out.push_back(std::move(value));
  }
  return {};
}

}  // namespace platform
