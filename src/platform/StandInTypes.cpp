/*
 * Adds the cross-promotion controller to the global type registry, then hands over to the native
 * plugins' own registration.
 */
#include "platform/StandInTypes.h"

#include "platform/crosspromo/CrossPromoClientController.h"
#include "platform/native/NativePlugins.h"
#include "platform/reflect/TypeRegistry.h"

namespace platform {

void registerStandInTypes() {
  TypeRegistry::global().add<CrossPromoClientController>();
  registerNativePlugins();
}

}  // namespace platform
