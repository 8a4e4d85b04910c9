#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// Counts the numbers of a results panel up from 0 when the panel is shown. The waits run on real
/// time, so the count goes on while the results pause the game.
class CoinAnimate : public platform::Component {
  SF_COMPONENT(CoinAnimate)

 public:
  static constexpr double kStartDelaySeconds = 1.5;
  static constexpr double kBlankSeconds = 0.8;
  static constexpr double kTickSeconds = 0.01;

  std::vector<platform::Ref<platform::Text>> texts;

  static void reflect(platform::TypeBuilder<CoinAnimate>& type);

  /// How much one tick adds when counting up to `target`; at least 1.
  static int stepFor(int target);

  void onEnable() override;

 private:
  platform::Routine countUp(platform::Ref<platform::Text> label, int target, bool ticking);
};
