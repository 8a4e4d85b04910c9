#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "sdk/ads/PlaceholderName.h"
#include "sdk/services/KestoAnalyticsEvent.h"

/// The game's guarded calls, for every screen and level component: a service whose object is not
/// running (no SDK in this run, or not made yet) stands as a null service, so the call does nothing;
/// a widget reference the scene left empty is ignored.
namespace guarded {

void clickSound();
void playSound(const std::string& name);
void playMusic(const std::string& name);
/// Also sets the music source's volume.
void playMusic(const std::string& name, float volume);
void stopMusic();
/// False while no sound manager runs: its switches then govern nothing.
bool soundManagerRunning();

void logEvent(KestoAnalyticsEvent event);
void logEvent(KestoAnalyticsEvent event, int number);
/// An event named by the game rather than the SDK's vocabulary.
void logEvent(const std::string& name);
void showInterstitial(PlaceholderName placement);
void showBanner();
void hideBanner();

void setText(const platform::Ref<platform::Text>& label, const std::string& text);
/// An object going away (marked for destruction) is left as it is.
void setActive(const platform::Ref<platform::GameObject>& object, bool active);
bool isActive(const platform::Ref<platform::GameObject>& object);

template <class T>
void setActive(const platform::Ref<T>& component, bool active) {
  if (T* target = component.get()) target->gameObject().setActive(active);
}

}  // namespace guarded
