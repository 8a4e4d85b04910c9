#include "platform/backend/desktop/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace platform::desktop {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

bool has(std::string_view name, std::string_view word) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(word) != std::string::npos;
}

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
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

std::vector<float> silence(float seconds) {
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
    phase += kTau * (from + (to - from) * t / seconds) / ClipSynth::kSampleRate;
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
  std::vector<float> out = silence(16 * kBeat);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = timeAt(i);
    const int bar = std::min(3, static_cast<int>(t / (4 * kBeat)));
    const float root = chords[bar];
    const float step = std::fmod(t, kBeat / 2) / (kBeat / 2);
    const int note = static_cast<int>(t / (kBeat / 2)) % 4;
    const float ratios[4] = {2.0f, 2.378f, 3.0f, 2.378f};
    const float arpeggio = std::sin(kTau * root * ratios[note] * t) * std::exp(-step * 4) * 0.35f;
    const float bass = std::sin(kTau * root * 0.5f * t) * 0.45f;
    out[i] = arpeggio + bass;
  }
  return out;
}

std::vector<float> shape(std::string_view name, bool music) {
  const std::uint32_t seed = seedOf(name);
  if (music || has(name, "music") || has(name, "bg")) return tune(seed);
  if (has(name, "click") || has(name, "key") || has(name, "step")) return tone(0.05f, 1800, 1200, 60);
  if (has(name, "pickup") || has(name, "success") || has(name, "hacked") || has(name, "done")) {
    std::vector<float> chime = tone(0.35f, 660, 990, 7);
    const std::vector<float> upper = tone(0.35f, 990, 1320, 7);
    for (std::size_t i = 0; i < chime.size(); ++i) chime[i] = 0.5f * (chime[i] + upper[i]);
    return chime;
  }
  if (has(name, "isr") || has(name, "go") || has(name, "luck") || has(name, "down")) return crackle(seed);
  if (has(name, "blast") || has(name, "explo") || has(name, "grenade") || has(name, "fire in"))
    return noiseBurst(0.9f, 4, 0.05f, seed);
  if (has(name, "shot") || has(name, "gun")) return noiseBurst(0.18f, 22, 0.5f, seed);
  return tone(0.2f, 440, 330, 12);
}

}  // namespace

std::vector<std::int16_t> ClipSynth::render(std::string_view name, bool music) {
  const std::vector<float> samples = shape(name, music);
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
    return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 0.6f * 32767);
  });
  return out;
}

}  // namespace platform::desktop
