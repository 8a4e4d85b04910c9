/*
 * Fills the global type registry with the engine's widgets, press events, audio source, animator,
 * particle system and camera. Scene files rely on this registration, so it has to run before a
 * scene using these types is loaded.
 */
#include "platform/EngineTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Animator.h"
#include "platform/ui/PressEvents.h"
#include "platform/ui/Widgets.h"

namespace platform {

void registerEngineTypes() {
  TypeRegistry& types = TypeRegistry::global();
  types.add<Text>();
  types.add<Image>();
  types.add<Button>();
  types.add<Toggle>();
  types.add<Slider>();
  types.add<InputField>();
  types.add<ScrollView>();
  types.add<PressEvents>();
  types.add<AudioSource>();
  types.add<Animator>();
  types.add<ParticleSystem>();
  types.add<Camera>();
}

}  // namespace platform
