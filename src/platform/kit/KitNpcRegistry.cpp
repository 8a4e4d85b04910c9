/*
 * Answers head counts by asking the engine's ShooterKit service for its lists on each call, so the
 * component holds no copy that could go stale.
 */
#include "platform/kit/KitNpcRegistry.h"

#include "platform/core/Engine.h"
#include "platform/kit/ShooterKit.h"

namespace platform::kit {

void KitNpcRegistry::reflect(TypeBuilder<KitNpcRegistry>& type) {
  type.operation("Count", &KitNpcRegistry::Count).operation("CompanionCount", &KitNpcRegistry::CompanionCount);
}

int KitNpcRegistry::Count() const { return static_cast<int>(engine().service<ShooterKit>().enemies().size()); }

int KitNpcRegistry::CompanionCount() const {
  return static_cast<int>(engine().service<ShooterKit>().companions().size());
}

}  // namespace platform::kit
