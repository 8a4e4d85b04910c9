/*
 * Listens for its own object's death through the kit's event and then rolls twice, once for
 * whether anything drops and once for which prefab, before setting the new object at its own
 * position.
 */
#include "gameplay/player/DropOnDeath.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/ShooterKit.h"

void DropOnDeath::reflect(platform::TypeBuilder<DropOnDeath>& type) {
  type.field("dropChance", &DropOnDeath::dropChance).field("pickups", &DropOnDeath::pickups);
}

void DropOnDeath::start() {
  platform::Ref<DropOnDeath> self = std::static_pointer_cast<DropOnDeath>(shared_from_this());
  subscription_ = engine().service<platform::kit::ShooterKit>().events().died.subscribeFor(
      &gameObject(), [self](const platform::kit::KitDeath&) {
        if (DropOnDeath* dropper = self.get()) dropper->drop();
      });
}

void DropOnDeath::onDestroy() {
  // Zero means start never subscribed, so there is nothing to take back.
  if (subscription_ != 0)
    engine().service<platform::kit::ShooterKit>().events().died.unsubscribe(subscription_);
}

void DropOnDeath::drop() {
  // The empty check comes first because the draw below needs at least one entry. With a dropChance
  // of 0.5, a roll of 0.3 goes on and a roll of 0.5 ends here.
  if (pickups.empty() || engine().random().value() >= dropChance) return;
  const int kind = engine().random().range(0, static_cast<int>(pickups.size()));
  platform::GameObject* pickup = engine().instantiate(pickups[static_cast<std::size_t>(kind)]);
  if (!pickup) return;
  pickup->transform().setPosition(transform().position());
}
