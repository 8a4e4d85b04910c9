#pragma once

#include <vector>

#include "frontend/selection/TeamItemsList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The team screen: one team-mate at a time with four stat bars; coins buy a team-mate, select makes
/// an owned one the companion of the next level.
class TeamSelection : public platform::Component {
  SF_COMPONENT(TeamSelection)

 public:
  static constexpr const char* kFirstMember = "Phoniex";
  /// How far a bar moves toward its target per fixed step.
  static constexpr float kBarGlide = 0.05f;

  std::vector<platform::Ref<TeamItemsList>> itemsList;
  platform::Ref<platform::Text> memberName;
  platform::Ref<platform::Text> memberPrice;
  platform::Ref<platform::Image> healthFiller;
  platform::Ref<platform::Image> damageFiller;
  platform::Ref<platform::Image> fireRateFiller;
  platform::Ref<platform::Image> accuracyFiller;
  std::vector<platform::Ref<platform::GameObject>> selectedIndicator;
  platform::Ref<platform::Button> selectBtn;
  platform::Ref<platform::Button> purchaseBtn;
  platform::Ref<platform::GameObject> PriceBar;
  int selectedMember = 0;
  int counter = 0;

  static void reflect(platform::TypeBuilder<TeamSelection>& type);

  /// The analytics event of buying team-mate `index`: "Friend_1_purchased".
  static std::string purchaseEvent(int index);

  void SelectTeamMember(int index);
  void OnSelectBtnClick();
  void OnPurchaseBtnClick();
  void InitItem();

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;

 private:
  const TeamItemsList* member(int index) const;
  void hideModelsAndHighlights();
  void showEquippedMark(int index);
  bool equipped(int index) const;

  bool wired_ = false;
};
