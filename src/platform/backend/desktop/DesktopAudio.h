#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {
class Engine;
}

namespace platform::desktop {

/// Sound out of the speakers through SDL2_mixer: effects on free channels, music looping on a
/// channel of its own. Clips are made by ClipSynth on first use. Without an audio device it logs one
/// warning and stays silent: the game plays on.
class DesktopAudio {
 public:
  DesktopAudio();
  ~DesktopAudio();
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;

  bool open() const { return open_; }
  /// What the engine's audio system reports: kind "sound" or "music", and the clip's name.
  void played(const std::string& kind, const std::string& clipName);
  /// A sound of the window's own (a shot, a hit, a footfall), never the game's: `gain` 0 to 1 on top of
  /// the master volume; nothing while sound is switched off.
  void effect(const std::string& clipName, float gain);
  /// Once a frame: stops the music when no music source plays any more or music is switched off,
  /// follows the engine's global audio pause, and sets the master volume (on every sound) and the
  /// music volume (on music, with the master) from 0 to 1.
  void update(Engine& engine, bool soundOn, bool musicOn, float master = 1, float music = 1);
  /// Silences every channel until unmuted (the window in the background), whatever the volumes say.
  void mute(bool muted);

 private:
  Mix_Chunk* chunk(const std::string& name, bool music);

  struct Clip {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  bool open_ = false;
  bool soundOn_ = true;
  bool musicOn_ = true;
  bool paused_ = false;
  bool muted_ = false;
  float master_ = 1;
  std::map<std::string, std::unique_ptr<Clip>> clips_;
};

}  // namespace platform::desktop
