#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The one message popup of the run: any screen tells the player that something was granted or
/// failed; the popup closes itself 3 seconds (game time) after each message.
class GenericPopup : public platform::Component {
  SF_COMPONENT(GenericPopup)

 public:
  static constexpr double kCloseSeconds = 3.0;
  static inline const std::string kSuccess = "Success";

  platform::Ref<platform::Text> messageText;
  platform::Ref<platform::GameObject> genericPopup;
  std::string sceneName;

  static void reflect(platform::TypeBuilder<GenericPopup>& type);

  /// The live popup, or null.
  static GenericPopup* Instance();

  /// `type` "Success" (exactly) shows the award line; any other type the failure line, in red.
  void SetMessageText(const std::string& type, const std::string& msg);
  void DelayForPopupDisable();
  /// The gameplay scene must run while the player reads the message.
  void CheckCurrentScene();
  void ShowIcon();

  void awake() override;

 private:
  static platform::Ref<GenericPopup> _instance;
  platform::Color initialColor_;
};
