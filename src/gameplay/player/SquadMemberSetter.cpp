#include "gameplay/player/SquadMemberSetter.h"

void SquadMemberSetter::reflect(platform::TypeBuilder<SquadMemberSetter>& type) {
  type.field("captain", &SquadMemberSetter::captain).field("squadMembers", &SquadMemberSetter::squadMembers);
}

// Handed over before the first frame, once the scene has set both fields.
void SquadMemberSetter::start() {
  if (!captain) return;
  for (const auto& member : squadMembers)
    if (member) captain->AddFollower(member);
}
