#include "platform/backend/desktop/HudOverlay.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "platform/backend/desktop/MinimapRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace platform::desktop {

namespace {

constexpr glm::vec2 kCentre{Letterbox::kCanvasWidth / 2, Letterbox::kCanvasHeight / 2};
constexpr Color kWhite{1, 1, 1, 0.95f};
constexpr Color kOutline{0.0f, 0.0f, 0.0f, 0.85f};
constexpr Color kHead{1.0f, 0.78f, 0.10f, 1.0f};
constexpr Color kKill{1.0f, 0.20f, 0.15f, 1.0f};
constexpr Color kHurt{0.95f, 0.08f, 0.05f, 1.0f};
constexpr Color kPlate{0.05f, 0.07f, 0.10f, 0.70f};
constexpr Color kLow{1.0f, 0.35f, 0.30f, 1.0f};
constexpr float kHitSeconds = 0.3f;
constexpr float kKillSeconds = 0.6f;
constexpr float kHurtSeconds = 1.2f;
constexpr float kLowHealth = 0.3f;  // of the maximum
constexpr float kArm = 22.0f, kThick = 5.0f, kBorder = 2.0f;

Color faded(Color color, float share) {
  color.a *= share;
  return color;
}

/// A stroke with a dark border, so that it shows on a bright sky and on a dark wall alike.
void outlined(QuadRenderer& quads, glm::vec2 from, glm::vec2 to, float width, const Color& color) {
  const glm::vec2 along = to - from;
  const float length = std::hypot(along.x, along.y);
  if (length <= 0) return;
  const glm::vec2 extend = along / length * kBorder;
  quads.segment(from - extend, to + extend, width + 2 * kBorder, faded(kOutline, color.a));
  quads.segment(from, to, width, color);
}

}  // namespace

float HudOverlay::gapFor(float spreadDegrees, float fieldOfViewDegrees) {
  const float half = std::tan(glm::radians(std::max(fieldOfViewDegrees, 1.0f)) / 2);
  const float cone = std::tan(glm::radians(std::clamp(spreadDegrees, 0.0f, 60.0f)));
  return 6.0f + cone / half * Letterbox::kCanvasHeight / 2;
}

void HudOverlay::draw(const FightFeedback& fight, const WorldView& view, const Letterbox& letterbox,
                      float now, const std::vector<UiDrawItem>& widgets) {
  if (!fight.playing()) return;
  scale_ = letterbox.scale();
  quads_.begin(letterbox);
  drawHealthEdge(fight, now);
  drawHurts(fight, view, now);
  if (!view.thirdPerson) drawCrosshair(fight, view, now);
  drawHitMarker(fight, now);
  drawNumbers(fight, widgets);
  quads_.end();
}

void HudOverlay::drawCrosshair(const FightFeedback& fight, const WorldView& view, float now) {
  if (!fight.weapon() || fight.health() <= 0) return;
  const float kick = std::exp(-std::max(now - fight.lastShot(), 0.0f) * 10.0f);
  const float gap = gapFor(fight.weapon()->spreadDegrees, view.fieldOfView) + 10.0f * kick;
  const glm::vec2 ways[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const glm::vec2 way : ways)
    outlined(quads_, kCentre + way * gap, kCentre + way * (gap + kArm), kThick, kWhite);
  outlined(quads_, kCentre - glm::vec2(1.5f, 0), kCentre + glm::vec2(1.5f, 0), 3.0f, kWhite);
}

