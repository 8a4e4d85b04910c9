/*
 * Adds the SDK's component types to the global type registry, so that scene files can name them.
 * It creates no component and starts no service; a new SDK component used in scenes needs its own
 * add here.
 */
#include "sdk/SdkTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "sdk/ads/KestoAdsManager.h"
#include "sdk/ads/KestoAllPluginsDemo.h"
#include "sdk/ads/KestoAllPluginsDonotDestroy.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoLogsManager.h"
#include "sdk/services/KestoNativePopup_Example.h"
#include "sdk/services/KestoSoundManager.h"

void registerSdkTypes() {
  platform::TypeRegistry& types = platform::TypeRegistry::global();
  types.add<KestoAllPluginsDonotDestroy>();
  types.add<KestoLogsManager>();
  types.add<KestoAdsManager>();
  types.add<KestoAnalyticsManager>();
  types.add<KestoSoundManager>();
  types.add<KestoAllPluginsDemo>();
  types.add<KestoNativePopup_Example>();
}
