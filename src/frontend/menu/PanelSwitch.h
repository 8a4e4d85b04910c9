#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Scene-only navigation between panels that no screen opens itself (the mode panel, the grenade
/// shop, the close buttons laid over shared screens): Apply hides one set of objects, then shows another.
class PanelSwitch : public platform::Component {
  SF_COMPONENT(PanelSwitch)

 public:
  std::vector<platform::Ref<platform::GameObject>> hide;
  std::vector<platform::Ref<platform::GameObject>> show;

  static void reflect(platform::TypeBuilder<PanelSwitch>& type);

  void Apply();
};
