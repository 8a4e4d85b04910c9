#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/Value.h"

namespace platform {

// How the scenario language reads and shows values.

/// Floats read back from text may differ in their last bits: equal within 1e-5 (relative above 1).
bool nearlyEqual(double a, double b);
/// `text` in double quotes, for messages where spaces matter.
std::string inQuotes(std::string_view text);

/// The text of a label or input (the first component of an object with a text field), or a text value.
std::optional<std::string> textOf(const Value& value);
/// What `print` shows: an object's state (active/inactive), a component's text if it has one (else its
/// state), or a field's value.
std::string describeForPrint(const Value& value);
/// Whether a field's value reads as `expected`: an int as a whole number (NumberText; "3.0" is not 3),
/// a float as a number within 1e-5, true/false, texts exactly, objects and components by name ("none"
/// for a reference to nothing).
bool valueMatches(const Value& value, const std::string& expected);

}  // namespace platform
