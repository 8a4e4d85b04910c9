/*
 * Keeps only a flag and a start time for playback: how far the clip has got is worked out from the
 * engine's unscaled clock, while AudioSystem::played passes the start on to the output.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

namespace platform {

void AudioSource::reflect(TypeBuilder<AudioSource>& type) {
  type.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("music", &AudioSource::music)
      .operation("Play", &AudioSource::Play)
      .operation("Stop", &AudioSource::Stop)
      .operation("isPlaying", &AudioSource::isPlaying);
}

void AudioSource::awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  playing_ = true;
  startedAt_ = engine().time().unscaledTime();
  engine().audio().played(*clip, music);
}

void AudioSource::Stop() {
  playing_ = false;
}

void AudioSource::onDisable() {
  Stop();
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  // A clip that does not loop ends by time alone: playing_ stays set past its length, and only
  // this comparison turns the answer to false.
  return loop || playbackTime() < clip->length;
}

double AudioSource::playbackTime() const {
  if (!playing_) return 0;
  return engine().time().unscaledTime() - startedAt_;
}

}  // namespace platform
