#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// A coin label: keeps its text at the wallet. A label may also carry the single-video coin button,
/// with its confirmation popup.
class cashPlusButton : public platform::Component {
  SF_COMPONENT(cashPlusButton)

 public:
  static constexpr double kAnimationDelaySeconds = 2.7;
  static constexpr int kAnimationSteps = 20;
  static constexpr double kAnimationStepSeconds = 0.025;
  static constexpr double kAnimationHoldSeconds = 1.0;
  static constexpr int kVideoCoins = 100;

  platform::Ref<platform::Text> cashText;
  std::string message_to_show;
  platform::Ref<platform::GameObject> popup_confirmation;

  /// Every coin label alive (entries of destroyed labels are dropped when a label is created).
  static inline std::vector<platform::Ref<cashPlusButton>> instances;

  static void reflect(platform::TypeBuilder<cashPlusButton>& type);

  /// Redraws this label; `animated` rolls the number from the shown value to the wallet.
  void refreshCash(bool animated);
  /// Redraws every registered label.
  static void refreshSt(bool animated);
  void zWatchVideo();
  void panelOff();

  /// Text of a label for `cash`: the number and one space.
  static std::string labelFor(int cash);

  void awake() override;
  void update() override;
  void onDisable() override;
  void onApplicationQuit() override;

 private:
  platform::Routine rollTo(int start);
  /// While a roll runs, the per-frame redraw leaves the label to it.
  bool rolling_ = false;
};
