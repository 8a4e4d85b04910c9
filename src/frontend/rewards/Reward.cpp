/*
 * Registers a calendar entry's fields by name, among them the key and amount that ClaimPrize pays
 * out.
 */
#include "frontend/rewards/Reward.h"

void Reward::reflect(platform::TypeBuilder<Reward>& type) {
  type.field("unit", &Reward::unit)
      .field("reward", &Reward::reward)
      .field("DunmirprefsKey", &Reward::DunmirprefsKey)
      .field("DunmirRewardKey", &Reward::DunmirRewardKey)
      .field("sprite", &Reward::sprite);
}
