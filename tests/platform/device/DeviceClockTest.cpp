/*
 * Checks a settable clock that reads and writes ISO 8601 text and runs on from a real-time reading
 * passed in by the caller. Setting it ties a moment to such a reading, asking for the time adds
 * the real seconds since then, and advancing shifts the result. A refused call leaves the clock as
 * it was.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/DeviceClock.h"

namespace platform {
namespace {

TEST(DeviceClockTest, ParsesAndFormatsTheRoundTripForm) {
  int offset = 0;
  const auto micros = DeviceClock::parseIso8601("2026-12-23T10:00:00.5+01:30", &offset);
  ASSERT_TRUE(micros);
  EXPECT_EQ(offset, 90);
  EXPECT_EQ(DeviceClock::formatIso8601(*micros, offset), "2026-12-23T10:00:00.5000000+01:30");
  // The parsed count does not depend on the offset, which is applied only when formatting: 10:00
  // at +01:30 is 08:30 at +00:00.
  EXPECT_EQ(DeviceClock::formatIso8601(*micros, 0), "2026-12-23T08:30:00.5000000+00:00");
  for (const char* bad : {"", "2026-12-23", "2026-02-30T00:00:00Z", "2026-12-23T10:00:00",
                          "2026-12-23T25:00:00Z", "2026-12-23T10:00:00Zjunk"})
    EXPECT_FALSE(DeviceClock::parseIso8601(bad)) << bad;
}

TEST(DeviceClockTest, RunsOnWithRealTimeAndAdvancesByHours) {
  DeviceClock clock;
  ASSERT_TRUE(clock.set("2026-12-31T23:59:00Z", 10.0));
  // Set at real time 10 and read at 70, the clock has run 60 seconds.
  EXPECT_EQ(clock.nowIso8601(70.0), "2027-01-01T00:00:00.0000000+00:00");
  clock.advanceHours(1.5);
  EXPECT_EQ(clock.nowIso8601(70.0), "2027-01-01T01:30:00.0000000+00:00");
  EXPECT_FALSE(clock.set("not a time", 0.0));
  EXPECT_EQ(clock.nowIso8601(70.0), "2027-01-01T01:30:00.0000000+00:00") << "a bad time changes nothing";
}

TEST(DeviceClockTest, StaysWithinTheYearsZeroToNineThousandNineHundredNinetyNine) {
  DeviceClock clock;
  ASSERT_TRUE(clock.set("9999-12-31T23:00:00Z", 0.0));
  EXPECT_TRUE(clock.advanceHours(0.5));
  for (const double hours : {1.0, 2500000000.0, 1e15, -1e15, std::nan(""), HUGE_VAL})
    EXPECT_FALSE(clock.advanceHours(hours)) << hours;
  EXPECT_EQ(clock.nowIso8601(0.0), "9999-12-31T23:30:00.0000000+00:00") << "a refused move changes nothing";
  // Years 0 to 9999 hold 3,652,425 days, or 87,658,200 hours, so this lands about three days after
  // the earliest moment.
  EXPECT_TRUE(clock.advanceHours(-87658127.0)) << "nearly the whole span back";
  EXPECT_EQ(clock.nowIso8601(0.0).substr(0, 4), "0000");
  EXPECT_FALSE(clock.set("0000-01-01T00:00:00+00:01", 0.0)) << "a minute before the earliest moment";
}

}  // namespace
}  // namespace platform
