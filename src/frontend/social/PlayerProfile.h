#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

/// The player profile panel: the editable player name and the lifetime kills and headshots.
class PlayerProfile : public platform::Component {
  SF_COMPONENT(PlayerProfile)

 public:
  platform::Ref<platform::InputField> playerNameInput;
  platform::Ref<platform::Text> playerNameText;
  platform::Ref<platform::Text> characterLimitText;
  platform::Ref<platform::Text> headShotsText;
  platform::Ref<platform::Text> headShotsRankingText;
  platform::Ref<platform::Text> killsText;
  platform::Ref<platform::Text> killsRankingText;
  int nameCharacterCounter = 0;

  static void reflect(platform::TypeBuilder<PlayerProfile>& type);

  void SetPlayerNameDetails();
  /// An empty name is never stored.
  void PlayerNameTextChange();

  void start() override;

 private:
  void drawName(const std::string& name);
};
