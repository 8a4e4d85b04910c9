#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "platform/store/PreferenceStore.h"
#include "platform/store/TestFiles.h"
#include "profile/ProfileKeys.h"

namespace {

// The bot plays on one profile and is killed at a random moment, again and again; whatever it had saved
// must never go back: open levels, lifetime kills and headshots, owned weapons. The moments come from a
// fixed seed. For a longer hunt (the figure in the README is 300 kills):
//
//   SQUADFIRE_KILL_LOOP_KILLS=300 ./build/tests/squadfire_tests --gtest_filter='AutoplayKillLoop.*'
constexpr int kDefaultKills = 8;
constexpr int kLongestRunMilliseconds = 4000;

int killCount() {
  const char* wanted = std::getenv("SQUADFIRE_KILL_LOOP_KILLS");
  return wanted != nullptr && std::atoi(wanted) > 0 ? std::atoi(wanted) : kDefaultKills;
}

struct Progress {
  int openLevels = 0;
  int kills = 0;
  int headshots = 0;
  int weapons = 0;  // owned ones

  static Progress of(const std::filesystem::path& file) {
    const auto store = platform::PreferenceStore::open(file);
    Progress progress;
    for (int e = 0; e < 6; ++e) progress.openLevels += store.GetInt(ProfileKeys::completeLevelKey(e));
    progress.kills = store.GetInt("Kills");
    progress.headshots = store.GetInt("Headshots");
    for (const char* weapon :
         {"SMG3", "PLUSER", "BLASTER", "SNIPER", "SCRIFLE", "CARBINE", "CQ16", "M64C", "PDR", "AMRIFLE",
          "HMG", "MINIGUN", "SLUGGER", "SHOTGUN", "QK", "THUMPER", "BAZOOKA"})
      progress.weapons += store.GetInt(weapon) != 0 ? 1 : 0;
    return progress;
  }
};

pid_t startBot(const std::filesystem::path& folder, int seed) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  if (chdir(folder.c_str()) != 0) std::_Exit(127);
  const std::string seedText = std::to_string(seed);
  execl(SQUADFIRE_RUNNER, SQUADFIRE_RUNNER, "--headless", "--autoplay", "--profile", "profile.db", "--levels",
        "40", "--seed", seedText.c_str(), "--config-server", "http://127.0.0.1:9",
        static_cast<char*>(nullptr));
  std::_Exit(127);
}

TEST(AutoplayKillLoop, NoKillTakesBackWhatABotHadAlreadyWon) {
  const platform::TemporaryFolder folder;
  const auto profile = folder.path() / "profile.db";
  std::mt19937 moments(20261225);
  std::uniform_int_distribution<int> runMilliseconds(0, kLongestRunMilliseconds);
  Progress before;
  const int kills = killCount();
  // On a busy machine the first rounds may all end before a saved kill; more rounds follow then, so the
  // loop still checks progress that exists.
  const auto moreRoundsWanted = [&](int round) {
    return round < kills || (before.kills == 0 && round < 3 * kills);
  };
  for (int round = 0; moreRoundsWanted(round) && !HasFailure(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    const pid_t bot = startBot(folder.path(), round + 1);
    ASSERT_GT(bot, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(runMilliseconds(moments)));
    kill(bot, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(bot, &status, 0), bot);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the bot ended by itself, status " << status;

    EXPECT_EQ(platform::querySql(profile, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    const Progress after = Progress::of(profile);
    EXPECT_GE(after.openLevels, before.openLevels);
    EXPECT_GE(after.kills, before.kills);
    EXPECT_GE(after.headshots, before.headshots);
    EXPECT_GE(after.weapons, before.weapons);
    before = after;
  }
  EXPECT_GT(before.kills, 0) << "the bot should fight between kills";
}

}  // namespace
