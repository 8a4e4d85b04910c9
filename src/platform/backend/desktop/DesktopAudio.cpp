/*
 * Plays synthesised clips through SDL_mixer, with channel 0 for music and the others for effects.
 * played() and effect() start sounds, and chunk() renders a clip on first use and keeps it for
 * later plays. update() carries in the switches, volumes and pause state, and stops music that no
 * source is playing any more. When the device cannot be opened, the constructor logs a warning and
 * leaves before setting open_, which the playing methods check first.
 */
#include "platform/backend/desktop/DesktopAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/desktop/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/log/DebugLog.h"

namespace platform::desktop {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

}  // namespace

DesktopAudio::DesktopAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(ClipSynth::kSampleRate, AUDIO_S16SYS, 1, 1024) != 0) {
    DebugLog::write(LogLevel::Warning,
                    std::string("no sound: the audio device cannot be opened (") + SDL_GetError() + ")");
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  // Keeps the search for a free channel in effect() away from channel 0, so an effect cannot take
  // the music's place.
  Mix_ReserveChannels(1);  // the music's
}

DesktopAudio::~DesktopAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* DesktopAudio::chunk(const std::string& name, bool music) {
  // The prefix keeps music and effect apart when they share a name, since render() makes different
  // samples for each.
  auto& clip = clips_[(music ? "music:" : "sound:") + name];
  if (!clip) {
    clip = std::make_unique<Clip>();
    clip->samples = ClipSynth::render(name, music);
    // The mixer does not copy the samples: the chunk points into the clip's vector, which must
    // stay alive and unresized as long as the chunk is used.
    clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                    static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t)));
  }
  return clip->chunk;
}

void DesktopAudio::played(const std::string& kind, const std::string& clipName) {
  if (!open_) return;
  const bool music = kind == "music";
  if (music ? !musicOn_ : !soundOn_) return;
  Mix_Chunk* sound = chunk(clipName, music);
  if (!sound) return;
  if (music)
    Mix_PlayChannel(kMusicChannel, sound, -1);
  else
    effect(clipName, 1);
}

void DesktopAudio::effect(const std::string& clipName, float gain) {
  if (!open_ || !soundOn_) return;
  Mix_Chunk* sound = chunk(clipName, false);
  if (!sound) return;
  // With all effect channels busy this returns -1 and the effect is dropped. A channel keeps the
  // volume of its last use, so it is set anew for each play.
  const int channel = Mix_PlayChannel(-1, sound, 0);
  if (channel >= 0)
    Mix_Volume(channel, static_cast<int>(std::clamp(gain * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void DesktopAudio::update(Engine& engine, bool soundOn, bool musicOn, float master, float music) {
  if (!open_) return;
  soundOn_ = soundOn;
  musicOn_ = musicOn;
  master_ = muted_ ? 0.0f : std::clamp(master, 0.0f, 1.0f);
  // Both factors lie between 0 and 1: a master of 0.5 and music at 0.5 give a quarter of
  // MIX_MAX_VOLUME.
  Mix_Volume(kMusicChannel, static_cast<int>(master_ * std::clamp(music, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (!soundOn_)
    for (int channel = kMusicChannel + 1; channel < kChannels; ++channel) Mix_HaltChannel(channel);
  bool musicPlaying = false;
  // Sources report only their starts to this class, so the end of music is found by asking them at
  // each update.
  for (const AudioSource* source : engine.findAll<AudioSource>())
    if (source->music && source->isActiveAndEnabled() && source->isPlaying()) musicPlaying = true;
  if ((!musicPlaying || !musicOn_) && Mix_Playing(kMusicChannel)) Mix_HaltChannel(kMusicChannel);
  // Acts only when the pause state changes, not at every update.
  if (engine.audio().paused() != paused_) {
    paused_ = engine.audio().paused();
    if (paused_)
      Mix_Pause(-1);
    else
      Mix_Resume(-1);
  }
}

// Effects already sounding are silenced too; the next update restores the music's volume, and each
// new effect takes the master volume again when it starts.
void DesktopAudio::mute(bool muted) {
  if (muted == muted_) return;
  muted_ = muted;
  if (open_ && muted_) Mix_Volume(-1, 0);
}

}  // namespace platform::desktop
