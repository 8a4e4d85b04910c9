#pragma once

#include "platform/core/Component.h"

namespace platform::kit {

/// The kit's NPC registry as scene data and scenarios see it: the living enemies (faction other than
/// the player's) in the order they became active, and the living companions apart. The list itself is
/// the ShooterKit's (enemies(), companions()).
class KitNpcRegistry : public Component {
  SF_COMPONENT(KitNpcRegistry)

 public:
  static void reflect(TypeBuilder<KitNpcRegistry>& type);

  int Count() const;
  int CompanionCount() const;
};

}  // namespace platform::kit
