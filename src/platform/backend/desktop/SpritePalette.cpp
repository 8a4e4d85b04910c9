/*
 * Turns a sprite's name into a colour in two steps: an ordered table of words is searched first,
 * and a name that matches none is hashed into a short list of muted colours. Tinting starts from
 * that same lookup and multiplies it channel by channel. Nothing is kept between calls, so the
 * result depends on the arguments alone.
 */
#include "platform/backend/desktop/SpritePalette.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform::desktop {

namespace {

struct Rule {
  const char* word;
  Color color;
};

// The first rule whose word the name contains wins, so specific words come before general ones.
constexpr std::array kRules{
    Rule{"dim", {0.0f, 0.0f, 0.0f, 0.62f}},           Rule{"splash", {0.09f, 0.11f, 0.16f, 1.0f}},
    Rule{"background", {0.11f, 0.14f, 0.20f, 1.0f}},  Rule{"bar_back", {0.10f, 0.10f, 0.12f, 0.85f}},
    Rule{"fill", {0.96f, 0.72f, 0.16f, 1.0f}},        Rule{"coin", {1.0f, 0.80f, 0.22f, 1.0f}},
    Rule{"lock", {0.30f, 0.31f, 0.35f, 0.92f}},       Rule{"selected", {0.36f, 0.80f, 1.0f, 0.55f}},
    Rule{"glow", {0.36f, 0.80f, 1.0f, 0.45f}},        Rule{"highlight", {0.36f, 0.80f, 1.0f, 0.45f}},
    Rule{"switch_on", {0.22f, 0.70f, 0.32f, 1.0f}},   Rule{"video", {0.55f, 0.30f, 0.78f, 1.0f}},
    Rule{"button_no", {0.74f, 0.22f, 0.20f, 1.0f}},   Rule{"button_close", {0.74f, 0.22f, 0.20f, 1.0f}},
    Rule{"button_back", {0.74f, 0.22f, 0.20f, 1.0f}}, Rule{"button_start", {0.18f, 0.64f, 0.26f, 1.0f}},
    Rule{"button_yes", {0.18f, 0.64f, 0.26f, 1.0f}},  Rule{"button_buy", {0.18f, 0.64f, 0.26f, 1.0f}},
    Rule{"button_ok", {0.18f, 0.64f, 0.26f, 1.0f}},   Rule{"button_select", {0.18f, 0.64f, 0.26f, 1.0f}},
    Rule{"button", {0.18f, 0.40f, 0.70f, 1.0f}},      Rule{"star_hollow", {0.30f, 0.30f, 0.32f, 1.0f}},
    Rule{"star", {1.0f, 0.82f, 0.20f, 1.0f}},         Rule{"tab", {0.20f, 0.30f, 0.45f, 1.0f}},
    Rule{"panel", {0.14f, 0.18f, 0.26f, 0.96f}},      Rule{"window", {0.14f, 0.18f, 0.26f, 0.96f}},
    Rule{"frame", {0.20f, 0.24f, 0.32f, 1.0f}},       Rule{"strip", {0.08f, 0.10f, 0.14f, 0.85f}},
};

// The list's length is the divisor in of(), so adding or removing a colour reassigns the names
// that match no rule.
constexpr std::array kMuted{
    Color{0.32f, 0.38f, 0.46f, 1.0f}, Color{0.40f, 0.34f, 0.28f, 1.0f}, Color{0.28f, 0.40f, 0.34f, 1.0f},
    Color{0.42f, 0.30f, 0.38f, 1.0f}, Color{0.36f, 0.36f, 0.26f, 1.0f}, Color{0.26f, 0.32f, 0.44f, 1.0f},
};

// The product wraps modulo 2^32, as unsigned arithmetic defines; the cast keeps bytes above 127
// from being sign-extended.
std::uint32_t hashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a: stable across runs and machines
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

Color SpritePalette::of(std::string_view spriteName) {
  // White is neutral in tinted(), so a nameless image shows exactly its tint.
  if (spriteName.empty()) return {1, 1, 1, 1};
  // Words match anywhere in the name, case-sensitively: "coin_button" takes the coin colour
  // because that rule stands before "button".
  for (const Rule& rule : kRules)
    if (spriteName.find(rule.word) != std::string_view::npos) return rule.color;
  return kMuted[hashOf(spriteName) % kMuted.size()];
}

Color SpritePalette::tinted(std::string_view spriteName, const Color& tint) {
  const Color base = of(spriteName);
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

}  // namespace platform::desktop
