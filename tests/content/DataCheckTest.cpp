/*
 * Checks that the shipped game data passes its own check and that damaged data is refused with a
 * message naming the fault. Each damaged case copies the shipped assets to a temporary folder,
 * changes one text or removes one file, and runs the check on the copy. Two of the cases also
 * start the real runner beside the copy and expect it to stop with exit code 2. The last test
 * hands bad texts straight to the single checkers, without an engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "content/DataCheck.h"
#include "content/GameSetup.h"
#include "platform/assets/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSettings.h"
#include "platform/store/TestFiles.h"
#include "support/ChildProcess.h"

namespace {

using ::testing::HasSubstr;

// Sets the game up on the given folder and returns the faults found, one string each; no scene is
// loaded here. An empty list means sound data.
std::vector<std::string> checkAssets(const std::filesystem::path& assets) {
  platform::Engine engine(platform::EngineSettings{.seed = 1, .assets = platform::Assets(assets)});
  content::setUpGame(engine);
  return content::checkShippedData(engine);
}

// Puts a line break after each fault. No faults give "", so comparing with "" prints the complete
// list when a test fails.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + '\n';
  return all;
}

TEST(DataCheck, TheShippedDataIsSound) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string> faults = checkAssets(SQUADFIRE_ASSETS_DIR);
  const auto spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
  EXPECT_EQ(joined(faults), "");
  // The time goes into the test report and is not held to a limit.
  RecordProperty("milliseconds", std::to_string(spent.count()));
}

// A copy of the shipped files with one text replaced (or, with no replacement, one file removed).
struct BrokenCase {
  const char* name;
  const char* file;  // under assets/
  // Null means the file is removed, and `to` is then unused.
  const char* from;
  const char* to;
  // Looked for as a part of the joined faults, so other faults may stand beside it.
  const char* fault;
};

// GoogleTest finds this by argument lookup and shows the case's name; without it the struct would
// be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.name;
}

// `from` must match the shipped file to the character, line breaks and indentation included, so
// reformatting a data file can break a case here. `fault` holds the checker's wording and has to
// change with it.
const BrokenCase kBrokenCases[] = {
    {"BillionPellets", "text/Weapons.json", R"("pellets": 8)", R"("pellets": 1e9)",
     "Weapons.json: weapon 14 \"SHOTGUN\": field pellets must be at most 64"},
    {"WeaponMissing", "text/Weapons.json", R"("number": 17,)", R"("number": 19,)",
     "Weapons.json: weapon 17 is missing"},
    {"LooksMissing", "text/SceneLooks.json", nullptr, nullptr, "SceneLooks.json: missing"},
    {"ColourAboveOne", "text/SceneLooks.json", R"("sky": [0.52,)", R"("sky": [1.52,)",
     "SceneLooks.json: default.sky must be three numbers from 0 to 1"},
    {"EnemyOnThePlayersSide", "scenes/prefabs/Chapter/EnemyRifleman.json", R"("faction": 2)",
     R"("faction": 1)", "typesOfNPC 'Chapter/EnemyRifleman' must be an enemy"},
    {"FloorOfSizeZero", "scenes/Chapter_1.json", "\"size\": [\n       40,", "\"size\": [\n       0,",
     "KitBoxSolid size must be positive"},
    {"NegativeStartGroup", "scenes/Chapter_1.json", R"("enemies_PerLevel_AtStart": 2)",
     R"("enemies_PerLevel_AtStart": -3)", "enemies_PerLevel_AtStart must be 0 to 500"},
    {"EndlessTemplateLevel", "scenes/GamePlay.json", R"("timeForTHisLevel": 120.0)",
     R"("timeForTHisLevel": 1e38)", "timeForTHisLevel must be 0 to 86400 s"},
    {"TwoPlayers", "scenes/Chapter_1.json", "\"name\": \"Player\"\n  },",
     "\"name\": \"Player\"\n  },\n  {\"prefab\": \"Chapter/PlayerRig\", \"name\": \"Player 2\"},",
     "scene Chapter_1: needs one KitPlayer at most, and one where a level is fought; found 2"},
    {"UnknownEnemyTemplate", "scenes/Chapter_1.json", R"("Chapter/EnemyHeavy")", R"("Chapter/EnemyGhost")",
     "typesOfNPC 'Chapter/EnemyGhost'"},
};

class BrokenData : public ::testing::TestWithParam<BrokenCase> {
 protected:
  // Runs for each test anew, so a case never sees what another one changed.
  void SetUp() override {
    std::filesystem::copy(SQUADFIRE_ASSETS_DIR, assets(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets() / GetParam().file;
    if (!GetParam().from) {
      std::filesystem::remove(file);
      return;
    }
    std::string text = platform::readBytes(file);
    const auto at = text.find(GetParam().from);
    // A fatal failure in SetUp keeps the test body from running. It also guards the next line,
    // where `replace` would throw on a position of npos.
    ASSERT_NE(at, std::string::npos) << GetParam().from << " not in " << file;
    // Replaces the first match alone: BillionPellets turns the first `"pellets": 8` into
    // `"pellets": 1e9` and leaves the rest as shipped.
    platform::writeBytes(file, text.replace(at, std::string_view(GetParam().from).size(), GetParam().to));
  }
  // The copy keeps the folder name `assets`, which puts it beside the runner that the launch tests
  // place in the same temporary folder.
  std::filesystem::path assets() const { return folder_.path() / "assets"; }

  platform::TemporaryFolder folder_;
};

TEST_P(BrokenData, IsFoundNamingTheFileAndWhatIsWrong) {
  EXPECT_THAT(joined(checkAssets(assets())), HasSubstr(GetParam().fault));
}

// The case name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenData, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A suite of its own, so that starting a process is tried with a few cases and not with the whole
// table.
class BrokenDataAtLaunch : public BrokenData {};

// Every fault at once, before anything runs, so one launch shows all there is to mend. The runner reads
// the files beside it, so a link to it is made beside the broken copy.
TEST_P(BrokenDataAtLaunch, RefusesToStartWithExitTwo) {
  const auto runner = folder_.path() / "squadfire";
  std::error_code error;
  // A hard link cannot cross file systems; the error code catches that instead of an exception,
  // and the runner is copied.
  std::filesystem::create_hard_link(SQUADFIRE_RUNNER, runner, error);
  if (error) std::filesystem::copy_file(SQUADFIRE_RUNNER, runner);
  const auto result = testing_support::runProcess(
      runner.string(), {"--headless", "--profile", "p.db", "--seconds", "1"}, folder_.path());
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_THAT(result.err, HasSubstr("squadfire: broken game data: "));
  EXPECT_THAT(result.err, HasSubstr(GetParam().fault));
}

// Picks by position: 0 is BillionPellets, a fault in a text file, and 4 is EnemyOnThePlayersSide,
// a fault in a prefab. A case inserted before them shifts the choice.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDataAtLaunch, ::testing::Values(kBrokenCases[0], kBrokenCases[4]),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DataCheck, TuningTextsThatAreNoTuningAreRefused) {
  EXPECT_THAT(joined(content::checkWeapons("{not json")), HasSubstr("not valid JSON"));
  // Valid JSON, but an array has no place for a "default" entry.
  EXPECT_THAT(joined(content::checkSceneLooks("[]")), HasSubstr("no \"default\" look"));
  // Fog from 50 m to 10 m ends before it starts, although both numbers are fine on their own.
  EXPECT_THAT(joined(content::checkSceneLooks(R"({"default": {"fogStart": 50, "fogEnd": 10}})")),
              HasSubstr("fog must start at 0 m or more and end beyond it"));
}

}  // namespace
