/*
 * Checks that a stamp recorded for a data folder matches while the folder is untouched and stops
 * matching once a file is rewritten, added or removed. The parameterized case records a stamp,
 * applies one change and asks again. It builds a new DataStamp for each step, as a later launch
 * would, so the answer cannot lean on state held in the object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "platform/assets/DataStamp.h"
#include "platform/store/TestFiles.h"

namespace {

using platform::DataStamp;

struct Change {
  // Also becomes the end of the generated test's name, so it must be unique and free of spaces.
  const char* name;
  std::function<void(const std::filesystem::path& data)> make;
  bool stillMatches;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Change.
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

// The rewritten file goes from {"a":1} to {"b":2}, seven bytes both times, so a comparison of
// sizes would miss the change.
const Change kChanges[] = {
    {"Untouched", [](const auto&) {}, true},
    {"RewrittenAtTheSameSize",
     [](const auto& data) { platform::writeBytes(data / "scenes/a.json", "{\"b\":2}"); }, false},
    {"FileAdded", [](const auto& data) { platform::writeBytes(data / "text/new.json", "{}"); }, false},
    {"FileRemoved", [](const auto& data) { std::filesystem::remove(data / "text/t.json"); }, false},
};

class DataStampChange : public ::testing::TestWithParam<Change> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(data() / "scenes");
    std::filesystem::create_directories(data() / "text");
    platform::writeBytes(data() / "scenes/a.json", "{\"a\":1}");
    platform::writeBytes(data() / "text/t.json", "[]");
  }
  std::filesystem::path data() const { return folder_.path() / "assets"; }
  std::filesystem::path stamps() const { return folder_.path() / "cache"; }

  platform::TemporaryFolder folder_;
};

TEST_P(DataStampChange, IsSeenByTheNextLaunch) {
  ASSERT_FALSE(DataStamp(data(), stamps()).matches()) << "nothing was recorded yet";
  ASSERT_TRUE(DataStamp(data(), stamps()).record());
  GetParam().make(data());
  EXPECT_EQ(DataStamp(data(), stamps()).matches(), GetParam().stillMatches);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataStampChange, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return std::string(test.param.name); });

// TEST_F runs this once, outside the list of changes, so GetParam() must not be used here.
TEST_F(DataStampChange, WithoutAFolderNothingIsRemembered) {
  EXPECT_FALSE(DataStamp(data(), {}).record());
  EXPECT_FALSE(DataStamp(data(), {}).matches());
}

}  // namespace
