#include "frontend/ScreenTypes.h"

#include "frontend/menu/GenericPopup.h"
#include "frontend/menu/SettingsPanel.h"
#include "frontend/rewards/CoinAnimate.h"
#include "frontend/rewards/GiftPanel.h"
#include "frontend/rewards/cashPlusButton.h"
#include "frontend/rewards/rewardsByVideos.h"
#include "frontend/shop/CashBundlesScreen.h"
#include "gameplay/player/TopBarGameplay.h"
#include "platform/reflect/TypeRegistry.h"

void registerScreenTypes() {
  platform::TypeRegistry& types = platform::TypeRegistry::global();
  types.add<GenericPopup>();
  types.add<TopBarGameplay>();
  types.add<SettingsPanel>();
  types.add<CoinAnimate>();
  types.add<cashPlusButton>();
  types.add<CashBundlesScreen>();
  types.add<rewardsByVideos>();
  types.add<GiftPanel>();
}
