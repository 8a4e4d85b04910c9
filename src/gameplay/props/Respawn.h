#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// On a trigger below a fall: whatever enters it is put back at RespawnNode. The engine has no 2D
/// physics, so this answers the kit's (3D) trigger contacts on its object.
class Respawn : public platform::Component {
  SF_COMPONENT(Respawn)

 public:
  platform::Ref<platform::GameObject> RespawnNode;
  static void reflect(platform::TypeBuilder<Respawn>& type);

  void onTriggerEnter(platform::GameObject& other) override;
};
