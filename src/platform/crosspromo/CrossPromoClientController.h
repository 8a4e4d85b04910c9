#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

/// The house promotion icons: one icon object (with a Button) shown per screen; pressing it opens the
/// promoted application's store page. The last controller created becomes `Instance`.
class CrossPromoClientController : public Component {
  SF_COMPONENT(CrossPromoClientController)

 public:
  static constexpr const char* kDefaultStoreUrl = "market://details?id=com.example.promoted";

  static Ref<CrossPromoClientController> Instance;

  Ref<GameObject> icon;
  std::string storeUrl = kDefaultStoreUrl;

  static void reflect(TypeBuilder<CrossPromoClientController>& type);

  void awake() override;

  /// Shows the icon (trace "crosspromo: icons shown SCREEN"); the screen is the game's name for it.
  void ShowIcons(const std::string& screen);
  /// Hides the icon (trace "crosspromo: icons hidden").
  void HideIcons();
  /// Opens the store page; what the icon's button does.
  void OpenStore();

 private:
  void setIconActive(bool active);
};

}  // namespace platform
