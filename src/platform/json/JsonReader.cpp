#include "platform/json/JsonReader.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/json/JsonTreeBuilder.h"

namespace platform {

namespace {

/// The library's event interface, forwarded to the tree builder. The library's parser walks the text
/// with a stack of its own, so no nesting reaches the call stack.
class SaxEvents {
 public:
  explicit SaxEvents(JsonTreeBuilder& builder) : builder_(builder) {}

  bool null() { return builder_.addNull(); }
  bool boolean(bool value) { return builder_.addBool(value); }
  bool number_integer(std::int64_t value) { return builder_.addInteger(value); }
  bool number_unsigned(std::uint64_t value) { return builder_.addUnsigned(value); }
  bool number_float(double value, const std::string&) { return builder_.addFloat(value); }
  bool string(std::string& value) { return builder_.addString(value); }
  template <class Binary>
  bool binary(Binary&) {
    return false;  // not produced by the text format
  }
  bool start_object(std::size_t) { return builder_.openObject(); }
  bool key(std::string& name) { return builder_.setKey(name); }
  bool end_object() { return builder_.closeObject(); }
  bool start_array(std::size_t) { return builder_.openArray(); }
  bool end_array() { return builder_.closeArray(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    syntaxError_ = readable(error.what());
    return false;
  }

  const std::string& syntaxError() const { return syntaxError_; }

 private:
  // "[json.exception.parse_error.101] parse error at line 2, column 7: syntax error ..." becomes
  // "at line 2, column 7: syntax error ...".
  static std::string readable(std::string_view message) {
    const auto idEnd = message.find("] ");
    if (idEnd != std::string_view::npos) message.remove_prefix(idEnd + 2);
    constexpr std::string_view kPrefix = "parse error ";
    if (message.starts_with(kPrefix)) message.remove_prefix(kPrefix.size());
    return std::string(message);
  }

  JsonTreeBuilder& builder_;
  std::string syntaxError_;
};

JsonParseResult rejection(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

JsonParseResult parseJson(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    return rejection("JSON text of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                     std::to_string(limits.maxBytes) + " bytes");
  }
  JsonTreeBuilder builder(limits.maxDepth);
  SaxEvents events(builder);
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &events)) {
    if (!events.syntaxError().empty()) return rejection("invalid JSON " + events.syntaxError());
    return rejection(builder.error());
  }
  return {JsonDocument(std::make_shared<const JsonTree>(builder.take())), {}};
}

}  // namespace platform
