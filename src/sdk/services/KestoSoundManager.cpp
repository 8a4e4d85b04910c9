/*
 * Plays clips through two audio sources that start() takes from the component's own object, and
 * reads the sound and music switches from the preference store. Playing goes through the same
 * steps for effects and music: find the clip by name, set it on the source, then start the source
 * if its switch is on. The sources are found in start(), so a play call that comes earlier does
 * nothing, although awake() has already recorded the instance.
 */
#include "sdk/services/KestoSoundManager.h"

#include "platform/core/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "sdk/SdkInstance.h"
#include "sdk/services/KestoLogsManager.h"

namespace {

constexpr int kOn = 1;

bool switchOn(const char* key) {
  return platform::PreferenceStore::current().GetInt(key, kOn) == kOn;
}

}  // namespace

platform::Ref<KestoSoundManager> KestoSoundManager::_instance;

void KestoSoundManager::reflect(platform::TypeBuilder<KestoSoundManager>& type) {
  type.field("_Clip_Btnclick", &KestoSoundManager::_Clip_Btnclick)
      .field("audioClips", &KestoSoundManager::audioClips)
      .operation("PlayBtnClickSound", &KestoSoundManager::PlayBtnClickSound)
      .operation("PlaySound", &KestoSoundManager::PlaySound)
      .operation("PlayBGMusic", &KestoSoundManager::PlayBGMusic)
      .operation("StopBgMusic", &KestoSoundManager::StopBgMusic)
      .operation("isSoundON", &KestoSoundManager::isSoundON)
      .operation("isMusicON", &KestoSoundManager::isMusicON)
      .operation("setSoundValue", &KestoSoundManager::setSoundValue)
      .operation("setMusicValue", &KestoSoundManager::setMusicValue);
}

KestoSoundManager* KestoSoundManager::Instance() {
  return _instance.get();
}

void KestoSoundManager::awake() {
  recordInstance(_instance, *this);
  keepAcrossScenes(gameObject());
}

void KestoSoundManager::start() {
  const std::vector<platform::AudioSource*> sources = gameObject().getComponents<platform::AudioSource>();
  // With fewer than two sources neither reference is set, even if one source exists, so effects
  // and music both stay silent. Sources beyond the second are ignored.
  if (sources.size() < 2) {
    KestoLogsManager::Error(typeName(), "Needs two AudioSources on its object: effects first, then music");
    return;
  }
  _audioSourceSFX = std::static_pointer_cast<platform::AudioSource>(sources[0]->shared_from_this());
  _audioSourceMusic = std::static_pointer_cast<platform::AudioSource>(sources[1]->shared_from_this());
  _audioSourceMusic->music = true;
}

void KestoSoundManager::PlayBtnClickSound() {
  playEffect(_Clip_Btnclick);
}

void KestoSoundManager::PlaySound(const std::string& fileName) {
  playEffect(clipNamed(fileName));
}

void KestoSoundManager::playEffect(platform::AudioClipRef clip) {
  platform::AudioSource* source = _audioSourceSFX.get();
  if (!source) return;
  source->clip = std::move(clip);
  if (!source->clip) {
    log("SFX not found or name mismatch, Add in Array of SoundManager");
    return;
  }
  // The switch is tested last, so a missing clip is logged even while sound is off.
  if (isSoundON()) source->Play();
}

void KestoSoundManager::PlayBGMusic(const std::string& fileName) {
  platform::AudioSource* source = _audioSourceMusic.get();
  if (!source) return;
  // Not cleared first: an unknown name keeps the current music.
  if (platform::AudioClipRef clip = clipNamed(fileName)) source->clip = std::move(clip);
  // Empty only when the name is unknown and no earlier call or scene setting gave the source a
  // clip.
  if (!source->clip) {
    log("Music File not found or name mismatch, Add in Array of SoundManager");
    return;
  }
  // With music off the clip is still set, so the next call can fall back on it.
  if (isMusicON()) source->Play();
}

void KestoSoundManager::StopBgMusic() {
  if (platform::AudioSource* source = _audioSourceMusic.get()) source->Stop();
}

platform::AudioClipRef KestoSoundManager::clipNamed(const std::string& name) const {
  // Empty slots in the list are skipped.
  for (const platform::AudioClipRef& clip : audioClips)
    if (clip && clip->name == name) return clip;
  return nullptr;
}

bool KestoSoundManager::isSoundON() {
  return switchOn(KEY_isSoundON);
}

bool KestoSoundManager::isMusicON() {
  return switchOn(KEY_isMusicON);
}

// Only stores the value: an effect already playing goes on, and the switch takes effect at the
// next play call.
void KestoSoundManager::setSoundValue(int value) {
  platform::PreferenceStore::current().SetInt(KEY_isSoundON, value);
}

void KestoSoundManager::setMusicValue(int value) {
  platform::PreferenceStore::current().SetInt(KEY_isMusicON, value);
}

void KestoSoundManager::log(std::string_view message) const {
  KestoLogsManager::Info(typeName(), message);
}
