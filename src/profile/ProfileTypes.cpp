/*
 * Adds the profile and start-up component types to the global registry; a further component of
 * this kind needs its own line here.
 */
#include "profile/ProfileTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "profile/GameConfiguration.h"
#include "profile/start/Loading.h"
#include "profile/start/NewPrivacyPolicy.h"
#include "profile/start/SplashScreen.h"

void registerProfileTypes() {
  auto& registry = platform::TypeRegistry::global();
  registry.add<GameConfiguration>();
  registry.add<SplashScreen>();
  registry.add<Loading>();
  registry.add<NewPrivacyPolicy>();
}
