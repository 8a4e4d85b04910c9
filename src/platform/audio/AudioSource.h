#pragma once

#include "platform/audio/AudioClipCodec.h"
#include "platform/core/Component.h"

namespace platform {

/// Plays one clip at a time. `music` marks a source that plays background music.
class AudioSource : public Component {
  SF_COMPONENT(AudioSource)

 public:
  AudioClipRef clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool music = false;

  static void reflect(TypeBuilder<AudioSource>& type);

  /// Starts the clip from its beginning (cutting off what was playing); nothing without a clip or
  /// while the source is disabled or inactive.
  void Play();
  void Stop();
  bool isPlaying() const;
  /// Seconds into the clip.
  double playbackTime() const;

  void awake() override;
  /// A source switched off falls silent.
  void onDisable() override;

 private:
  bool playing_ = false;
  double startedAt_ = 0;
};

}  // namespace platform
