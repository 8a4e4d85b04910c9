#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The rate prompt between two levels: a star chosen (four or five open the store page) or "Later"
/// closes it, and the complete panel follows either way.
class RateUsPanelNew : public platform::Component {
  SF_COMPONENT(RateUsPanelNew)

 public:
  std::string email = "support@kesto.example";
  std::string subject = "squadfire feedback";
  std::string body = "Tell us what to improve:";
  platform::Ref<platform::GameObject> thankYouPanel, panelBG;
  std::vector<platform::Ref<platform::GameObject>> hollowStars, fillStars;
  platform::Ref<platform::GameObject> yesBTN, noBTN;
  int totalStars = 0;
  bool OffParent = false;
  static void reflect(platform::TypeBuilder<RateUsPanelNew>& type);

  void awake() override;
  void Check_Star_Count(int num);
  /// Closed without a star: the complete panel still comes.
  void ClosePrompt();
  void SendEmail();
  void SendEmail_Or_Open_PlayStore();

  /// `text` escaped for a mail link, spaces as %20.
  static std::string escapeForMail(const std::string& text);

 private:
  void showFillStars(int upTo);
};
