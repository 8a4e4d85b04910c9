/*
 * Scales weapon tuning against fixed top values, with rating clamping and rounding each share.
 */
#include "platform/kit/WeaponRatings.h"

#include <algorithm>
#include <cmath>

namespace platform::kit {

namespace {

constexpr float kStrongestShot = 200.0f;
constexpr float kWidestSpread = 10.0f;
constexpr float kLongestRange = 180.0f;
constexpr float kFastestRate = 25.0f;

float rating(float share) {
  // std::clamp lets NaN through, so it is replaced first; infinity also becomes 0, not 1.
  if (!std::isfinite(share)) share = 0.0f;
  return std::round(std::clamp(share, 0.0f, 1.0f) * 100.0f) / 100.0f;
}

}  // namespace

WeaponRatings WeaponRatings::of(const WeaponTuning& tuning) {
  // A projectile weapon launches one projectile, so its pellet count is ignored.
  const int pellets = tuning.isHitscan() ? std::max(tuning.pellets, 1) : 1;
  const float shot = tuning.damage * static_cast<float>(pellets);
  WeaponRatings r;
  r.damage = rating(std::sqrt(std::max(shot, 0.0f) / kStrongestShot));
  r.accuracy = rating(1.0f - tuning.spreadDegrees / kWidestSpread);
  r.range = rating(std::sqrt(std::max(tuning.range, 0.0f) / kLongestRange));
  // An interval of 0.16 s gives 1 / (0.16 * 25) = 0.25, whose root rates 0.5.
  r.fireRate = rating(std::sqrt(1.0f / (tuning.fireInterval * kFastestRate)));
  r.mobility = rating(tuning.mobility);
  return r;
}

}  // namespace platform::kit
