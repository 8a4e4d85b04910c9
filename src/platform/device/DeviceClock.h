#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The device's date and time: set to a moment (or the system clock at launch), then running on with
/// the engine's real time. Times are microseconds since the Unix epoch, UTC, plus the local offset.
class DeviceClock {
 public:
  /// Parses ISO 8601 with an offset ("2026-12-23T10:00:00+01:00", "...Z", fractions allowed).
  static std::optional<std::int64_t> parseIso8601(std::string_view text, int* offsetMinutes = nullptr);
  /// Round-trip form in the given offset: "2026-12-23T10:00:00.0000000+01:00".
  static std::string formatIso8601(std::int64_t utcMicros, int offsetMinutes);

  /// Sets the clock at real time `realNow`; false (and unchanged) when the text is not a valid time.
  bool set(std::string_view iso8601, double realNow);
  void setUtc(std::int64_t utcMicros, int offsetMinutes, double realNow);
  void advanceHours(double hours) { baseMicros_ += static_cast<std::int64_t>(hours * 3600e6); }

  std::int64_t nowUtcMicros(double realNow) const;
  int offsetMinutes() const { return offsetMinutes_; }
  std::string nowIso8601(double realNow) const { return formatIso8601(nowUtcMicros(realNow), offsetMinutes_); }

 private:
  std::int64_t baseMicros_ = 0;
  double baseReal_ = 0;
  int offsetMinutes_ = 0;
};

}  // namespace platform
