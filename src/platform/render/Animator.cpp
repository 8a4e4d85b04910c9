/*
 * Lists what scene files and scenarios may reach on the animator, particle and camera components,
 * and reads animator parameters.
 */
#include "platform/render/Animator.h"

namespace platform {

namespace {
// The fallback fixes the return type. A name that was never set reads as the fallback and is not
// added to the map.
template <class Map, class T>
T lookup(const Map& map, std::string_view name, T fallback) {
  const auto found = map.find(name);
  return found == map.end() ? fallback : found->second;
}
}  // namespace

void Animator::reflect(TypeBuilder<Animator>& type) {
  type.field("controller", &Animator::controller)
      .operation("SetTrigger", &Animator::setTrigger)
      .operation("SetBool", &Animator::setBool)
      .operation("Play", &Animator::play);
}

bool Animator::getBool(std::string_view name) const {
  // Triggers are stored in the same map as bools, so a set trigger reads true here until
  // resetTrigger or setBool clears it.
  return lookup(bools_, name, false);
}
int Animator::getInteger(std::string_view name) const {
  return lookup(ints_, name, 0);
}
float Animator::getFloat(std::string_view name) const {
  return lookup(floats_, name, 0.0f);
}

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& type) {
  type.field("playOnAwake", &ParticleSystem::playOnAwake)
      .operation("Play", &ParticleSystem::Play)
      .operation("Stop", &ParticleSystem::Stop)
      .operation("isPlaying", &ParticleSystem::isPlaying);
}

void ParticleSystem::awake() {
  // Without playOnAwake the effect stays stopped until Play is called.
  if (playOnAwake) Play();
}

void Camera::reflect(TypeBuilder<Camera>& type) {
  type.field("fieldOfView", &Camera::fieldOfView).field("depth", &Camera::depth);
}

}  // namespace platform
