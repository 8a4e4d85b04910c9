/*
 * Enters the component types of the popups, rewards, shop and social screens into the global type
 * registry. Scene files refer to components by type, so this must have run before such a scene or
 * prefab is built. Nothing is created here; the calls only make the types known.
 */
#include "frontend/ScreenTypes.h"

#include "frontend/menu/ControlsList.h"
#include "frontend/menu/GenericPopup.h"
#include "frontend/menu/SettingsPanel.h"
#include "frontend/menu/TopBarGameplay.h"
#include "frontend/rewards/CoinAnimate.h"
#include "frontend/rewards/DailyRewardUI.h"
#include "frontend/rewards/DailyRewards.h"
#include "frontend/rewards/DailyRewardsInterface.h"
#include "frontend/rewards/GiftPanel.h"
#include "frontend/rewards/IntegrationDailyRewards.h"
#include "frontend/rewards/Reward.h"
#include "frontend/rewards/cashPlusButton.h"
#include "frontend/rewards/rewardsByVideos.h"
#include "frontend/rewards/scriptToClose.h"
#include "frontend/shop/CashBundlesScreen.h"
#include "frontend/shop/ItemsList.h"
#include "frontend/shop/TalentsManager.h"
#include "frontend/social/Item.h"
#include "frontend/social/ItemRotationScript.h"
#include "frontend/social/PlayerProfile.h"
#include "frontend/social/RankingManager.h"
#include "frontend/social/ScriptToClose.h"
#include "frontend/social/TabGroup.h"
#include "platform/reflect/TypeRegistry.h"

void registerScreenTypes() {
  platform::TypeRegistry& types = platform::TypeRegistry::global();
  types.add<GenericPopup>();
  types.add<TopBarGameplay>();
  types.add<SettingsPanel>();
  types.add<ControlsList>();
  types.add<CoinAnimate>();
  types.add<cashPlusButton>();
  types.add<CashBundlesScreen>();
  types.add<rewardsByVideos>();
  types.add<GiftPanel>();
  types.add<ItemsList>();
  types.add<TalentsManager>();
  types.add<Reward>();
  types.add<DailyRewards>();
  types.add<DailyRewardUI>();
  types.add<DailyRewardsInterface>();
  types.add<IntegrationDailyRewards>();
  types.add<PlayerProfile>();
  types.add<Item>();
  // SampleItem, like TabButton below, has no include under its own name; its declaration arrives
  // through one of the other headers.
  types.add<SampleItem>();
  types.add<RankingManager>();
  types.add<TabGroup>();
  types.add<TabButton>();
  // This type and the next differ only in the case of their first letter. They are separate
  // classes from the social and rewards folders, and each needs its own entry.
  types.add<ScriptToClose>();
  types.add<scriptToClose>();
  types.add<ItemRotationScript>();
}
