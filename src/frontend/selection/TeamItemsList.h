#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// One team-mate of the team screen. Its display name is also the profile key of its ownership
/// flag. (The talents screen's entry type already holds the name ItemsList in scene files.)
class TeamItemsList : public platform::Component {
  SF_COMPONENT(TeamItemsList)

 public:
  std::string memberName;
  platform::Ref<platform::GameObject> teamMembers;
  int memberPrice = 0;
  int memberIndex = 0;
  float healthValue = 0.0f;
  float damageValue = 0.0f;
  float fireRateValue = 0.0f;
  float accuracyValue = 0.0f;
  platform::Ref<platform::GameObject> equippedImage;

  static void reflect(platform::TypeBuilder<TeamItemsList>& type);

  bool owned() const;
};
