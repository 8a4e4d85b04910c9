/*
 * Turns weapon tunings into display ratings and compares each of the five bars with a worked
 * figure. The cases cover ordinary weapons as well as values past both ends of the scales, which
 * must stop at 0 or 1.
 */
#include <gtest/gtest.h>

#include "platform/kit/WeaponRatings.h"

namespace platform::kit {
namespace {

WeaponTuning tuned(WeaponKind kind, float damage, int pellets, float spread, float range, float interval) {
  WeaponTuning w;
  w.kind = kind;
  w.damage = damage;
  w.pellets = pellets;
  w.spreadDegrees = spread;
  w.range = range;
  w.fireInterval = interval;
  w.mobility = 0.7f;
  return w;
}

struct RatingCase {
  const char* what;
  WeaponTuning tuning;
  WeaponRatings expected;
};

TEST(WeaponRatings, FollowTheTuningOnSquareRootScalesAndStayWithinTheBar) {
  // The expected figures fit sqrt(shot damage / 200), sqrt(range / 180) and sqrt(shots per second
  // / 25), with accuracy as 1 - spread / 10, rounded to hundredths. The Smg's damage of 18 gives
  // 0.30, and its 12.5 shots a second give 0.71.
  const RatingCase cases[] = {
      {"an automatic", tuned(WeaponKind::Smg, 18, 1, 3.5f, 35, 0.08f), {0.30f, 0.65f, 0.44f, 0.71f, 0.7f}},
      {"pellets add up", tuned(WeaponKind::Shotgun, 12, 8, 6, 20, 0.9f), {0.69f, 0.40f, 0.33f, 0.21f, 0.7f}},
      {"a blast counts once",
       tuned(WeaponKind::RocketLauncher, 200, 8, 0.5f, 150, 1.5f),
       {1.0f, 0.95f, 0.91f, 0.16f, 0.7f}},
      {"beyond the scales",
       tuned(WeaponKind::Sniper, 900, 1, 25, 900, 0.001f),
       {1.0f, 0.0f, 1.0f, 1.0f, 0.7f}},
  };
  for (const RatingCase& c : cases) {
    const WeaponRatings r = WeaponRatings::of(c.tuning);
    EXPECT_FLOAT_EQ(r.damage, c.expected.damage) << c.what;
    EXPECT_FLOAT_EQ(r.accuracy, c.expected.accuracy) << c.what;
    EXPECT_FLOAT_EQ(r.range, c.expected.range) << c.what;
    EXPECT_FLOAT_EQ(r.fireRate, c.expected.fireRate) << c.what;
    EXPECT_FLOAT_EQ(r.mobility, c.expected.mobility) << c.what;
  }
}

}  // namespace
}  // namespace platform::kit
