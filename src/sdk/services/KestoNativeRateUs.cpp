/*
 * Builds a store address from the running application's identifier and asks the application to
 * open it.
 */
#include "sdk/services/KestoNativeRateUs.h"

#include "platform/core/Engine.h"
#include "platform/device/Application.h"

void KestoNativeRateUs::openNativeRateUs() {
  platform::Engine* engine = platform::Engine::current();
  if (!engine) return;
  platform::Application& application = engine->application();
  application.openUrl("market://details?id=" + application.identifier());
}
