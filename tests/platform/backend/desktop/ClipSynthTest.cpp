/*
 * Checks generated sound clips by measuring their samples: length, peak level, repeatability and
 * the differences between clips. render() makes a clip from a name and a music flag, and
 * FightSounds supplies the names of the weapon shots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/backend/desktop/ClipSynth.h"
#include "platform/backend/desktop/FightSounds.h"

namespace {

using platform::desktop::ClipSynth;

// Samples are widened to int before abs(), since the magnitude of -32768 does not fit in 16 bits.
// An empty clip gives 0 and so fails the loudness checks.
int loudest(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(ClipSynth, EveryNameSoundsTheSameEachTimeAndMusicIsTheLongest) {
  const struct {
    const char* name;
    bool music;
    double minSeconds, maxSeconds;
  } cases[] = {
      {"Music_MainMenu", true, 8, 10},     {"ButtonClick", false, 0.02, 0.1},
      {"pickup_health", false, 0.2, 0.5},  {"iSR-Go_Go_Go", false, 0.3, 1},
      {"fire in the hole", false, 0.5, 1}, {"anything else", false, 0.1, 0.3},
  };
  for (const auto& c : cases) {
    const auto samples = ClipSynth::render(c.name, c.music);
    const double seconds = static_cast<double>(samples.size()) / ClipSynth::kSampleRate;
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    EXPECT_GT(loudest(samples), 3000) << c.name;
    // The second rendering has to equal the first sample for sample, so noise in a clip must be
    // repeatable too.
    EXPECT_EQ(samples, ClipSynth::render(c.name, c.music)) << c.name;
  }
}

TEST(ClipSynth, EachWeaponClassFiresWithItsOwnSoundAndTheFightsSoundsAreHeard) {
  using Kind = platform::kit::WeaponKind;
  // Holds whole clips: two weapon kinds with identical samples would share one entry and bring the
  // count below 8.
  std::set<std::vector<std::int16_t>> shots;
  for (const Kind kind : {Kind::Pistol, Kind::Smg, Kind::Rifle, Kind::Shotgun, Kind::Sniper, Kind::MachineGun,
                          Kind::Grenade, Kind::RocketLauncher}) {
    const auto samples = ClipSynth::render(platform::desktop::FightSounds::shotClip(kind), false);
    EXPECT_GT(loudest(samples), 3000) << platform::desktop::FightSounds::shotClip(kind);
    shots.insert(samples);
  }
  EXPECT_EQ(shots.size(), 8u);
  // A headshot rings apart from a body hit, and a blast outlasts any shot.
  for (const char* name : {"hit_body", "hit_head", "hit_kill", "reload_click", "footstep", "blast_boom"})
    EXPECT_GT(loudest(ClipSynth::render(name, false)), 3000) << name;
  EXPECT_NE(ClipSynth::render("hit_body", false), ClipSynth::render("hit_head", false));
  // Both clips use the same sample rate, so comparing sizes compares durations.
  EXPECT_GT(ClipSynth::render("blast_boom", false).size(), ClipSynth::render("shot_sniper", false).size());
}

}  // namespace
