#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/PreferenceStore.h"
#include "platform/store/TestFiles.h"

namespace platform {
namespace {

// A child plays frames as fast as it can, saving after each one, and is killed at a random moment; then
// the profile must be intact and hold exactly the state after some frame, no earlier than the last one
// the child finished. The moments come from a fixed seed, so a failure repeats. For a longer hunt:
//
//   SQUADFIRE_KILL_LOOP_KILLS=500 ./build/tests/squadfire_tests --gtest_filter='PreferenceStoreKillLoop.*'
constexpr int kDefaultKills = 40;
constexpr int kLongestRunMicroseconds = 40'000;
constexpr int kSlots = 7;

int killCount() {
  const char* wanted = std::getenv("SQUADFIRE_KILL_LOOP_KILLS");
  return wanted != nullptr && std::atoi(wanted) > 0 ? std::atoi(wanted) : kDefaultKills;
}

// Each frame changes several keys of every type, deletes one now and then and grows or shrinks a text,
// so a frame spans several pages and a half-written one would show.
void playFrame(PreferenceStore& store, int frame) {
  store.SetInt("frame", frame);
  store.SetInt("slot" + std::to_string(frame % kSlots), frame);
  store.SetString(
      "note", std::string(static_cast<std::size_t>(frame * 37 % 3000), static_cast<char>('a' + frame % 26)));
  store.SetFloat("ratio", static_cast<float>(frame) / 7.0f);
  if (frame % 3 == 0) {
    store.DeleteKey("thirds");
  } else {
    store.SetInt("thirds", frame);
  }
}

void expectStateAfter(const PreferenceStore& store, int frame) {
  SCOPED_TRACE("after frame " + std::to_string(frame));
  EXPECT_EQ(store.GetInt("frame"), frame);
  for (int slot = 0; slot < kSlots; ++slot) {
    const int last = frame - ((frame - slot) % kSlots + kSlots) % kSlots;
    const std::string key = "slot" + std::to_string(slot);
    if (last >= 1) {
      EXPECT_EQ(store.GetInt(key, -1), last) << key;
    } else {
      EXPECT_FALSE(store.HasKey(key)) << key;
    }
  }
  EXPECT_EQ(store.GetString("note"),
            std::string(static_cast<std::size_t>(frame * 37 % 3000), static_cast<char>('a' + frame % 26)));
  EXPECT_EQ(store.GetFloat("ratio"), static_cast<float>(frame) / 7.0f);
  const int lastThird = frame % 3 == 0 ? 0 : frame;
  EXPECT_EQ(store.GetInt("thirds", 0), lastThird);
}

// Writes the number of every frame it has saved to `reports`, until it is killed.
[[noreturn]] void playUntilKilled(const std::filesystem::path& file, int reports) {
  auto store = PreferenceStore::open(file);
  for (int frame = store.GetInt("frame") + 1;; ++frame) {
    playFrame(store, frame);
    store.Save();
    if (write(reports, &frame, sizeof frame) != sizeof frame) std::_Exit(1);
  }
}

// The last frame the killed child reported saved, or `none`.
int lastReported(int reports, int none) {
  int frame = none;
  for (int next = 0; read(reports, &next, sizeof next) == sizeof next;) frame = next;
  return frame;
}

TEST(PreferenceStoreKillLoop, EveryKillKeepsTheProfileIntactAndEveryFinishedFrame) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "profile.db";
  std::mt19937 moments(20241223);
  std::uniform_int_distribution<int> runMicroseconds(0, kLongestRunMicroseconds);
  int stored = 0;
  int framesPlayed = 0;
  const int kills = killCount();
  for (int round = 0; round < kills && !HasFailure(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(reports[0]);
      playUntilKilled(file, reports[1]);
    }
    close(reports[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(runMicroseconds(moments)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
    const int finished = lastReported(reports[0], stored);
    close(reports[0]);

    EXPECT_EQ(querySql(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    const auto store = PreferenceStore::open(file);
    ASSERT_EQ(store.mode(), PersistenceMode::Persistent);
    const int frame = store.GetInt("frame");
    // The frame in flight may have committed before the child could report it.
    EXPECT_TRUE(frame == finished || frame == finished + 1)
        << "found frame " << frame << ", finished " << finished;
    if (frame > 0) expectStateAfter(store, frame);
    framesPlayed += frame - stored;
    stored = frame;
  }
  EXPECT_GT(framesPlayed, kills) << "the child should play many frames between kills";
}

}  // namespace
}  // namespace platform
