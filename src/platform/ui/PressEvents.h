#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform {

/// A control that acts while it is held, as a touch button does: `onDown` when the pointer goes down
/// on it, `onUp` when the pointer is released or leaves it (or it stops being shown). Sits beside a
/// Button, which draws it and takes it into the hit test (PointerInput).
class PressEvents : public Component {
  SF_COMPONENT(PressEvents)

 public:
  UiEvent<> onDown;
  UiEvent<> onUp;
  static void reflect(TypeBuilder<PressEvents>& type);
};

}  // namespace platform
