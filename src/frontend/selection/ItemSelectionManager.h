#pragma once

#include <string>
#include <vector>

#include "frontend/selection/ItemAttributes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The weapon screen, the last stop before play: one weapon at a time through its own camera, with
/// its texts, price, lock and five stat bars. Select stores the weapon and starts the chapter's loading.
class ItemSelectionManager : public platform::Component {
  SF_COMPONENT(ItemSelectionManager)

 public:
  static constexpr int kVideoCoins = 100;
  static constexpr double kCameraBackSeconds = 2.5;
  /// How far a bar moves toward its target per fixed step.
  static constexpr float kBarGlide = 0.05f;
  static constexpr const char* kHidePanelCaption = "Hide  Panel";
  static constexpr const char* kShowPanelCaption = "Show  Panel";

  static inline platform::Ref<ItemSelectionManager> instance;

  std::vector<platform::Ref<ItemAttributes>> itemsList;
  int counter = 1;
  int selectedItemNum = 0;
  int selectedGun = 0;
  std::vector<platform::Ref<platform::GameObject>> Guns;
  std::vector<platform::Ref<platform::GameObject>> selectedIndicator;
  std::vector<platform::Ref<platform::GameObject>> newGunSpecs;
  std::vector<platform::Ref<platform::GameObject>> lockImages;
  platform::Ref<platform::Text> itemNameTxt;
  platform::Ref<platform::Text> itemDescriptionTxt;
  platform::Ref<platform::Text> itemPriceTxt;
  std::vector<std::string> ItemDescriptions;
  platform::Ref<platform::Button> selectBtn;
  platform::Ref<platform::Button> purchaseBtn;
  platform::Ref<platform::Button> backBtn;
  platform::Ref<platform::GameObject> coinsBtn;
  platform::Ref<platform::GameObject> itemViewCamera;
  platform::Ref<platform::GameObject> hideShowPanel;
  platform::Ref<platform::Text> hideShowTxt;
  platform::Ref<platform::Image> damageFiller;
  platform::Ref<platform::Image> accurracyFiller;
  platform::Ref<platform::Image> rangeFiller;
  platform::Ref<platform::Image> fireRateFiller;
  platform::Ref<platform::Image> mobilityFiller;
  std::vector<float> damageValue;
  std::vector<float> accuracyValue;
  std::vector<float> rangeValue;
  std::vector<float> fireRateValue;
  std::vector<float> mobilityValue;
  platform::Ref<platform::Text> damage;
  platform::Ref<platform::Text> accurracy;
  platform::Ref<platform::Text> range;
  platform::Ref<platform::Text> fireRate;
  platform::Ref<platform::Text> mobility;
  platform::Ref<platform::AudioSource> UnlockedSOund;

  static void reflect(platform::TypeBuilder<ItemSelectionManager>& type);

  /// The screen of the loaded menu scene, or null.
  static ItemSelectionManager* Instance();
  /// The weapon after (step 1) or before (step -1) `current`, wrapping at both ends of `count`.
  static int wrapped(int current, int step, int count);
  /// A bar's label: its fill in percent, cut to a whole number.
  static std::string percentLabel(float fill);

  void OnSelectBtnClick();
  void OnPurchaseBtnClick();
  void OnBackBtnCLick();
  void NewGunSelectON(int weapon);
  void SetGunNumbersAccordingToShooterKit(int kitWeapon);
  void OnNextItemClick();
  void OnPrevItemClick();
  void OnWatchVideoBtnClick2();
  void HideAndShowBtnClick();
  void ShowSorryPanel();
  void CloseSorryPanel();
  void ShowItemViewCamera();
  void InitItem();

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void drawItem(const ItemAttributes& item, std::size_t index);
  void showChoosable();
  void highlightOnly(std::size_t index);
  const ItemAttributes* shown() const;
  int itemCount() const { return static_cast<int>(itemsList.size()); }
};
