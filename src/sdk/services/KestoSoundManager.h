#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClipCodec.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Plays interface sounds, effects and the background music by clip name, and keeps the sound and
/// music switches in the preference store. Its object carries two audio sources: the first plays
/// effects, the second the music.
class KestoSoundManager : public platform::Component {
  SF_COMPONENT(KestoSoundManager)

 public:
  static constexpr const char* KEY_isSoundON = "isSoundON";
  static constexpr const char* KEY_isMusicON = "isMusicON";

  platform::AudioClipRef _Clip_Btnclick;
  /// Every named effect and music clip; the first clip of a name wins.
  std::vector<platform::AudioClipRef> audioClips;
  platform::Ref<platform::AudioSource> _audioSourceSFX;
  /// Screens also stop it and set its volume directly.
  platform::Ref<platform::AudioSource> _audioSourceMusic;

  static void reflect(platform::TypeBuilder<KestoSoundManager>& type);

  /// The manager once its object has been created; null before (no search).
  static KestoSoundManager* Instance();

  void PlayBtnClickSound();
  /// Cuts off the effect playing; an unknown name leaves the effects source without a clip.
  void PlaySound(const std::string& fileName);
  /// Plays the music from its start; an unknown name keeps (and restarts) the current music.
  void PlayBGMusic(const std::string& fileName);
  void StopBgMusic();

  // Only the value 1 means on; an absent setting is on. These need no manager object.
  static bool isSoundON();
  static bool isMusicON();
  static void setSoundValue(int value);
  static void setMusicValue(int value);

  void awake() override;
  void start() override;

 private:
  platform::AudioClipRef clipNamed(const std::string& name) const;
  /// Sets the effect clip and plays it when sound is on.
  void playEffect(platform::AudioClipRef clip);
  void log(std::string_view message) const;

  static platform::Ref<KestoSoundManager> _instance;
};
