/*
 * Passes the death of its own object on to the scene's EnemyCounter, which decides from the play
 * mode how to count it. The subscription lasts from start to onDestroy.
 */
#include "gameplay/level/DecreaseEnemyCounter.h"

#include "gameplay/level/EnemyCounter.h"
#include "platform/core/Engine.h"
#include "platform/kit/ShooterKit.h"

void DecreaseEnemyCounter::reflect(platform::TypeBuilder<DecreaseEnemyCounter>& type) {
  type.operation("DecreaseCounter", &DecreaseEnemyCounter::DecreaseCounter);
}

void DecreaseEnemyCounter::start() {
  platform::Ref<DecreaseEnemyCounter> self =
      std::static_pointer_cast<DecreaseEnemyCounter>(shared_from_this());
  subscription_ = engine().service<platform::kit::ShooterKit>().events().died.subscribeFor(
      &gameObject(), [self](const platform::kit::KitDeath&) {
        // The handler goes through a Ref and tests it, so it does not depend on a raw pointer to
        // this component.
        if (DecreaseEnemyCounter* counter = self.get()) counter->DecreaseCounter();
      });
}

void DecreaseEnemyCounter::onDestroy() {
  // An id of 0 means start never subscribed.
  if (subscription_ != 0)
    engine().service<platform::kit::ShooterKit>().events().died.unsubscribe(subscription_);
}

void DecreaseEnemyCounter::DecreaseCounter() {
  if (EnemyCounter* counter = EnemyCounter::instance()) counter->enemyDown();
}
