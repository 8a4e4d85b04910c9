/*
 * Keeps the running Euler angles in a field seeded at start and writes all three back each frame,
 * so a rotation set elsewhere is overwritten.
 */
#include "gameplay/props/Rotate.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void Rotate::reflect(platform::TypeBuilder<Rotate>& type) {
  type.field("angle", &Rotate::angle);
}

void Rotate::start() {
  angle = transform().eulerAngles();
}

void Rotate::update() {
  angle.y += kDegreesPerSecond * static_cast<float>(engine().time().deltaTime());
  transform().setEulerAngles(angle);
}
