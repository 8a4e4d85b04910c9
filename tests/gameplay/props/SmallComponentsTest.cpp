/*
 * Checks a set of small scene components, mostly by attaching each to a plain object in a
 * ScreenGame and running engine frames. The SmallComponents fixture creates the objects, hands out
 * shared references and advances game time; a test sets a component's fields, then runs frames,
 * reports a trigger or changes the time scale. Two ways of waiting must be kept apart: runGame
 * counts scaled game time, while game.runFor also gets through a paused game. The text helpers of
 * the two frame rate displays are tested without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "frontend/ScreenGame.h"
#include "gameplay/props/AnimatorIK.h"
#include "gameplay/props/DestroyAfterSomeTime.h"
#include "gameplay/props/DestroyFadeImage.h"
#include "gameplay/props/DestryGameObject.h"
#include "gameplay/props/EdgeClimbTriggerActivate.h"
#include "gameplay/props/EnableDisableAudio.h"
#include "gameplay/props/FPSDisplay.h"
#include "gameplay/props/MouseLock.h"
#include "gameplay/props/OnAnimationOnStart.h"
#include "gameplay/props/Respawn.h"
#include "gameplay/props/Rotate.h"
#include "gameplay/props/fps3.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/kit/KitTrigger.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"
#include "sdk/services/KestoSoundManager.h"

namespace {

class SmallComponents : public ::testing::Test {
 protected:
  platform::GameObject& object(const std::string& name = "Prop") {
    return game.engine.activeScene().createObject(name);
  }
  template <class T>
  platform::Ref<T> ref(T* component) {
    // shared_from_this() need not return a pointer to T itself, so the result is cast back. The
    // cast is sound because the argument already is a T.
    return std::static_pointer_cast<T>(component->shared_from_this());
  }
  /// Runs frames until `seconds` more of game time have passed.
  void runGame(double seconds) {
    // The end is measured in scaled time, so with a time scale of zero the loop would never
    // finish; callers restore the scale first. The 1e-9 keeps a rounding error in the summed frame
    // times from costing an extra frame.
    const double end = game.engine.time().time() + seconds;
    while (game.engine.time().time() + 1e-9 < end) game.engine.runFrame();
  }

  testing_support::ScreenGame game;
};

// One component under test: the name becomes the suffix of the test name, and the function
// attaches the component, which lets classes with differently named delay fields share one test.
struct TimedRemoval {
  const char* name;
  std::function<void(platform::GameObject&)> add;  // with a delay of 1 s
};

class TimedRemovalTest : public SmallComponents, public ::testing::WithParamInterface<TimedRemoval> {};

TEST_P(TimedRemovalTest, RemovesItsObjectAfterTheDelayOfGameTime) {
  // This reference is held across the removal and has to turn false by itself, since nothing here
  // resets it.
  platform::Ref<platform::GameObject> prop = object().shared_from_this();
  GetParam().add(*prop);
  game.engine.runFrame();
  // The delay of 1 s is approached from below: 0.5 s before the pause and 0.4 s after it make 0.9
  // s, so the object is still there; another 0.2 s makes 1.1 s and it is gone. The 3 s spent
  // paused would exceed the delay if they counted.
  runGame(0.5);
  game.engine.time().setTimeScale(0.0f);
  game.runFor(3.0);
  ASSERT_TRUE(prop) << "paused game time holds the removal";
  game.engine.time().setTimeScale(1.0f);
  runGame(0.4);
  EXPECT_TRUE(prop);
  runGame(0.2);
  EXPECT_FALSE(prop);
}

INSTANTIATE_TEST_SUITE_P(
    Props, TimedRemovalTest,
    ::testing::Values(TimedRemoval{"DestroyAfterSomeTime",
                                   [](platform::GameObject& o) {
                                     o.addComponent<DestroyAfterSomeTime>()->TimeToDestroy = 1.0f;
                                   }},
                      TimedRemoval{"DestryGameObject",
                                   [](platform::GameObject& o) {
                                     o.addComponent<DestryGameObject>()->destroyTime = 1.0f;
                                   }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SmallComponents, AFadedImageDeactivatesItsObjectOnce) {
  platform::GameObject& flash = object();
  auto* image = flash.addComponent<platform::Image>();
  auto* fade = flash.addComponent<DestroyFadeImage>();
  // After a frame at alpha 0.2 the flag is up and the object active; after a frame at alpha 0 the
  // object is inactive and the flag down again.
  image->color.a = 0.2f;
  game.engine.runFrame();
  EXPECT_TRUE(fade->flag);
  EXPECT_TRUE(flash.activeSelf());
  image->color.a = 0.0f;
  game.engine.runFrame();
  EXPECT_FALSE(flash.activeSelf());
  EXPECT_FALSE(fade->flag);
}

TEST_F(SmallComponents, RotateTurnsAHundredDegreesASecondAboutY) {
  platform::GameObject& pickup = object();
  // Starting at 30 degrees shows that the turn is added to the existing rotation: 30 + 100 * 1 s =
  // 130.
  pickup.transform().setEulerAngles({0.0f, 30.0f, 0.0f});
  pickup.addComponent<Rotate>();
  game.engine.runFrame();
  runGame(1.0);
  const glm::vec3 forward = pickup.transform().forward();
  // The yaw is measured from +z towards +x. The tolerance of 2 degrees used below covers one frame
  // more or less, which at 60 frames a second is 100 / 60 = 1.7 degrees.
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  EXPECT_NEAR(yaw, 130.0f, 2.0f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
}

TEST_F(SmallComponents, MouseLockLocksTheCursorWhileTheGameRunsAndFreesItWhenItStopsOrGoes) {
  platform::GameObject& hud = object();
  hud.addComponent<MouseLock>();
  const platform::Input& input = game.engine.input();
  game.engine.runFrame();
  game.engine.runFrame();
  EXPECT_TRUE(input.cursorLocked());
  EXPECT_FALSE(input.cursorVisible());
  game.engine.time().setTimeScale(0.0f);  // a panel froze the game
  game.engine.runFrame();
  EXPECT_FALSE(input.cursorLocked());
  EXPECT_TRUE(input.cursorVisible());
  game.engine.time().setTimeScale(1.0f);
  game.engine.runFrame();
  EXPECT_TRUE(input.cursorLocked());
  // No frame runs before the next check, so the cursor has to be freed during the deactivation
  // itself, not in a later update.
  hud.setActive(false);  // the play view went
  EXPECT_FALSE(input.cursorLocked());
}

TEST_F(SmallComponents, OnAnimationOnStartSetsItsBoolParameter) {
  platform::GameObject& soldier = object();
  auto* animator = soldier.addComponent<platform::Animator>();
  soldier.addComponent<OnAnimationOnStart>()->AnimationName = "Armed";
  // Adding the component must not set the parameter yet; that comes with the first frame.
  EXPECT_FALSE(animator->getBool("Armed"));
  game.engine.runFrame();
  EXPECT_TRUE(animator->getBool("Armed"));
}

TEST_F(SmallComponents, EnteringTheEdgeTriggerSwitchesTheClimbTriggerOn) {
  platform::GameObject& edge = object("Edge");
  auto* climb = object("Climb").addComponent<platform::kit::KitTrigger>();
  climb->setEnabled(false);
  edge.addComponent<EdgeClimbTriggerActivate>()->triggerToActivate = ref(climb);
  game.engine.runFrame();
  game.engine.reportTriggerEnter(edge, object("Climber"));
  // Some game time passes before the check, so the switch need not happen inside the report
  // itself.
  runGame(0.1);
  EXPECT_TRUE(climb->enabled());
}

TEST_F(SmallComponents, RespawnPutsWhatEntersBackAtTheNode) {
  platform::GameObject& node = object("Node");
  node.transform().setPosition({3.0f, 1.0f, -2.0f});
  platform::GameObject& pit = object("Pit");
  pit.addComponent<Respawn>()->RespawnNode = node.shared_from_this();
  platform::GameObject& fallen = object("Fallen");
  fallen.transform().setPosition({0.0f, -40.0f, 0.0f});
  game.engine.runFrame();
  game.engine.reportTriggerEnter(pit, fallen);
  runGame(0.1);
  // The comparison is exact: the node's position is taken over as it is, and nothing may move the
  // object in the time that follows.
  EXPECT_EQ(fallen.transform().position(), node.transform().position());
}

// A sound setting of 0 switches the source off only if a manager exists; in the last case the same
// 0 without a manager leaves the source on.
struct AudioCase {
  bool manager;
  int soundSetting;
  bool enabledAfter;
};

class EnableDisableAudioTest : public SmallComponents, public ::testing::WithParamInterface<AudioCase> {};

TEST_P(EnableDisableAudioTest, SwitchesTheSourceOffOnlyWhenTheManagerSaysSoundIsOff) {
  // The setting is written through a static call, so it needs no manager object. Each case writes
  // its own value and does not depend on what another case left behind.
  KestoSoundManager::setSoundValue(GetParam().soundSetting);
  if (GetParam().manager) {
    platform::GameObject& manager = object("Sound");
    manager.addComponent<KestoSoundManager>();
    manager.addComponent<platform::AudioSource>();
    manager.addComponent<platform::AudioSource>();
  }
  platform::GameObject& speaker = object("Speaker");
  // The object stays inactive while it is put together, so that waking happens in setActive(true),
  // with the clip, playOnAwake and EnableDisableAudio all in place.
  speaker.setActive(false);
  auto* source = speaker.addComponent<platform::AudioSource>();
  source->clip = platform::AudioClip::named("ambience");
  source->loop = true;
  source->playOnAwake = true;
  speaker.addComponent<EnableDisableAudio>();
  speaker.setActive(true);
  EXPECT_EQ(source->enabled(), GetParam().enabledAfter);
  EXPECT_EQ(source->isPlaying(), GetParam().enabledAfter) << "a source switched off is silent";
  // An explicit Play() must not bring a switched-off source back to life either.
  source->Play();
  EXPECT_EQ(source->isPlaying(), GetParam().enabledAfter);
}

INSTANTIATE_TEST_SUITE_P(Props, EnableDisableAudioTest,
                         ::testing::Values(AudioCase{true, 0, false}, AudioCase{true, 1, true},
                                           AudioCase{false, 0, true}));

TEST_F(SmallComponents, AnimatorIKPinsHandsToTheGripsWithFullWeights) {
  platform::GameObject& soldier = object("Soldier");
  auto* animator = soldier.addComponent<platform::Animator>();
  auto* ik = soldier.addComponent<AnimatorIK>();
  platform::GameObject& left = object("LeftGrip");
  left.transform().setPosition({-0.2f, 1.3f, 0.5f});
  platform::GameObject& right = object("RightGrip");
  right.transform().setPosition({0.2f, 1.2f, 0.1f});
  // The turn makes the right grip's rotation differ from the default, so the rotation check at the
  // end shows that it is really copied.
  right.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  ik->leftHandPos = left.shared_from_this();
  ik->rightHandPos = right.shared_from_this();
  game.engine.runFrame();
  game.engine.runFrame();
  // The feet get full weights as well, although only the hands are given a grip; positions are
  // therefore compared for the hands alone.
  for (const auto goal : {platform::IkGoal::LeftFoot, platform::IkGoal::RightFoot, platform::IkGoal::LeftHand,
                          platform::IkGoal::RightHand}) {
    EXPECT_EQ(animator->ikTarget(goal).positionWeight, 1.0f);
    EXPECT_EQ(animator->ikTarget(goal).rotationWeight, 1.0f);
  }
  EXPECT_EQ(animator->ikTarget(platform::IkGoal::LeftHand).position, left.transform().position());
  EXPECT_EQ(animator->ikTarget(platform::IkGoal::RightHand).position, right.transform().position());
  EXPECT_EQ(animator->ikTarget(platform::IkGoal::RightHand).rotation, right.transform().rotation());
}

// The smoothed frame time is in seconds: 0.02 reads as 0.02 * 1000 = 20.0 ms and 1 / 0.02 = 50
// fps. A time of zero has to read as 0 fps, so it cannot simply be divided by.
struct ReadOutCase {
  float smoothed;
  const char* text;
};

class FPSDisplayReadOut : public ::testing::TestWithParam<ReadOutCase> {};

TEST_P(FPSDisplayReadOut, MillisecondsToOneDecimalAndWholeFramesPerSecond) {
  EXPECT_EQ(FPSDisplay::readOut(GetParam().smoothed), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Props, FPSDisplayReadOut,
                         ::testing::Values(ReadOutCase{1.0f / 60.0f, "16.7 ms (60 fps)"},
                                           ReadOutCase{0.02f, "20.0 ms (50 fps)"},
                                           ReadOutCase{0.0f, "0.0 ms (0 fps)"}));

TEST_F(SmallComponents, FPSDisplaySmoothsTowardsTheRealFrameTimeInADarkBlueTopStrip) {
  platform::GameObject& display = object();
  auto* label = display.addComponent<platform::Text>();
  auto* fps = display.addComponent<FPSDisplay>();
  game.engine.runFrame();
  game.engine.time().setTimeScale(0.0f);  // unscaled: a paused game still shows its frame rate
  // runGame would never return here because game time stands still. Two seconds of frames give the
  // smoothed value time to settle on 1/60 s.
  game.runFor(2.0);
  EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 1e-4f);
  EXPECT_EQ(label->text, "16.7 ms (60 fps)");
  EXPECT_EQ(label->fontSize, 43);
  EXPECT_EQ(label->rect, (platform::Rect{0.0f, 0.0f, 1920.0f, 21.6f}));
  EXPECT_EQ(label->color, (platform::Color{0.0f, 0.0f, 0.5f, 1.0f}));
}

TEST(Fps3Sample, RoundsHalvesToEven) {
  EXPECT_EQ(fps3::sample(1.0 / 60.0), "FPS :60");
  EXPECT_EQ(fps3::sample(2.0), "FPS :0");        // 0.5
  EXPECT_EQ(fps3::sample(2.0 / 3.0), "FPS :2");  // 1.5
  EXPECT_EQ(fps3::sample(0.4), "FPS :2");        // 2.5
}

TEST_F(SmallComponents, Fps3SamplesWhileTheGameRunsAndShowsPauseOtherwise) {
  platform::GameObject& counter = object();
  auto* label = counter.addComponent<platform::Text>();
  auto* fps = counter.addComponent<fps3>();
  game.engine.runFrame();
  EXPECT_EQ(fps->drawingDepth(), 2);
  runGame(0.2);
  EXPECT_EQ(fps->label, "FPS :60");
  EXPECT_EQ(label->text, "FPS :60");
  EXPECT_EQ(label->rect, (platform::Rect{5, 40, 100, 25}));
  // Half speed is enough for the label to read Pause; the time scale does not have to be zero.
  game.engine.time().setTimeScale(0.5f);
  game.runFor(2.0);
  EXPECT_EQ(fps->label, "Pause");
  game.engine.time().setTimeScale(1.0f);
  runGame(1.5);
  EXPECT_EQ(fps->label, "FPS :60");
}

}  // namespace
