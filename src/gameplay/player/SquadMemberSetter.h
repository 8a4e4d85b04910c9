#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kit/KitNpc.h"
#include "platform/squad/SquadCaptain.h"

/// Wires an AI squad: when created, it hands its followers to the captain, who then gives their orders.
class SquadMemberSetter : public platform::Component {
  SF_COMPONENT(SquadMemberSetter)

 public:
  platform::Ref<platform::SquadCaptain> captain;
  std::vector<platform::Ref<platform::kit::KitNpc>> squadMembers;
  static void reflect(platform::TypeBuilder<SquadMemberSetter>& type);

  void start() override;
};
