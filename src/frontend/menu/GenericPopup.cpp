/*
 * Shows award and failure messages in one popup that closes itself on a timer. A message arrives
 * through a direct call or the profile's stockAdded signal; either way SetMessageText hides the
 * promotion icons, fills the popup, puts gameplay time back to normal speed and schedules the
 * closing by its reflected name.
 */
#include "frontend/menu/GenericPopup.h"

#include "frontend/PersistentInstance.h"
#include "frontend/menu/CrossPromoIcons.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "profile/GameConfiguration.h"
#include "sdk/Guarded.h"

namespace {

const platform::Color kFailureRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

platform::Ref<GenericPopup> GenericPopup::_instance;

void GenericPopup::reflect(platform::TypeBuilder<GenericPopup>& type) {
  type.field("messageText", &GenericPopup::messageText)
      .field("genericPopup", &GenericPopup::genericPopup)
      .field("sceneName", &GenericPopup::sceneName)
      .operation("SetMessageText", &GenericPopup::SetMessageText)
      .operation("DelayForPopupDisable", &GenericPopup::DelayForPopupDisable)
      .operation("CheckCurrentScene", &GenericPopup::CheckCurrentScene)
      .operation("ShowIcon", &GenericPopup::ShowIcon);
}

GenericPopup* GenericPopup::Instance() {
  return _instance.live();
}

void GenericPopup::awake() {
  // An instance that fails the claim stops here and never listens to stockAdded, so one award is
  // not handled twice.
  if (!claimPersistentInstance(_instance, *this)) return;
  // Kept because a failure paints the text red; the next success needs the scene's own colour
  // back.
  if (messageText) initialColor_ = messageText->color;
  GameConfiguration::stockAdded.connect(*this,
                                        [this](const std::string& text) { SetMessageText(kSuccess, text); });
}

void GenericPopup::SetMessageText(const std::string& type, const std::string& msg) {
  CrossPromoIcons::HideIcons();
  guarded::setActive(genericPopup, true);
  const bool success = type == kSuccess;
  if (messageText) {
    messageText->text = (success ? "You Have Been Awarded With \n" : "Failed \n") + msg;
    messageText->color = success ? initialColor_ : kFailureRed;
  }
  if (success) guarded::playSound("InappSuccess");
  // Needed for the timer as well: the delay runs on game time, so a level paused at scale 0 would
  // never reach the closing.
  CheckCurrentScene();
  invoke("DelayForPopupDisable", kCloseSeconds);
}

void GenericPopup::DelayForPopupDisable() {
  platform::DebugLog::info("Pop up Disable");
  guarded::setActive(genericPopup, false);
}

void GenericPopup::CheckCurrentScene() {
  sceneName = engine().activeScene().name();
  if (sceneName == "GamePlay") engine().time().setTimeScale(1.0f);
}

void GenericPopup::ShowIcon() {
  CrossPromoIcons::RestoreCrossPromoIcons();
}
