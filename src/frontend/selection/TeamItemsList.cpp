/*
 * Registers a team-mate's fields by name and answers from the profile whether the player owns that
 * team-mate.
 */
#include "frontend/selection/TeamItemsList.h"

#include "profile/GameConfiguration.h"

void TeamItemsList::reflect(platform::TypeBuilder<TeamItemsList>& type) {
  type.field("memberName", &TeamItemsList::memberName)
      .field("teamMembers", &TeamItemsList::teamMembers)
      .field("memberPrice", &TeamItemsList::memberPrice)
      .field("memberIndex", &TeamItemsList::memberIndex)
      .field("healthValue", &TeamItemsList::healthValue)
      .field("damageValue", &TeamItemsList::damageValue)
      .field("fireRateValue", &TeamItemsList::fireRateValue)
      .field("accuracyValue", &TeamItemsList::accuracyValue)
      .field("equippedImage", &TeamItemsList::equippedImage);
}

// Ownership is the exact value 1 under memberName; a missing key reads as 0, not owned. Renaming a
// member therefore drops its stored ownership.
bool TeamItemsList::owned() const {
  return GameConfiguration::GetIntegerKeyValue(memberName, 0) == 1;
}
