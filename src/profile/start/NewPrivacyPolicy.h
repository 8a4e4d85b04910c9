#pragma once

#include <string>

#include "platform/core/Component.h"

/// The menu scene's one-time privacy notice: up on the first start of a profile, hidden ever after.
class NewPrivacyPolicy : public platform::Component {
  SF_COMPONENT(NewPrivacyPolicy)

 public:
  /// The policy's web address. It moves to the main menu's settings once the main menu exists.
  std::string privacyLink;

  static void reflect(platform::TypeBuilder<NewPrivacyPolicy>& type);

  void start() override;

  /// Opens the policy in the system browser and hides the notice.
  void OpenPrivacyLink();
  /// OK: hides the notice; the policy stays a tap away in the main page's Privacy dialog.
  void Accept();
};
