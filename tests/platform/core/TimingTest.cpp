/*
 * Drives an engine frame by frame and checks its timing: routines that wait in game time or real
 * time, delayed calls by operation name, fixed steps, and the repeatability of seeded random
 * numbers. Most tests share a fixture that brings the clock to 0, then advance frames and compare
 * counters, lists or the journal that Probe writes. Probe::journal is shared by the whole class
 * and points at a vector local to the test, so a test that sets it puts it back to null before the
 * vector goes away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Time.h"
#include "support/Probe.h"

namespace platform {
namespace {

using testing_support::Probe;

class TimingTest : public ::testing::Test {
 protected:
  // The frame run here lets a test start its waits with the clock at 0, so a delay of 1.0 falls
  // due when the time reads 1.0.
  Probe& makeProbe() {
    Probe& probe = *engine.activeScene().createObject("p").addComponent<Probe>();
    engine.runFrame();  // time 0
    return probe;
  }
  // Steps on unscaled time, so the loop still ends when the time scale is 0 and game time stands
  // still. The 1e-9 absorbs the rounding of many added frame times; without it a sum just under
  // the target would cost one frame more.
  void runUntil(double realSeconds) {
    while (engine.time().unscaledTime() + 1e-9 < realSeconds) engine.runFrame();
  }

  Engine engine;
};

TEST_F(TimingTest, GameTimeWaitsStopAtTimeScaleZeroAndRealTimeWaitsDoNot) {
  Probe& probe = makeProbe();
  std::vector<std::string> finished;
  // A coroutine lambda reads its captures through the closure object, so the closure has to be a
  // named local that lives through the frames below. The name is a by-value parameter and is kept
  // in the coroutine itself.
  auto waiter = [&finished](bool real, std::string name) -> Routine {
    if (real)
      co_await WaitRealSeconds(1.0);
    else
      co_await WaitSeconds(1.0);
    finished.push_back(std::move(name));
  };
  probe.startRoutine(waiter(false, "game"));
  probe.startRoutine(waiter(true, "real"));
  probe.invoke("Bump", 1.0);
  // Game time stops at 0, so the game wait and the delayed call still have their whole second to
  // go when the scale returns to 1 at real time 3. They fall due by real time 4.
  engine.time().setTimeScale(0.0f);
  runUntil(3.0);
  EXPECT_EQ(finished, std::vector<std::string>{"real"});
  EXPECT_EQ(probe.counter, 0) << "delayed calls follow game time";
  engine.time().setTimeScale(1.0f);
  runUntil(4.0);
  EXPECT_EQ(finished, (std::vector<std::string>{"real", "game"}));
  EXPECT_EQ(probe.counter, 1);
}

TEST_F(TimingTest, ATimeScaleThatIsNotANumberIsRefusedAndGameTimeStaysFinite) {
  engine.time().setTimeScale(0.5f);
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // NaN and infinity leave the last accepted scale, 0.5, in place, while the finite -2 further
    // down is taken and clamped to 0.
    engine.time().setTimeScale(bad);
    EXPECT_EQ(engine.time().timeScale(), 0.5f);
  }
  engine.time().setTimeScale(-2.0f);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  runUntil(1.0);
  EXPECT_TRUE(std::isfinite(engine.time().time()));
}

TEST_F(TimingTest, DelayedCallRunsInTheFrameItFallsDueAndCanBeCanceledByName) {
  Probe& probe = makeProbe();
  probe.invoke("Bump", 0.5);
  // Calls of the same name are kept apart, so two due at 0.5 raise the counter by 2. The third,
  // due at 2.0, is there for cancelInvoke to remove.
  probe.invoke("Bump", 0.5);
  probe.invoke("Bump", 2.0);
  EXPECT_TRUE(probe.isInvoking("Bump"));
  while (engine.time().time() + 1e-9 < 0.5 - 1.0 / 60) engine.runFrame();
  // The loop stops at 29/60 s, one frame short of 0.5, so the next frame is the one at 30/60.
  EXPECT_EQ(probe.counter, 0);
  engine.runFrame();  // exactly 0.5 s
  EXPECT_EQ(probe.counter, 2);
  probe.cancelInvoke("Bump");
  EXPECT_FALSE(probe.isInvoking("Bump"));
  runUntil(3.0);
  EXPECT_EQ(probe.counter, 2);
}

TEST_F(TimingTest, DelayedCallOfAnUnknownOperationIsLoggedNotFatal) {
  Probe& probe = makeProbe();
  // The sink is in place before invoke, so the message is caught whether it is written at the call
  // or in the frame.
  CapturingLogSink log;
  probe.invoke("NoSuchThing", 0.0);
  engine.runFrame();
  EXPECT_TRUE(log.contains("has no operation 'NoSuchThing'"));
}

TEST_F(TimingTest, SeveralRoutinesRunAtOnceAndOneCanBeStopped) {
  Probe& probe = makeProbe();
  std::vector<int> ticks(3, 0);
  auto ticker = [&ticks](int which) -> Routine {
    while (true) {
      co_await WaitSeconds(0.1);
      ++ticks[static_cast<std::size_t>(which)];
    }
  };
  probe.startRoutine(ticker(0));
  const RoutineId middle = probe.startRoutine(ticker(1));
  probe.startRoutine(ticker(2));
  // A wait of 0.1 s is six frames of 1/60 s, so the ticks land on 0.1, 0.2 and so on: ten by 1.0,
  // and five for the routine stopped at 0.5.
  runUntil(0.5);
  probe.stopRoutine(middle);
  runUntil(1.0);
  EXPECT_EQ(ticks[0], 10);
  EXPECT_EQ(ticks[1], 5);
  EXPECT_EQ(ticks[2], 10);
}

TEST_F(TimingTest, RoutineThatStopsItsOwnComponentEndsSafely) {
  Probe& probe = makeProbe();
  int afterWait = 0;
  auto selfStopping = [&]() -> Routine {
    co_await NextFrame();
    probe.setEnabled(false);  // stops this very routine while it runs
    // Disabling the component does not cut the body short: it runs on to this wait and is not
    // resumed from it, so afterWait stays 0.
    co_await NextFrame();
    ++afterWait;
  };
  probe.startRoutine(selfStopping());
  for (int i = 0; i < 5; ++i) engine.runFrame();
  EXPECT_EQ(afterWait, 0);
}

TEST_F(TimingTest, RoutineOfKeepsALambdasCapturesAndArgumentsAliveAcrossWaits) {
  Probe& probe = makeProbe();
  std::vector<std::string> seen;
  // Temporaries: the lambda and the argument are gone once startRoutine returns.
  probe.startRoutine(routineOf(
      [&seen, word = std::string(64, 'w')](std::string suffix) -> Routine {
        co_await NextFrame();
        // Both strings are 64 characters long, more than the common libraries store inside a
        // std::string, so their text is on the heap and would be freed with its owner if the
        // closure or the argument died early.
        seen.push_back(word + suffix);
        co_await WaitSeconds(0.1);
        seen.push_back(suffix);
      },
      std::string(64, 's')));
  runUntil(0.5);
  EXPECT_EQ(seen,
            (std::vector<std::string>{std::string(64, 'w') + std::string(64, 's'), std::string(64, 's')}));
}

TEST_F(TimingTest, FixedStepsFollowGameTime) {
  makeProbe();
  std::vector<std::string> journal;
  Probe::journal = &journal;
  runUntil(1.0);
  const auto steps = std::count(journal.begin(), journal.end(), "probe:fixedUpdate");
  // Fifty steps in a second of game time make a step of 0.02 s. A frame of 1/60 s is shorter than
  // that, so some frames run no step.
  EXPECT_EQ(steps, 50);
  journal.clear();
  engine.time().setTimeScale(0.0f);
  runUntil(2.0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "probe:fixedUpdate"), 0);
  Probe::journal = nullptr;
}

/// Asks for a delayed call as it goes.
class LastWish : public Component {
  SF_COMPONENT(LastWish)

 public:
  static void reflect(TypeBuilder<LastWish>& type) { type.operation("Wish", &LastWish::Wish); }
  void Wish() {}
  void onDestroy() override { invoke("Wish", 0.0); }
};

TEST_F(TimingTest, ADestroyedComponentCannotQueueDelayedCalls) {
  auto* wishing = engine.activeScene().createObject("w").addComponent<LastWish>();
  engine.runFrame();
  engine.destroy(wishing->gameObject());
  engine.runFrame();
  // onDestroy asks for a call that would be due at once; a count of 0 shows that none is left
  // behind for a component that is gone.
  EXPECT_EQ(engine.pendingDelayedCalls(), 0u);
}

/// Asks for its own call again each time it is called, as a ticking loop does.
class SelfRearming : public Component {
  SF_COMPONENT(SelfRearming)

 public:
  int calls = 0;
  static void reflect(TypeBuilder<SelfRearming>& type) { type.operation("Tick", &SelfRearming::Tick); }
  void Tick() {
    ++calls;
    // If the running pass took this call up as well, Tick would keep feeding it and the pass would
    // not end.
    invoke("Tick", 0.0);
    invoke("Tick", -1.0);  // even one due in the past waits for the next pass
  }
};

TEST_F(TimingTest, ADelayedCallPostedDuringThePassWaitsForTheNextFrame) {
  auto* ticking = engine.activeScene().createObject("t").addComponent<SelfRearming>();
  ticking->invoke("Tick", 0.0);
  // This frame runs the one call posted by the test, which queues two. The next frame runs those
  // two, bringing calls to 3, and leaves the four they queue waiting.
  engine.runFrame();
  EXPECT_EQ(ticking->calls, 1);
  engine.runFrame();
  EXPECT_EQ(ticking->calls, 3) << "both calls posted in the first pass, none of the ones they posted";
}

/// Frames of 1/60 s, with one long stall.
class StallingClock : public FrameClock {
 public:
  double stall = 0;
  // The exchange hands the stall over once and zeroes it: a stall of 5.0 makes one frame of 5 +
  // 1/60 s, and the next is 1/60 s again.
  double nextFrameDelta() override { return std::exchange(stall, 0.0) + 1.0 / 60; }
};

TEST_F(TimingTest, AStallRunsAtMostTheCappedFixedStepsAndDropsTheRest) {
  auto clock = std::make_unique<StallingClock>();
  // Taken before the move below empties the pointer, so the test can still set the stall once the
  // engine holds the clock.
  StallingClock& stalling = *clock;
  Engine stalled(EngineSettings{.clock = std::move(clock)});
  stalled.activeScene().createObject("p").addComponent<Probe>();
  std::vector<std::string> journal;
  Probe::journal = &journal;
  stalled.runFrame();
  stalling.stall = 5.0;
  stalled.runFrame();
  // At 50 steps a second, five seconds would ask for about 250 steps.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "probe:fixedUpdate"), Engine::kMaxFixedStepsPerFrame);
  journal.clear();
  for (int i = 0; i < 3; ++i) stalled.runFrame();
  // Three frames make 0.05 s, room for two or three steps of 0.02 s. Time carried over from the
  // stall would push the count higher.
  EXPECT_LE(std::count(journal.begin(), journal.end(), "probe:fixedUpdate"), 3)
      << "the stall's excess is gone";
  Probe::journal = nullptr;
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int value = a.range(3, 7);
    EXPECT_EQ(value, b.range(3, 7));
    EXPECT_GE(value, 3);
    // The int range leaves out its maximum, so values run from 3 to 6, while the float range is
    // allowed to reach 100.
    EXPECT_LT(value, 7);
    const float real = a.range(0.0f, 100.0f);
    EXPECT_EQ(real, b.range(0.0f, 100.0f));
    EXPECT_GE(real, 0.0f);
    EXPECT_LE(real, 100.0f);
  }
  EXPECT_EQ(a.range(5, 5), 5) << "an empty range yields its minimum";
}

}  // namespace
}  // namespace platform
