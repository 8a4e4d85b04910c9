#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "sdk/ads/PlaceholderName.h"
#include "sdk/services/KestoAnalyticsEvent.h"

/// The menu screens' guarded calls and small widget helpers: a service that is not running is
/// skipped, a reference the scene left empty (or whose object is going away) is ignored.
namespace menu {

void clickSound();
void logEvent(KestoAnalyticsEvent event);
void logEvent(KestoAnalyticsEvent event, int number);
void showInterstitial(PlaceholderName placement);
void hideTopBar();
/// The top bar's coin video and more-games buttons, which the full-page screens cover.
void setTopBarShortcuts(bool shown);

void setActive(const platform::Ref<platform::GameObject>& object, bool active);
bool isActive(const platform::Ref<platform::GameObject>& object);

template <class T>
void setActive(const platform::Ref<T>& component, bool active) {
  if (T* target = component.get()) target->gameObject().setActive(active);
}

}  // namespace menu
