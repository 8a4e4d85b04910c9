#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/kit/KitNpc.h"

namespace platform {

/// The AI squad kit's captain, on the player's or an NPC's object: its followers keep within
/// followDistance of it when not fighting, and fight with it: whoever hits the captain, and whoever
/// the captain hits, becomes their target (unless they already fight one); an NPC captain's own
/// target too. Followers of a faction hostile to the captain's are refused with an error naming both.
class SquadCaptain : public Component {
  SF_COMPONENT(SquadCaptain)

 public:
  std::vector<Ref<kit::KitNpc>> followers;
  float followDistance = 4.0f;
  static void reflect(TypeBuilder<SquadCaptain>& type);

  void onEnable() override;
  void fixedUpdate() override;
  void onDisable() override;

  void AddFollower(Ref<kit::KitNpc> follower);
  int FollowerCount() const { return static_cast<int>(followers.size()); }

 private:
  int captainFaction() const;
  void order(kit::AgentId target);

  int subscription_ = 0;
};

}  // namespace platform
