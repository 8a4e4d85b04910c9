/*
 * Writes, deletes and compares preferences of the current profile for script lines. Writes go from
 * command to set, which parses the text as the type the line names. Reads go through stored, which
 * works out the type again, and the result is then printed by format or compared by matches. No
 * state is kept here between calls, as the store is fetched anew through
 * PreferenceStore::current().
 */
#include "platform/scenario/ScenarioPreferences.h"

#include <bit>

#include "platform/reflect/Value.h"
#include "platform/scenario/ScenarioValues.h"
#include "platform/store/PreferenceStore.h"
#include "platform/text/NumberText.h"

namespace platform {

namespace {

constexpr std::string_view kUsage = "usage: pref set KEY int|float|text VALUE, or pref delete KEY";

// The case numbers follow the order of alternatives in PreferenceValue: int, float, then text.
// format and matches switch on the same order, so a change to the variant touches all three.
const char* typeName(const PreferenceValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "text";
  }
}

}  // namespace

// Needs at least one word, because front() is undefined on an empty range. A text value with
// spaces must arrive as one quoted word, or the count of four no longer holds.
ScenarioOutcome ScenarioPreferences::command(ScenarioWords words) {
  if (words.front() == "set" && words.size() == 4) return set(words[1], words[2], words[3]);
  if (words.front() == "delete" && words.size() == 2) {
    PreferenceStore::current().DeleteKey(words[1]);
    return ScenarioOutcome::ok();
  }
  return ScenarioOutcome::badScript(std::string(kUsage));
}

ScenarioOutcome ScenarioPreferences::set(std::string_view key, std::string_view kind,
                                         std::string_view value) {
  PreferenceStore& store = PreferenceStore::current();
  if (kind == "text") {
    store.SetString(key, value);
    return ScenarioOutcome::ok();
  }
  if (kind == "int") {
    // Parsing comes before the write, so a rejected number leaves the old value in place.
    const auto number = NumberText::toWhole<std::int32_t>(value);
    if (!number)
      return ScenarioOutcome::badScript(inQuotes(value) + " is not an int (a whole number from " +
                                        NumberText::wholeRange<std::int32_t>() + ")");
    store.SetInt(key, *number);
    return ScenarioOutcome::ok();
  }
  if (kind == "float") {
    const auto number = NumberText::toFloat(value);
    if (!number) return ScenarioOutcome::badScript(inQuotes(value) + " is not a float (a finite number)");
    store.SetFloat(key, *number);
    return ScenarioOutcome::ok();
  }
  return ScenarioOutcome::badScript(std::string(kUsage));
}

std::optional<PreferenceValue> ScenarioPreferences::stored(std::string_view key) {
  const PreferenceStore& store = PreferenceStore::current();
  // Without this check a missing key would fall through both probes and come back as text.
  if (!store.HasKey(key)) return std::nullopt;
  // A stored 5 answers 5 to both reads, and a stored 0 answers 0 to both. A key of another type
  // echoes the defaults 0 and 1, which differ, so one read alone could not tell a stored 0 from a
  // default.
  if (const std::int32_t number = store.GetInt(key, 0); number == store.GetInt(key, 1)) return number;
  // Compared by bits, so that a stored NaN still reads as a float.
  if (const float real = store.GetFloat(key, 0.0f);
      std::bit_cast<std::uint32_t>(real) == std::bit_cast<std::uint32_t>(store.GetFloat(key, 1.0f)))
    return real;
  return store.GetString(key);
}

std::string ScenarioPreferences::format(const PreferenceValue& value) {
  switch (value.index()) {
    case 0: return std::to_string(std::get<std::int32_t>(value));
    case 1: return formatFloat(std::get<float>(value));
    default: return std::get<std::string>(value);
  }
}

std::string ScenarioPreferences::describe(std::string_view key) {
  const auto value = stored(key);
  return value ? format(*value) : "absent";
}

// The stored type decides how the expected text is read. Text that does not parse gives an empty
// optional, which counts as a mismatch and not as a malformed line.
bool ScenarioPreferences::matches(const PreferenceValue& value, std::string_view expected) {
  switch (value.index()) {
    case 0: return NumberText::toWhole<std::int32_t>(expected) == std::get<std::int32_t>(value);
    case 1: {
      const auto number = NumberText::toFloat(expected);
      return number && nearlyEqual(*number, std::get<float>(value));
    }
    default: return std::get<std::string>(value) == expected;
  }
}

ScenarioOutcome ScenarioPreferences::expect(std::string_view key, std::string_view expected) {
  const auto value = stored(key);
  const std::string subject = "pref " + std::string(key);
  // "absent" is a reserved word here: it is tested before any comparison, so it asks for a missing
  // key even when the key holds text.
  if (expected == "absent") {
    if (!value) return ScenarioOutcome::ok();
    return ScenarioOutcome::failed(subject + " absent", format(*value) + " (" + typeName(*value) + ")");
  }
  if (!value) return ScenarioOutcome::failed(subject + " = " + std::string(expected), "absent");
  if (matches(*value, expected)) return ScenarioOutcome::ok();
  // The type is shown because an int 3 and a text "3" print alike.
  return ScenarioOutcome::failed(subject + " = " + std::string(expected),
                                 format(*value) + " (" + typeName(*value) + ")");
}

}  // namespace platform
