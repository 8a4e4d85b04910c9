#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Widgets.h"

/// The grenade and medic-kit shop: one of the two at a time, one item per press. In the menu its next
/// button goes on to the chapter's loading; in a chapter its back button returns to play.
class GernadeMedicSelection : public platform::Component {
  SF_COMPONENT(GernadeMedicSelection)

 public:
  platform::Ref<platform::GameObject> gernadeModel;
  platform::Ref<platform::GameObject> medicKitModel;
  platform::Ref<platform::GameObject> gernadeSpecs;
  platform::Ref<platform::GameObject> medicKitSpecs;
  platform::Ref<platform::GameObject> rightArrow;
  platform::Ref<platform::GameObject> leftArrow;
  int gernadePrice = 0;
  int medicKitPrice = 0;
  std::string gernadeDescriptionString;
  std::string medicDescriptionString;
  platform::Ref<platform::Text> itemPriceText;
  platform::Ref<platform::Text> descriptionText;
  platform::Ref<platform::Text> totalGernadeText;
  platform::Ref<platform::Text> totalMedicKitsText;
  int totalGernade = 0;
  int totalMedic = 0;
  int currentItemIndex = 0;

  /// Raised when the back button has closed the shop: in a chapter the play view comes back under it.
  static inline platform::Signal<> closedByBack;

  static void reflect(platform::TypeBuilder<GernadeMedicSelection>& type);

  void RightArrow();
  void LeftArrow();
  void Initialization();
  void BuyItem();
  void UpdateGrenadeMediKitUI();
  void Next();
  void Back();

  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void showItem(bool grenade);
  void drawCounts();
  bool buy(int price, const std::string& key, int& total, const char* message);
};
