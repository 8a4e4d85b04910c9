/*
 * Lets game code call the sound, analytics and ads services, and touch widgets, without checking
 * first whether they exist. Each service function asks for the instance at the moment of the call
 * and keeps no pointer, so nothing is queued: a sound or event requested while its manager is
 * absent is dropped, not replayed later.
 */
#include "sdk/Guarded.h"

#include "sdk/ads/KestoAdsManager.h"
#include "sdk/services/KestoAnalyticsManager.h"
#include "sdk/services/KestoSoundManager.h"

namespace guarded {

void clickSound() {
  if (KestoSoundManager* sound = KestoSoundManager::Instance()) sound->PlayBtnClickSound();
}

void playSound(const std::string& name) {
  if (KestoSoundManager* sound = KestoSoundManager::Instance()) sound->PlaySound(name);
}

void playMusic(const std::string& name) {
  if (KestoSoundManager* sound = KestoSoundManager::Instance()) sound->PlayBGMusic(name);
}

// Looks the manager up once because it is used twice. The volume is set after PlayBGMusic, so it
// is the value in place when the call returns; without a music source the track request still goes
// out and the volume is ignored.
void playMusic(const std::string& name, float volume) {
  KestoSoundManager* sound = KestoSoundManager::Instance();
  if (!sound) return;
  sound->PlayBGMusic(name);
  if (platform::AudioSource* music = sound->_audioSourceMusic.get()) music->volume = volume;
}

void stopMusic() {
  if (KestoSoundManager* sound = KestoSoundManager::Instance()) sound->StopBgMusic();
}

bool soundManagerRunning() {
  return KestoSoundManager::Instance() != nullptr;
}

void logEvent(KestoAnalyticsEvent event) {
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance()) analytics->LogEvent(event);
}

void logEvent(KestoAnalyticsEvent event, int number) {
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance())
    analytics->LogEvent(event, number);
}

void logEvent(const std::string& name) {
  if (KestoAnalyticsManager* analytics = KestoAnalyticsManager::Instance()) analytics->LogEvent(name);
}

void showInterstitial(PlaceholderName placement) {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->ShowInterstitial(placement);
}

void showBanner() {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->showBanner();
}

void hideBanner() {
  if (KestoAdsManager* ads = KestoAdsManager::Instance()) ads->hideBanner();
}

void setText(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (platform::Text* target = label.get()) target->text = text;
}

void setActive(const platform::Ref<platform::GameObject>& object, bool active) {
  // Uses live() where setText uses get(), which is what leaves out objects already marked for
  // destruction.
  if (platform::GameObject* target = object.live()) target->setActive(active);
}

// False also for an empty reference or an object going away, so false does not prove that a hidden
// object exists.
bool isActive(const platform::Ref<platform::GameObject>& object) {
  platform::GameObject* target = object.live();
  return target && target->activeInHierarchy();
}

}  // namespace guarded
