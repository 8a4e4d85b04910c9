/*
 * Contact with an object carrying a KitPlayer, or a direct call to Open, records the closed
 * position and arms the slide. Update then adds up the elapsed time, and moveTo places the door
 * and its solid until progress reaches 1, which marks it open and ends the slide.
 */
#include "gameplay/props/SlidingDoor.h"

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/KitBoxSolid.h"
#include "platform/kit/KitPlayer.h"
#include "platform/time/Time.h"

void SlidingDoor::reflect(platform::TypeBuilder<SlidingDoor>& type) {
  type.field("openOffset", &SlidingDoor::openOffset)
      .field("openTime", &SlidingDoor::openTime)
      .field("isOpen", &SlidingDoor::isOpen)
      .operation("Open", &SlidingDoor::Open);
}

void SlidingDoor::openFor(const platform::GameObject& other) {
  if (other.getComponent<platform::kit::KitPlayer>()) Open();
}

void SlidingDoor::Open() {
  if (opening_ || isOpen) return;
  opening_ = true;
  elapsed_ = 0.0f;
  closedPosition_ = transform().localPosition();
  // Goes straight to the end, which also clears opening_, so update does not go on to divide by a
  // zero openTime.
  if (openTime <= 0.0f) moveTo(1.0f);
}

void SlidingDoor::update() {
  if (!opening_) return;
  elapsed_ += static_cast<float>(engine().time().deltaTime());
  moveTo(elapsed_ / openTime);
}

void SlidingDoor::moveTo(float progress) {
  // The clamp keeps a late frame from overshooting. With the easing below, a progress of 0.25
  // gives 0.15625 of the offset and 0.5 gives exactly half.
  const float t = glm::clamp(progress, 0.0f, 1.0f);
  // Eased at both ends, as a motor-driven door moves.
  transform().setLocalPosition(closedPosition_ + openOffset * (t * t * (3.0f - 2.0f * t)));
  // A kit solid is static while enabled: leaving the world and entering it again puts it here.
  if (auto* solid = gameObject().getComponent<platform::kit::KitBoxSolid>();
      solid && solid->isActiveAndEnabled()) {
    solid->setEnabled(false);
    solid->setEnabled(true);
  }
  if (t < 1.0f) return;
  opening_ = false;
  isOpen = true;
}
