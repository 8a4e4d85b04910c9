/*
 * Checks how KestoSoundManager picks clips by name, which of its two audio sources plays them, and
 * how the stored sound and music switches hold playback back. The fixture builds one object with
 * the manager, two sources and a small clip list, then runs a frame so the manager can take its
 * sources. Tests then call the play methods and read the source's clip and the engine's trace.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "sdk/SdkWorld.h"
#include "sdk/services/KestoSoundManager.h"
#include "support/TraceLines.h"

namespace {

using platform::AudioClip;
using testing_support::SdkWorld;
using testing_support::traceLines;

class KestoSoundManagerTest : public ::testing::Test {
 protected:
  KestoSoundManagerTest() {
    platform::GameObject& object = world.engine().activeScene().createObject("Sound");
    sound = object.addComponent<KestoSoundManager>();
    object.addComponent<platform::AudioSource>();
    object.addComponent<platform::AudioSource>();
    sound->_Clip_Btnclick = AudioClip::named("click");
    // The null entry sits before the "pickup_health" clips, so finding them means passing over it.
    // Two clips share that name and differ in length, which lets a test tell which one was chosen.
    sound->audioClips = {AudioClip::named("Music_MainMenu"), AudioClip::named("GamePlayBG"), nullptr,
                         AudioClip::named("pickup_health"),
                         std::make_shared<AudioClip>(AudioClip{"pickup_health", 9.0})};
    // Both managers are needed for the log checks; without either, nothing is written.
    world.add<KestoLogsManager>("Logs");
    world.add<KestoAdsManager>("Ads");
    world.frames(1);
  }
  // Lists all effect lines before all music lines, so the order between an effect and a piece of
  // music is not kept.
  std::vector<std::string> plays() {
    auto lines = traceLines(world.engine().trace(), "sound");
    for (auto& line : traceLines(world.engine().trace(), "music")) lines.push_back(line);
    return lines;
  }

  SdkWorld world;
  KestoSoundManager* sound = nullptr;
};

TEST_F(KestoSoundManagerTest, TakesEffectsAndMusicSourcesInComponentOrder) {
  EXPECT_EQ(KestoSoundManager::Instance(), sound);
  const auto sources = sound->gameObject().getComponents<platform::AudioSource>();
  EXPECT_EQ(sound->_audioSourceSFX.get(), sources[0]);
  EXPECT_EQ(sound->_audioSourceMusic.get(), sources[1]);
  EXPECT_TRUE(sources[1]->music);
  EXPECT_FALSE(sources[0]->music);
}

TEST_F(KestoSoundManagerTest, OnlyTheValueOneSwitchesSoundOn) {
  const std::vector<std::pair<std::optional<int>, bool>> cases = {
      {std::nullopt, true}, {1, true}, {0, false}, {2, false}};
  for (const auto& [stored, on] : cases) {
    // Each case starts without a stored value, so the nullopt case really tests the default, which
    // is on.
    world.store().DeleteKey(KestoSoundManager::KEY_isSoundON);
    if (stored) KestoSoundManager::setSoundValue(*stored);
    EXPECT_EQ(KestoSoundManager::isSoundON(), on) << stored.value_or(-1);
  }
  KestoSoundManager::setMusicValue(0);
  EXPECT_EQ(world.store().GetInt("isMusicON", 1), 0);
  EXPECT_FALSE(KestoSoundManager::isMusicON());
}

TEST_F(KestoSoundManagerTest, EffectsPlayByNameFirstMatchFirst) {
  sound->PlayBtnClickSound();
  sound->PlaySound("pickup_health");
  EXPECT_EQ(plays(), (std::vector<std::string>{"sound: click", "sound: pickup_health"}));
  EXPECT_EQ(sound->_audioSourceSFX->clip->length, 1.0) << "the first of two clips with that name";
}

TEST_F(KestoSoundManagerTest, AnUnknownEffectLeavesTheSourceEmptyAndIsLogged) {
  sound->PlaySound("pickup_health");
  // Names are compared with case. The failed lookup also clears the clip left by the first call,
  // and the single trace line belongs to that first call.
  sound->PlaySound("Pickup_Health");
  EXPECT_FALSE(sound->_audioSourceSFX->clip);
  EXPECT_TRUE(world.logged("SFX not found or name mismatch, Add in Array of SoundManager"));
  EXPECT_EQ(plays().size(), 1u);
}

TEST_F(KestoSoundManagerTest, WithSoundOffTheClipIsSetButNothingPlays) {
  KestoSoundManager::setSoundValue(0);
  sound->PlaySound("pickup_health");
  EXPECT_EQ(sound->_audioSourceSFX->clip->name, "pickup_health");
  EXPECT_TRUE(plays().empty());
}

TEST_F(KestoSoundManagerTest, AnUnknownMusicNameRestartsTheCurrentMusic) {
  sound->PlayBGMusic("GamePlayBG");
  world.runRealSeconds(0.5);
  sound->PlayBGMusic("NoSuchMusic");
  EXPECT_EQ(sound->_audioSourceMusic->clip->name, "GamePlayBG");
  // After half a second of playing, a position under 0.02 s can only come from a restart; the
  // second trace line confirms it.
  EXPECT_LT(sound->_audioSourceMusic->playbackTime(), 0.02);
  EXPECT_EQ(plays(), (std::vector<std::string>{"music: GamePlayBG", "music: GamePlayBG"}));
}

TEST_F(KestoSoundManagerTest, MusicNeedsAClipAndTheMusicSwitch) {
  // No music has been set yet, so unlike after an earlier PlayBGMusic there is nothing to restart.
  sound->PlayBGMusic("NoSuchMusic");
  EXPECT_TRUE(world.logged("Music File not found or name mismatch, Add in Array of SoundManager"));
  KestoSoundManager::setMusicValue(0);
  sound->PlayBGMusic("Music_MainMenu");
  EXPECT_EQ(sound->_audioSourceMusic->clip->name, "Music_MainMenu");
  EXPECT_TRUE(plays().empty());
  sound->StopBgMusic();
  EXPECT_FALSE(sound->_audioSourceMusic->isPlaying());
}

TEST(KestoSoundManagerWithoutSourcesTest, ReportsTheMissingSourcesAndPlaysNothing) {
  SdkWorld world;
  world.addAds();
  KestoSoundManager& sound = world.add<KestoSoundManager>("Sound");
  // One source is still one short of two, and the manager then takes neither, not even for
  // effects.
  sound.gameObject().addComponent<platform::AudioSource>();
  world.frames(1);
  sound.PlaySound("anything");
  sound.PlayBGMusic("anything");
  EXPECT_TRUE(world.logged("Needs two AudioSources on its object"));
  EXPECT_FALSE(sound._audioSourceSFX);
}

}  // namespace
