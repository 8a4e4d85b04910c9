#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The device's date and time: set to a moment (or the system clock at launch), then running on with
/// the engine's real time. Times are microseconds since the Unix epoch, UTC, plus the local offset.
/// The moment it is set or advanced to stays within the years 0000 to 9999, which ISO 8601's four-digit
/// years can write and which keeps every sum of microseconds far from overflow.
class DeviceClock {
 public:
  /// 0000-01-01T00:00:00Z and 9999-12-31T23:59:59.999999Z.
  static constexpr std::int64_t kEarliestMicros = -62167219200LL * 1000000;
  static constexpr std::int64_t kLatestMicros = 253402300800LL * 1000000 - 1;

  /// Parses ISO 8601 with an offset ("2026-12-23T10:00:00+01:00", "...Z", fractions allowed).
  static std::optional<std::int64_t> parseIso8601(std::string_view text, int* offsetMinutes = nullptr);
  /// Round-trip form in the given offset: "2026-12-23T10:00:00.0000000+01:00".
  static std::string formatIso8601(std::int64_t utcMicros, int offsetMinutes);

  /// Sets the clock at real time `realNow`; false (and unchanged) when the text is not a valid time or
  /// lies outside the clock's years.
  bool set(std::string_view iso8601, double realNow);
  /// A moment outside the clock's years is taken as the nearest one inside.
  void setUtc(std::int64_t utcMicros, int offsetMinutes, double realNow);
  /// Moves the clock `hours` on (back when negative); false (and unchanged) when `hours` is not finite
  /// or the moment the clock was set to would leave the clock's years.
  bool advanceHours(double hours);

  std::int64_t nowUtcMicros(double realNow) const;
  int offsetMinutes() const { return offsetMinutes_; }
  std::string nowIso8601(double realNow) const {
    return formatIso8601(nowUtcMicros(realNow), offsetMinutes_);
  }

 private:
  std::int64_t baseMicros_ = 0;
  double baseReal_ = 0;
  int offsetMinutes_ = 0;
};

}  // namespace platform
