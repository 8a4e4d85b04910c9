/*
 * Makes both press events available to reflection under their field names.
 */
#include "platform/ui/PressEvents.h"

namespace platform {

void PressEvents::reflect(TypeBuilder<PressEvents>& type) {
  type.field("onDown", &PressEvents::onDown).field("onUp", &PressEvents::onUp);
}

}  // namespace platform
