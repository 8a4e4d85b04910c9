/*
 * Converts between ISO 8601 text and UTC microseconds, and runs a settable clock on top of that.
 * The clock stores a base moment and the real time at which it was set; the current time is the
 * base plus the real time elapsed since. Setting replaces both, while advancing moves the base
 * alone. The local offset affects the text form and never the stored moment.
 */
#include "platform/device/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Reads exactly count digits, so "7" fails where two are wanted. On failure pos and out are left
// partly advanced, and the caller must give up the parse.
bool readDigits(std::string_view text, std::size_t& pos, int count, int& out) {
  out = 0;
  for (int i = 0; i < count; ++i, ++pos) {
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
    out = out * 10 + (text[pos] - '0');
  }
  return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<std::int64_t> DeviceClock::parseIso8601(std::string_view text, int* offsetMinutes) {
  std::size_t pos = 0;
  int year, month, day, hour, minute, second;
  if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') || !readDigits(text, pos, 2, month) ||
      !expect(text, pos, '-') || !readDigits(text, pos, 2, day) || !expect(text, pos, 'T') ||
      !readDigits(text, pos, 2, hour) || !expect(text, pos, ':') || !readDigits(text, pos, 2, minute) ||
      !expect(text, pos, ':') || !readDigits(text, pos, 2, second))
    return std::nullopt;
  std::int64_t micros = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // The first fraction digit is worth 100000 microseconds: ".25" gives 200000 + 50000 = 250000.
    // From the seventh digit on the scale is 0, so finer digits are accepted but cut off.
    std::int64_t scale = 100000;
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return std::nullopt;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, scale /= 10)
      micros += (text[pos] - '0') * scale;
  }
  int offset = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos++] == '-' ? -1 : 1;
    int offsetHours, offsetMins;
    if (!readDigits(text, pos, 2, offsetHours) || !expect(text, pos, ':') ||
        !readDigits(text, pos, 2, offsetMins))
      return std::nullopt;
    offset = sign * (offsetHours * 60 + offsetMins);
  } else {
    return std::nullopt;
  }
  // Trailing text makes the whole value invalid.
  if (pos != text.size()) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() rejects dates such as February 30, and must pass before the conversion to days below. A
  // leap second (60) is rejected too.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const auto days = std::chrono::sys_days(date).time_since_epoch().count();
  const std::int64_t localSeconds =
      static_cast<std::int64_t>(days) * 86400 + hour * 3600 + minute * 60 + second;
  if (offsetMinutes) *offsetMinutes = offset;
  // Local time minus the offset is UTC: 10:00 at +01:00 becomes 09:00.
  return (localSeconds - offset * 60) * 1000000 + micros;
}

std::string DeviceClock::formatIso8601(std::int64_t utcMicros, int offsetMinutes) {
  const std::int64_t localMicros = utcMicros + static_cast<std::int64_t>(offsetMinutes) * 60000000;
  std::int64_t seconds = localMicros / 1000000;
  std::int64_t fraction = localMicros % 1000000;
  // Division truncates toward zero, so moments before 1970 need a borrow here and again for the
  // days. For -1 microsecond at offset 0, the fraction becomes 999999 and seconds -1, then
  // daySeconds 86399 and days -1: 1969-12-31T23:59:59.9999990+00:00.
  if (fraction < 0) {
    fraction += 1000000;
    --seconds;
  }
  std::int64_t days = seconds / 86400;
  std::int64_t daySeconds = seconds % 86400;
  if (daySeconds < 0) {
    daySeconds += 86400;
    --days;
  }
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
  const int offsetAbs = std::abs(offsetMinutes);
  char text[64];
  // The fraction is multiplied by 10 to fill seven digits from six. The sign is printed apart from
  // the absolute offset, so -90 minutes reads -01:30.
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02d:%02d", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), static_cast<long long>(daySeconds / 3600),
                static_cast<long long>(daySeconds / 60 % 60), static_cast<long long>(daySeconds % 60),
                static_cast<long long>(fraction * 10), offsetMinutes < 0 ? '-' : '+', offsetAbs / 60,
                offsetAbs % 60);
  return text;
}

bool DeviceClock::set(std::string_view iso8601, double realNow) {
  int offset = 0;
  const auto micros = parseIso8601(iso8601, &offset);
  // Valid text can still fall outside the range once its offset is applied:
  // 0000-01-01T00:00:00+01:00 is an hour before the earliest moment.
  if (!micros || *micros < kEarliestMicros || *micros > kLatestMicros) return false;
  setUtc(*micros, offset, realNow);
  return true;
}

void DeviceClock::setUtc(std::int64_t utcMicros, int offsetMinutes, double realNow) {
  baseMicros_ = std::clamp(utcMicros, kEarliestMicros, kLatestMicros);
  baseReal_ = realNow;
  offsetMinutes_ = offsetMinutes;
}

bool DeviceClock::advanceHours(double hours) {
  constexpr double kMicrosPerHour = 3600e6;
  // Checked as a double first: a wild number of hours must not reach the integer conversion.
  const double span = static_cast<double>(kLatestMicros - kEarliestMicros) / kMicrosPerHour;
  if (!std::isfinite(hours) || std::fabs(hours) > span) return false;
  const std::int64_t moved = baseMicros_ + std::llround(hours * kMicrosPerHour);
  if (moved < kEarliestMicros || moved > kLatestMicros) return false;
  // baseReal_ stays as it was, so the time already run since the clock was set is kept.
  baseMicros_ = moved;
  return true;
}

std::int64_t DeviceClock::nowUtcMicros(double realNow) const {
  // Rounded: sums of frame times land a hair below whole microseconds.
  return baseMicros_ + std::llround((realNow - baseReal_) * 1e6);
}

}  // namespace platform
