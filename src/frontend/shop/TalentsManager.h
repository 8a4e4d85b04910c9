#pragma once

#include <vector>

#include "frontend/shop/ItemsList.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The talents screen: each upgrade is a roulette over the six talents that raises the one it stops
/// on by a level, for the next price of a fixed list.
class TalentsManager : public platform::Component {
  SF_COMPONENT(TalentsManager)

 public:
  static constexpr int kTalentCount = 6;
  static constexpr int kTopLevel = 4;
  static constexpr int kRouletteFlashes = 19;
  static constexpr double kFlashSeconds = 0.1;
  static constexpr float kPopupPictureSize = 345.0f;

  std::vector<platform::Ref<ItemsList>> itemsList;
  int randomNumber = 0;
  int currentCash = 0;
  /// The price of the n-th upgrade.
  std::vector<int> upgradePrices;
  platform::Ref<platform::Text> upgradePriceText;
  platform::Ref<platform::Button> upgradeBtn;
  platform::Ref<platform::Text> mainCombatValue;
  platform::Ref<platform::Text> upgradeValue;
  platform::Ref<platform::GameObject> unlockedPopup;
  platform::Ref<platform::Text> popupTitle;
  platform::Ref<platform::Text> popupMsg;
  platform::Ref<platform::Text> popupItem;
  platform::Ref<platform::Text> popupItemCuurentValue;
  platform::Ref<platform::Text> popupItemNextValue;
  platform::Ref<platform::Text> popupCurrentCombatValue;
  platform::Ref<platform::Text> popupNextCombatValue;
  platform::Ref<platform::Text> popupCurrentLvl;
  platform::Ref<platform::Text> popupNextLvl;
  platform::Ref<platform::Image> popupUnlock;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipRef audioClip;

  /// Copy of "PriceIndex": upgrades bought so far.
  static inline int upgradePriceIndex = 0;
  /// Current levels of talents 0 (health) to 5 (power).
  static inline int healtheCounter = 0;
  static inline int coinsCounter = 0;
  static inline int bulletsCounter = 0;
  static inline int reloadCounter = 0;
  static inline int fireCounter = 0;
  static inline int powerCounter = 0;
  static inline int combatValue = 0;

  static void reflect(platform::TypeBuilder<TalentsManager>& type);

  /// The level counter of talent 0 to 5; null for any other index.
  static int* levelCounter(int talent);

  void CheckIntialInfo();
  void UpgradeBtnClick();
  void UnlockOrUpgradeItems();
  void CheckUnlockItems(int talent);
  void UnlockedPopupEnable();
  void UnlockedPopupDisable();
  void BackToMainMenu();

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  platform::Routine roulette();
  bool upgradesRemain() const;
  int nextPrice() const;
  void drawPrice();
  void drawCard(const ItemsList& item, int level) const;
  void failNotEnoughCoins() const;
  void setHighlight(int talent, bool shown) const;
};
