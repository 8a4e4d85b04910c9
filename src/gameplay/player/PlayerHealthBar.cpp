/*
 * Copies the player's remaining health into the fill of the image on the same object.
 */
#include "gameplay/player/PlayerHealthBar.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitPlayer.h"
#include "platform/kit/ShooterKit.h"
#include "platform/ui/Widgets.h"

void PlayerHealthBar::reflect(platform::TypeBuilder<PlayerHealthBar>&) {}

void PlayerHealthBar::lateUpdate() {
  const platform::kit::KitPlayer* player = engine().service<platform::kit::ShooterKit>().player();
  auto* fill = gameObject().getComponent<platform::Image>();
  // 30 of 120 points fill 0.25; the clamp keeps a negative count at 0.
  if (player && fill) fill->fillAmount = std::clamp(player->hitPoints / player->maxHitPoints, 0.0f, 1.0f);
}
