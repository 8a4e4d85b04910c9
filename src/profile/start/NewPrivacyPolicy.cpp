/*
 * Shows the privacy notice until the profile's kOnlyOnce flag is 1, and hides it from either
 * button's operation. The flag is written by start, not by the buttons, so showing the notice once
 * is enough to count.
 */
#include "profile/start/NewPrivacyPolicy.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "profile/ProfileKeys.h"

void NewPrivacyPolicy::reflect(platform::TypeBuilder<NewPrivacyPolicy>& type) {
  type.field("privacyLink", &NewPrivacyPolicy::privacyLink)
      .operation("OpenPrivacyLink", &NewPrivacyPolicy::OpenPrivacyLink)
      .operation("Accept", &NewPrivacyPolicy::Accept);
}

void NewPrivacyPolicy::start() {
  platform::PreferenceStore& store = platform::PreferenceStore::current();
  // The flag is read before it is set; the other order would hide the notice on the very first
  // start.
  if (store.GetInt(ProfileKeys::kOnlyOnce) == 1) gameObject().setActive(false);
  store.SetInt(ProfileKeys::kOnlyOnce, 1);
}

void NewPrivacyPolicy::OpenPrivacyLink() {
  if (privacyLink.empty())
    platform::DebugLog::error("NewPrivacyPolicy: privacyLink is not set");
  else
    engine().application().openUrl(privacyLink);
  // Hides the notice even when there was no link to open.
  gameObject().setActive(false);
}

void NewPrivacyPolicy::Accept() {
  gameObject().setActive(false);
}
