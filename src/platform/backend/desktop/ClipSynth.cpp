/*
 * Turns a clip's name into samples by arithmetic alone. render() takes floating-point samples from
 * shape() and converts them to 16 bits. shape() hashes the name into a seed, tries the exact names
 * of fightVoice(), then music, then keywords in a fixed order, and ends with a plain tone. The
 * voices are built from tone() and noiseBurst(), often laid together by mixed(). The noise state
 * is local and starts from the seed, so nothing carries over from one call to the next.
 */
#include "platform/backend/desktop/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace platform::desktop {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Only the name is put in lower case, so the word must be given in lower case already.
bool has(std::string_view name, std::string_view word) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(word) != std::string::npos;
}

// Hashes the name exactly as given, so a change of case changes the seed although has() ignores
// it. The unsigned multiplication wraps on overflow, as intended for a hash.
std::uint32_t seedOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

/// A small deterministic noise source.
struct Noise {
  std::uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly; divided by 2^23 they span 0 to just under 2, so the
    // result runs from -1 to just under 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

std::vector<float> silence(float seconds) {
  // The count is cut to whole samples: 0.05 s is 1102.5 samples and yields 1102, all zero.
  return std::vector<float>(static_cast<std::size_t>(seconds * ClipSynth::kSampleRate));
}

float timeAt(std::size_t i) {
  return static_cast<float>(i) / ClipSynth::kSampleRate;
}

std::vector<float> tone(float seconds, float from, float to, float decay) {
  std::vector<float> out = silence(seconds);
  float phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeAt(i);
    // The phase is summed step by step from the momentary frequency. Multiplying the gliding
    // frequency by t instead would sweep the pitch twice as far as asked.
    phase += kTau * (from + (to - from) * t / seconds) / ClipSynth::kSampleRate;
    // The last factor is a fade-in over the first 1/400 s, about 55 samples, which softens the
    // click of a sudden start.
    out[i] = std::sin(phase) * std::exp(-t * decay) * std::min(1.0f, t * 400);
  }
  return out;
}

std::vector<float> noiseBurst(float seconds, float decay, float smoothing, std::uint32_t seed) {
  std::vector<float> out = silence(seconds);
  Noise noise{seed};
  float low = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    low += (noise.next() - low) * smoothing;  // a one-pole low-pass: smaller is duller
    out[i] = low * std::exp(-timeAt(i) * decay) * 1.6f;
  }
  return out;
}

std::vector<float> crackle(std::uint32_t seed) {
  std::vector<float> out = noiseBurst(0.7f, 2.5f, 0.35f, seed);
  // Gates the noise seven times a second: full level for half of each cycle, 0.4 + 0.6 * 0.2 =
  // 0.52 for the other half.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] *= 0.4f + 0.6f * (std::sin(kTau * 7 * timeAt(i)) > 0 ? 1.0f : 0.2f);
  return out;
}

std::vector<float> tune(std::uint32_t seed) {
  // Four bars of a minor progression, bass and arpeggio, 110 beats a minute: loops without a seam.
  constexpr float kBeat = 60.0f / 110.0f;
  const float roots[4][4] = {{110.0f, 87.31f, 130.81f, 98.0f},
                             {98.0f, 130.81f, 87.31f, 110.0f},
                             {87.31f, 110.0f, 98.0f, 130.81f},
                             {130.81f, 98.0f, 110.0f, 87.31f}};
  const float* chords = roots[seed % 4];
  // Sixteen beats of 60/110 s make about 8.73 s, a little over 192,000 samples.
  std::vector<float> out = silence(16 * kBeat);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeAt(i);
    // Capped at 3 so that rounding near the end cannot index past the four chords.
    const int bar = std::min(3, static_cast<int>(t / (4 * kBeat)));
    const float root = chords[bar];
    // Runs from 0 to 1 within each half beat, which restarts the decay below so that every
    // arpeggio note sounds plucked.
    const float step = std::fmod(t, kBeat / 2) / (kBeat / 2);
    const int note = static_cast<int>(t / (kBeat / 2)) % 4;
    const float ratios[4] = {2.0f, 2.378f, 3.0f, 2.378f};
    const float arpeggio = std::sin(kTau * root * ratios[note] * t) * std::exp(-step * 4) * 0.35f;
    const float bass = std::sin(kTau * root * 0.5f * t) * 0.45f;
    // The two parts peak at 0.35 and 0.45, so their sum stays within 0.8 and render() never has to
    // clip it.
    out[i] = arpeggio + bass;
  }
  return out;
}

/// Two sounds laid over one another, the second from `at` seconds.
std::vector<float> mixed(std::vector<float> a, const std::vector<float>& b, float at = 0, float gain = 1) {
  // The first sound is padded with silence when the second runs past its end: for hit_kill, 0.12 s
  // joined by 0.22 s starting at 0.09 s gives 0.31 s.
  const auto from = static_cast<std::size_t>(at * ClipSynth::kSampleRate);
  if (a.size() < from + b.size()) a.resize(from + b.size());
  for (std::size_t i = 0; i < b.size(); ++i) a[from + i] += b[i] * gain;
  return a;
}

