/*
 * Start arms the watch whatever value flag had before; update then polls the image's alpha and, at
 * zero or below, disarms and deactivates the object.
 */
#include "gameplay/props/DestroyFadeImage.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void DestroyFadeImage::reflect(platform::TypeBuilder<DestroyFadeImage>& type) {
  type.field("flag", &DestroyFadeImage::flag);
}

void DestroyFadeImage::start() {
  flag = true;
}

void DestroyFadeImage::update() {
  if (!flag) return;
  const auto* image = gameObject().getComponent<platform::Image>();
  if (!image || image->color.a > 0.0f) return;
  flag = false;
  gameObject().setActive(false);
}
