/*
 * Escapes control characters so that a text stays on one line.
 */
#include "platform/text/SingleLine.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

bool needsEscape(char c) {
  // Unsigned, so UTF-8 bytes from 0x80 up are not negative and pass unescaped.
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7f;
}

}  // namespace

std::string singleLine(std::string_view text) {
  if (std::none_of(text.begin(), text.end(), needsEscape)) return std::string(text);
  std::string line;
  line.reserve(text.size() + 8);
  for (const char c : text) {
    if (!needsEscape(c)) {
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      // Backslash, x, two digits and the terminator: byte 0x1b becomes \x1b.
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
      line += code;
    }
  }
  return line;
}

}  // namespace platform