/// A gunshot: a crack of noise (brighter for small calibres) over a thump, and a tail for the heavy ones.
std::vector<float> shot(float seconds, float decay, float brightness, float thump, std::uint32_t seed) {
  // The thump lasts 0.6 of the crack and falls by an octave: for shot_pistol, 0.096 s gliding from
  // 180 to 90 Hz.
  std::vector<float> crack = noiseBurst(seconds, decay, brightness, seed);
  return mixed(std::move(crack), tone(seconds * 0.6f, thump, thump * 0.5f, decay * 0.8f), 0, 0.7f);
}

// The fight's own sounds, one voice each, so every weapon class can be told apart by ear.
std::optional<std::vector<float>> fightVoice(std::string_view name, std::uint32_t seed) {
  if (name == "shot_pistol") return shot(0.16f, 30, 0.75f, 180, seed);
  if (name == "shot_smg") return shot(0.10f, 45, 0.85f, 220, seed);
  if (name == "shot_rifle") return shot(0.22f, 20, 0.55f, 140, seed);
  if (name == "shot_machinegun") return shot(0.26f, 17, 0.45f, 110, seed);
  // The changed seed gives the second burst its own noise instead of a copy of the crack's.
  if (name == "shot_shotgun")
    return mixed(shot(0.40f, 10, 0.30f, 90, seed), noiseBurst(0.3f, 14, 0.2f, seed + 1), 0.02f);
  if (name == "shot_sniper")  // a hard crack and its echo off the hills
    return mixed(shot(0.30f, 14, 0.70f, 120, seed), noiseBurst(0.4f, 9, 0.15f, seed + 2), 0.18f, 0.35f);
  if (name == "shot_launcher")
    return mixed(noiseBurst(0.6f, 5, 0.08f, seed), tone(0.5f, 220, 90, 5), 0, 0.4f);
  if (name == "throw_grenade") return noiseBurst(0.25f, 12, 0.12f, seed);
  if (name == "hit_body") return tone(0.07f, 700, 500, 50);
  if (name == "hit_head") return mixed(tone(0.25f, 1600, 1600, 12), tone(0.25f, 2400, 2400, 16), 0, 0.5f);
  if (name == "hit_kill") return mixed(tone(0.12f, 900, 900, 20), tone(0.22f, 1350, 1350, 14), 0.09f);
  if (name == "reload_click") return mixed(tone(0.03f, 2600, 1900, 120), tone(0.04f, 1800, 1300, 100), 0.16f);
  if (name == "footstep") return noiseBurst(0.06f, 60, 0.12f, seed);
  if (name == "blast_boom") return mixed(noiseBurst(1.1f, 3.5f, 0.04f, seed), tone(0.8f, 70, 35, 4), 0, 0.8f);
  return std::nullopt;
}

std::vector<float> shape(std::string_view name, bool music) {
  const std::uint32_t seed = seedOf(name);
  // Exact names must come before the keywords, or shot_rifle would be caught by "shot" below and
  // lose its own voice.
  if (!music)
    if (auto voice = fightVoice(name, seed)) return std::move(*voice);
  if (music || has(name, "music") || has(name, "bg")) return tune(seed);
  // The grenade call is a radio voice, not the blast it warns of.
  if (has(name, "fire in")) return crackle(seed);
  if (has(name, "click") || has(name, "key") || has(name, "step")) return tone(0.05f, 1800, 1200, 60);
  // Keywords match anywhere in the name, so the order of these tests decides: a name holding both
  // "grenade" and "pickup" chimes here and never reaches the blast.
  if (has(name, "pickup") || has(name, "success") || has(name, "hacked") || has(name, "done")) {
    std::vector<float> chime = tone(0.35f, 660, 990, 7);
    const std::vector<float> upper = tone(0.35f, 990, 1320, 7);
    // Both tones last 0.35 s, so one index serves both, and halving the sum keeps it within range.
    for (std::size_t i = 0; i < chime.size(); ++i) chime[i] = 0.5f * (chime[i] + upper[i]);
    return chime;
  }
  if (has(name, "isr") || has(name, "go") || has(name, "luck") || has(name, "down")) return crackle(seed);
  if (has(name, "blast") || has(name, "explo") || has(name, "grenade"))
    return noiseBurst(0.9f, 4, 0.05f, seed);
  if (has(name, "shot") || has(name, "gun")) return noiseBurst(0.18f, 22, 0.5f, seed);
  return tone(0.2f, 440, 330, 12);
}

}  // namespace

std::vector<std::int16_t> ClipSynth::render(std::string_view name, bool music) {
  const std::vector<float> samples = shape(name, music);
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
    // Clamped before the conversion, because noise bursts carry a gain of 1.6 and a float too
    // large for the integer type has no defined result. The factor 0.6 then limits peaks to 19660,
    // which leaves headroom when several channels sound together.
    return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 0.6f * 32767);
  });
  return out;
}

}  // namespace platform::desktop