void HudOverlay::drawHitMarker(const FightFeedback& fight, float now) {
  const FightFeedback::HitKind kind = fight.lastHitKind();
  const bool kill = kind == FightFeedback::HitKind::Kill;
  const float share =
      std::clamp(1.0f - (now - fight.lastHit()) / (kill ? kKillSeconds : kHitSeconds), 0.0f, 1.0f);
  if (share <= 0) return;
  // A cross of four ticks round the centre: white for the body, gold and wider for the head, red and
  // larger still for a kill.
  const Color color = kind == FightFeedback::HitKind::Body ? kWhite : kill ? kKill : kHead;
  const float inner = kill ? 30.0f : kind == FightFeedback::HitKind::Head ? 26.0f : 22.0f;
  const float outer = inner + (kill ? 30.0f : kind == FightFeedback::HitKind::Head ? 24.0f : 18.0f);
  const float width = kill ? 8.0f : 6.0f;
  const glm::vec2 diagonals[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (const glm::vec2 way : diagonals) {
    const glm::vec2 unit = way * std::numbers::sqrt2_v<float> / 2.0f;
    outlined(quads_, kCentre + unit * inner, kCentre + unit * outer, width, faded(color, share));
  }
}

void HudOverlay::drawHurts(const FightFeedback& fight, const WorldView& view, float now) {
  for (const FightFeedback::Hurt& hurt : fight.hurts()) {
    const float share = std::clamp(1.0f - (now - hurt.at) / kHurtSeconds, 0.0f, 1.0f);
    if (share <= 0) continue;
    // The map's turn of the offset gives the side: up is ahead, right is right.
    const glm::vec2 onMap = MinimapRenderer::toMap(view, hurt.from) -
                            glm::vec2(MinimapRenderer::kArea.x + MinimapRenderer::kArea.width / 2,
                                      MinimapRenderer::kArea.y + MinimapRenderer::kArea.height / 2);
    const float length = std::hypot(onMap.x, onMap.y);
    const glm::vec2 way = length > 1e-3f ? onMap / length : glm::vec2(0, -1);
    const glm::vec2 across{-way.y, way.x};
    // A red chevron on a ring round the crosshair, pointing at the shooter.
    const glm::vec2 tip = kCentre + way * 200.0f;
    const Color color = faded(kHurt, 0.9f * share);
    outlined(quads_, tip, tip - way * 36.0f + across * 40.0f, 8.0f, color);
    outlined(quads_, tip, tip - way * 36.0f - across * 40.0f, 8.0f, color);
  }
}

void HudOverlay::drawHealthEdge(const FightFeedback& fight, float now) {
  const float health = fight.health() / fight.maxHealth();
  float strength = 0;
  if (health < kLowHealth) strength = 0.35f + 0.2f * std::sin(now * 6.0f) + 0.3f * (1 - health / kLowHealth);
  // A moment's red on every hit taken.
  if (!fight.hurts().empty())
    strength += 0.35f * std::clamp(1.0f - (now - fight.hurts().back().at) / 0.3f, 0.0f, 1.0f);
  if (strength <= 0) return;
  const float w = Letterbox::kCanvasWidth, h = Letterbox::kCanvasHeight;
  // Rings from the edge inwards, each fainter than the last: a soft red edge rather than a frame.
  constexpr int kBands = 12;
  constexpr float kBand = 14.0f;
  for (int band = 0; band < kBands; ++band) {
    const float inset = kBand * static_cast<float>(band);
    const Color color =
        faded(kHurt, std::min(strength, 1.0f) * 0.45f * (1.0f - static_cast<float>(band) / kBands));
    quads_.fill({inset, inset, w - 2 * inset, kBand}, color);
    quads_.fill({inset, h - inset - kBand, w - 2 * inset, kBand}, color);
    quads_.fill({inset, inset + kBand, kBand, h - 2 * inset - 2 * kBand}, color);
    quads_.fill({w - inset - kBand, inset + kBand, kBand, h - 2 * inset - 2 * kBand}, color);
  }
}

void HudOverlay::drawNumbers(const FightFeedback& fight, const std::vector<UiDrawItem>& widgets) {
  // Health beside the game's health bar; rounds under the minimap, clear of every button.
  const int health = static_cast<int>(std::ceil(std::max(fight.health(), 0.0f)));
  const bool low = fight.health() / fight.maxHealth() < kLowHealth;
  quads_.fill({450, 30, 150, 50}, kPlate);
  drawText(std::to_string(health) + " HP", 34, low ? kLow : kWhite, {465, 55}, TextAnchor::MiddleLeft);
  if (!fight.weapon()) return;
  for (const UiDrawItem& item : widgets)
    if (const auto* label = dynamic_cast<const Text*>(item.widget);
        label && !label->text.empty() && label->gameObject().name() == kWeaponLabel) {
      drawUnderLabel(*label, item.rect, *fight.weapon());
      return;
    }
  drawRounds(*fight.weapon());
}

void HudOverlay::drawRounds(const FightFeedback::Weapon& weapon) {
  const Rect plate{MinimapRenderer::kArea.x, MinimapRenderer::kArea.y + MinimapRenderer::kArea.height + 12,
                   MinimapRenderer::kArea.width, 56};
  quads_.fill(plate, kPlate);
  const bool reloading = weapon.reloadShare >= 0;
  const std::string rounds = reloading ? "Reloading"
                             : weapon.reloads
                                 ? std::to_string(weapon.magazine) + " / " + std::to_string(weapon.spare)
                                 : std::to_string(weapon.magazine);
  const bool empty = weapon.magazine == 0 && !reloading;
  drawText(rounds, 30, empty ? kLow : kWhite, {plate.x + plate.width - 14, plate.y + plate.height / 2},
           TextAnchor::MiddleRight);
  // "Reloading" takes the plate's width: the caption would run into it.
  if (reloading)
    quads_.fill({plate.x, plate.y + plate.height - 6, plate.width * weapon.reloadShare, 6}, kHead);
  else
    drawText("Ammo", 20, {0.75f, 0.80f, 0.86f, 1}, {plate.x + 12, plate.y + plate.height / 2},
             TextAnchor::MiddleLeft);
}

// The label is drawn over the world in white: a plate just round its text keeps it legible on a bright
// sky. Its line is placed as the widgets' renderer places a one-line label (a wrapped texture is as
// wide as the rectangle, so the line is measured unwrapped).
void HudOverlay::drawUnderLabel(const Text& label, const Rect& rect, const FightFeedback::Weapon& weapon) {
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(label.fontSize) * scale_));
  const TextCache::Texture& line = text_.get(shown_.shown(label.text), pixelSize, 0, label.alignment);
  if (!line.id) return;
  const float width = std::min(static_cast<float>(line.width) / scale_, rect.width);
  const float height = static_cast<float>(line.height) / scale_;
  constexpr float kPad = 10.0f;
  const Rect plate{rect.x + (rect.width - width) * columnShare(label.alignment) - kPad,
                   rect.y + (rect.height - height) * rowShare(label.alignment) - kPad / 2, width + 2 * kPad,
                   height + kPad};
  quads_.fill(plate, kPlate);
  if (weapon.reloadShare >= 0)
    quads_.fill({plate.x, plate.y + plate.height - 5, plate.width * weapon.reloadShare, 5}, kHead);
}

void HudOverlay::drawText(const std::string& text, int fontSize, const Color& color, glm::vec2 at,
                          TextAnchor anchor) {
  const TextCache::Texture& texture =
      text_.get(text, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale_)), 0, anchor);
  if (!texture.id) return;
  const float width = static_cast<float>(texture.width) / scale_;
  const float height = static_cast<float>(texture.height) / scale_;
  quads_.fill({at.x - width * columnShare(anchor), at.y - height / 2, width, height}, color, texture.id);
}

}  // namespace platform::desktop
