/*
 * Ties a promotion icon to a store page. On awake the controller publishes itself through a static
 * reference and hooks the icon's button to OpenStore; showing and hiding then switch the icon
 * object and leave a trace event. The same three operations are registered by name in reflect.
 */
#include "platform/crosspromo/CrossPromoClientController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/log/DebugLog.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Widgets.h"

namespace platform {

Ref<CrossPromoClientController> CrossPromoClientController::Instance;

void CrossPromoClientController::reflect(TypeBuilder<CrossPromoClientController>& type) {
  type.field("icon", &CrossPromoClientController::icon)
      .field("storeUrl", &CrossPromoClientController::storeUrl)
      .operation("ShowIcons", &CrossPromoClientController::ShowIcons)
      .operation("HideIcons", &CrossPromoClientController::HideIcons)
      .operation("OpenStore", &CrossPromoClientController::OpenStore);
}

void CrossPromoClientController::awake() {
  Ref<CrossPromoClientController> self =
      std::static_pointer_cast<CrossPromoClientController>(shared_from_this());
  // Set before the button check, so a controller without a usable button can still be reached
  // here. The reference is weak and does not keep the controller alive.
  Instance = self;
  Button* button = icon ? icon->getComponent<Button>() : nullptr;
  if (!button) {
    DebugLog::warning("CrossPromoClientController: the icon has no button to open the store with");
    return;
  }
  // The icon may outlive its controller: the listener ends with it.
  button->onClick.addListener(*this, [this] { OpenStore(); });
}

void CrossPromoClientController::ShowIcons(const std::string& screen) {
  setIconActive(true);
  engine().trace().emit("crosspromo", "icons shown " + screen);
}

void CrossPromoClientController::HideIcons() {
  setIconActive(false);
  engine().trace().emit("crosspromo", "icons hidden");
}

void CrossPromoClientController::OpenStore() {
  // The URL is read at each press, so a storeUrl changed after awake takes effect.
  engine().application().openUrl(storeUrl);
}

void CrossPromoClientController::setIconActive(bool active) {
  // With the icon unset or gone nothing is switched, yet the callers still emit their trace event.
  if (icon) icon->setActive(active);
}

}  // namespace platform
