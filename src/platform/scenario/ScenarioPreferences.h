#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scenario/ScenarioVerb.h"
#include "platform/store/PreferenceValue.h"

namespace platform {

/// The scenario language's view of the current profile (PreferenceStore::current()).
///
/// The store does not say which type a key holds, but it answers a read of another type with the
/// caller's default: a key reads as an int when GetInt gives the same value for two different defaults,
/// else as a float by the same test, else as a text.
class ScenarioPreferences {
 public:
  /// "pref set KEY int|float|text VALUE" and "pref delete KEY" (`words` after "pref").
  static ScenarioOutcome command(ScenarioWords words);
  /// "expect pref KEY VALUE": compared as the stored type; VALUE `absent` for a missing key.
  static ScenarioOutcome expect(std::string_view key, std::string_view expected);
  /// The stored value ("3", "0.5", "Ada") or "absent".
  static std::string describe(std::string_view key);

 private:
  static ScenarioOutcome set(std::string_view key, std::string_view kind, std::string_view value);
  static std::optional<PreferenceValue> stored(std::string_view key);
  static std::string format(const PreferenceValue& value);
  static bool matches(const PreferenceValue& value, std::string_view expected);
};

}  // namespace platform
