/*
 * Declares the loading screen component, whose public fields are the ones reflect exposes by name;
 * start then reads them to choose what to show.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Widgets.h"

/// A loading screen: shows a random background and a random tip every time it starts.
class Loading : public platform::Component {
  SF_COMPONENT(Loading)

 public:
  std::vector<platform::Sprite> loadingBackGrounds;
  platform::Ref<platform::Image> loadingImageComponent;
  platform::Ref<platform::Text> TextforTips;
  // These defaults give showTip something to pick from when nothing replaces the list.
  std::vector<std::string> AllTips = {
      "Tips for Sniper: Press the aim button to aim and press fire button to shoot",
      "Tips: Bonus Contains many free weapons, Don't forget to claim!",
      "Tips: Options contains many usefull settings, please take a look!"};

  static void reflect(platform::TypeBuilder<Loading>& type);

  void start() override;

 private:
  void showBackground();
  void showTip();
};
