/*
 * Checks the ordinary life of a preference store: typed reads with defaults, which changes reach
 * the file and when, where the file lives and which store is current. Stores without a file cover
 * the plain value rules; the file tests write through one store and open another on the same path.
 * Changes wait in memory until Save, and hasUnsavedChanges and commitCount show whether that Save
 * had anything to write. Two guard classes change settings of the whole process and put them back
 * when destroyed, so later tests are not affected.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TestFiles.h"

namespace platform {
namespace {

using namespace std::string_literals;

// These differ from zero, from the empty text and from the values written under them, so a read
// that fell back cannot pass for one that found something.
constexpr std::int32_t kIntDefault = -1;
constexpr float kFloatDefault = 9.5f;
constexpr const char* kTextDefault = "none";

TEST(PreferenceStoreValues, EachTypeReadsBackAndEveryOtherReadGivesItsDefault) {
  // Each case writes and then reads key k as all three types. After SetInt with 42, GetFloat gives
  // 9.5 and GetString gives none, because a value is not converted to another type.
  struct Case {
    const char* written;
    std::function<void(PreferenceStore&)> write;
    std::int32_t asInt;
    float asFloat;
    std::string asText;
  };
  const std::vector<Case> cases = {
      {"int", [](PreferenceStore& s) { s.SetInt("k", 42); }, 42, kFloatDefault, kTextDefault},
      {"float", [](PreferenceStore& s) { s.SetFloat("k", 2.5f); }, kIntDefault, 2.5f, kTextDefault},
      {"text", [](PreferenceStore& s) { s.SetString("k", "42"); }, kIntDefault, kFloatDefault, "42"},
      {"int, then text",
       [](PreferenceStore& s) {
         s.SetInt("k", 1);
         s.SetString("k", "x");
       },
       kIntDefault, kFloatDefault, "x"},
      {"nothing", [](PreferenceStore&) {}, kIntDefault, kFloatDefault, kTextDefault},
      {"another key's case", [](PreferenceStore& s) { s.SetInt("K", 42); }, kIntDefault, kFloatDefault,
       kTextDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    PreferenceStore store;
    c.write(store);
    EXPECT_EQ(store.GetInt("k", kIntDefault), c.asInt);
    EXPECT_EQ(store.GetFloat("k", kFloatDefault), c.asFloat);
    EXPECT_EQ(store.GetString("k", kTextDefault), c.asText);
  }
}

TEST(PreferenceStoreValues, DefaultsAreZeroAndEmpty) {
  const PreferenceStore store;
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");
}

TEST(PreferenceStoreValues, KeysComeAndGo) {
  PreferenceStore store;
  store.SetInt("level", 3);
  store.SetString("name", "ada");
  EXPECT_TRUE(store.HasKey("level"));
  EXPECT_FALSE(store.HasKey("Level"));

  store.DeleteKey("level");
  EXPECT_FALSE(store.HasKey("level"));
  EXPECT_TRUE(store.HasKey("name"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("name"));
  // DeleteAll must leave a store that still takes new values, even under an erased key.
  store.SetInt("level", 4);
  EXPECT_EQ(store.GetInt("level"), 4);
}

class PreferenceStoreFileTest : public ::testing::Test {
 protected:
  std::filesystem::path profile() const { return folder_.path() / "profile.db"; }

  TemporaryFolder folder_;
};

// Checks type and exact bits, so a float that came back as a double rounding or a NaN lost in SQLite shows.
// Each read passes a default that differs from the expected value.
void expectHolds(const PreferenceStore& store, const std::string& key, const PreferenceValue& expected) {
  SCOPED_TRACE(key);
  if (const auto* number = std::get_if<std::int32_t>(&expected)) {
    // Flipping the lowest bit gives a different number for every int: 2147483647 becomes
    // 2147483646, where adding 1 would overflow.
    EXPECT_EQ(store.GetInt(key, *number ^ 1), *number);
  } else if (const auto* real = std::get_if<float>(&expected)) {
    // Bits are compared because == fails on NaN, which is unequal to itself, and cannot tell -0.0f
    // from 0.0f. Flipping the lowest bit turns the default for a NaN into another NaN with a
    // different pattern.
    const auto bits = std::bit_cast<std::uint32_t>(*real);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key, std::bit_cast<float>(bits ^ 1))), bits);
  } else {
    const auto& text = std::get<std::string>(expected);
    // The added character makes the default differ from the text, also when that is empty.
    EXPECT_EQ(store.GetString(key, text + "?"), text);
  }
}

// The value holds one type at a time, so only the matching setter runs.
void set(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number);
  if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
  if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

TEST_F(PreferenceStoreFileTest, ValuesSurviveReopeningExactly) {
  // The s suffix keeps a whole literal: the text with a nul has three characters, where a C string
  // would end after the a. The keys pi and Pi hold different types, so mixing up their case would
  // show.
  const std::vector<std::pair<std::string, PreferenceValue>> values = {
      {"lowest", std::numeric_limits<std::int32_t>::min()},
      {"highest", std::numeric_limits<std::int32_t>::max()},
      {"pi", 3.14159274f},
      {"negative zero", -0.0f},
      {"not a number", std::numeric_limits<float>::quiet_NaN()},
      {"infinity", -std::numeric_limits<float>::infinity()},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"empty", ""s},
      {"with a nul", "a\0b"s},
      {"utf-8", "Gr\u00F6\u00DFe \u2713"s},
      {"long", std::string(100'000, 'x')},
      {"Pi", 1},
  };
  {
    auto store = PreferenceStore::open(profile());
    ASSERT_EQ(store.mode(), PersistenceMode::Persistent);
    for (const auto& [key, value] : values) set(store, key, value);
    store.Save();
    // Twelve values written before one Save make one commit.
    EXPECT_EQ(store.commitCount(), 1u);
  }
  const auto reopened = PreferenceStore::open(profile());
  EXPECT_EQ(reopened.mode(), PersistenceMode::Persistent);
  for (const auto& [key, value] : values) expectHolds(reopened, key, value);
}

TEST_F(PreferenceStoreFileTest, DeletionsAndTypeChangesReachTheFile) {
  {
    auto store = PreferenceStore::open(profile());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    store.Save();
    // Both keys are already in the file, so the second save must remove one row and change the
    // type of another.
    store.DeleteKey("b");
    store.SetString("c", "three");
    store.Save();
  }
  {
    auto store = PreferenceStore::open(profile());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c", kIntDefault), kIntDefault);
    EXPECT_EQ(store.GetString("c"), "three");
    // The erasing and the new key share one save. If they reached the file in the wrong order, d
    // would be lost as well.
    store.DeleteAll();
    store.SetInt("d", 4);
    store.Save();
  }
  const auto store = PreferenceStore::open(profile());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_EQ(store.GetInt("d"), 4);
}

TEST_F(PreferenceStoreFileTest, OnlyRealChangesCostACommit) {
  struct Case {
    const char* write;
    std::function<void(PreferenceStore&)> apply;
    bool changes;
  };
  // Plain == would get two of these wrong: an unchanged NaN would count as a change, and -0.0f
  // would pass for the stored 0.0f. Storing 3 as a float is a change because the type differs.
  const std::vector<Case> cases = {
      {"the same int", [](PreferenceStore& s) { s.SetInt("level", 3); }, false},
      {"the same float", [](PreferenceStore& s) { s.SetFloat("volume", 0.5f); }, false},
      {"the same NaN",
       [](PreferenceStore& s) { s.SetFloat("unset", std::numeric_limits<float>::quiet_NaN()); }, false},
      {"the same text", [](PreferenceStore& s) { s.SetString("name", "ada"); }, false},
      {"a delete of a missing key", [](PreferenceStore& s) { s.DeleteKey("missing"); }, false},
      {"nothing at all", [](PreferenceStore&) {}, false},
      {"another int", [](PreferenceStore& s) { s.SetInt("level", 4); }, true},
      {"the same number as a float", [](PreferenceStore& s) { s.SetFloat("level", 3.0f); }, true},
      {"negative zero for zero", [](PreferenceStore& s) { s.SetFloat("zero", -0.0f); }, true},
      {"a longer text", [](PreferenceStore& s) { s.SetString("name", "ada lovelace"); }, true},
      {"a delete", [](PreferenceStore& s) { s.DeleteKey("name"); }, true},
      {"a delete of everything", [](PreferenceStore& s) { s.DeleteAll(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    TemporaryFolder folder;
    auto store = PreferenceStore::open(folder.path() / "profile.db");
    store.SetInt("level", 3);
    store.SetFloat("volume", 0.5f);
    store.SetFloat("unset", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("zero", 0.0f);
    store.SetString("name", "ada");
    store.Save();
    // The values above have already cost a commit, so only the difference from here on counts.
    const auto commitsBefore = store.commitCount();

    c.apply(store);
    EXPECT_EQ(store.hasUnsavedChanges(), c.changes);
    store.Save();
    EXPECT_EQ(store.commitCount() - commitsBefore, c.changes ? 1u : 0u);
    EXPECT_FALSE(store.hasUnsavedChanges());
  }
}

TEST_F(PreferenceStoreFileTest, AnEmptyProfileHasNothingToCommit) {
  auto store = PreferenceStore::open(profile());
  store.Save();
  store.DeleteAll();
  store.DeleteKey("missing");
  store.Save();
  // Neither creating the file nor erasing from an empty store counts as a commit.
  EXPECT_EQ(store.commitCount(), 0u);
}

// Later versions of the game must read this file, so its layout may not drift.
TEST_F(PreferenceStoreFileTest, TheFileKeepsItsFormat) {
  {
    auto store = PreferenceStore::open(profile());
    store.SetInt("level", 7);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "ada");
    store.Save();
  }
  EXPECT_EQ(querySql(profile(), "PRAGMA user_version"), std::vector<std::string>{"1"});
  // SQLite records this mode in the file, so a new connection still reports it after the store has
  // closed.
  EXPECT_EQ(querySql(profile(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // The columns are key, kind, value and SQLite's storage type, sorted by key. 0.5 is exact in
  // binary, so it prints the same whether held as a float or a double.
  const std::vector<std::string> rows = {"level|1|7|integer", "name|3|ada|text", "volume|2|0.5|real"};
  EXPECT_EQ(querySql(profile(), "SELECT key, kind, value, typeof(value) FROM preferences ORDER BY key"),
            rows);
}

// The child stands for the game: it finishes a frame (Save), changes more during the next one and is
// killed before that frame ends.
TEST_F(PreferenceStoreFileTest, AKilledProcessKeepsEverySavedFrameAndNothingAfter) {
  // The fork comes before any store is opened here, since a SQLite connection must not be carried
  // into a child process.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = PreferenceStore::open(profile());
    store.SetInt("level", 7);
    store.SetFloat("volume", 0.25f);
    store.Save();
    store.SetString("name", "ada");
    store.DeleteKey("volume");
    store.SetFloat("sensitivity", 1.5f);
    // From here the file should hold level 7, name ada and sensitivity 1.5, with volume gone. The
    // checks at the end expect exactly this state.
    store.Save();
    store.SetInt("level", 8);
    store.SetString("unsaved", "lost");
    store.DeleteKey("name");
    // SIGKILL cannot be caught, so no destructor saves the last changes and the child does not run
    // on into the parent's code.
    std::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child that ended in another way may not have reached its second Save, and the checks below
  // would mean nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

  const auto store = PreferenceStore::open(profile());
  EXPECT_EQ(store.mode(), PersistenceMode::Persistent);
  EXPECT_EQ(store.GetInt("level"), 7);
  EXPECT_FALSE(store.HasKey("volume"));
  EXPECT_EQ(store.GetString("name"), "ada");
  EXPECT_EQ(store.GetFloat("sensitivity"), 1.5f);
  EXPECT_FALSE(store.HasKey("unsaved"));
}

// Caps the size of every file this process writes, as a full disk would, until destroyed. Unlike
// permission bits this binds root too.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit is set, because by default it ends the process. Once
  // ignored, a write past the limit fails with an error that the store can handle.
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit goes down. Without root, a lowered hard limit could not be raised again
    // by the destructor.
    const rlimit limited{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the handler returns, so no write can meet the limit while the
    // signal is deadly again.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

TEST_F(PreferenceStoreFileTest, ASaveThatFailsHalfWayKeepsItsChangesForTheNextSave) {
  auto store = PreferenceStore::open(profile());
  store.SetInt("level", 1);
  store.Save();
  // Enough text to need several pages, so the log fills after the first page of the commit.
  for (int i = 0; i < 40; ++i) store.SetString("line" + std::to_string(i), std::string(200, 'a' + i % 26));
  store.SetInt("level", 2);

  CapturingLogSink log;
  {
    std::filesystem::path writeAheadLog = profile();
    writeAheadLog += "-wal";
    // Measured while the store is open, when the log of the first save still exists. A log entry
    // is a page plus 24 bytes: with 4096-byte pages, one of 4120 fits into the extra 6000 bytes
    // and a second does not, while the 40 texts alone need 8000.
    const FileSizeLimit roomForOnePage(std::filesystem::file_size(writeAheadLog) + 6000);
    store.Save();
    store.Save();
  }
  // The second failing save must not repeat the message.
  EXPECT_EQ(log.count("saving failed"), 1);
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.GetInt("level"), 2);
  // Opened while the first store still holds its unsaved changes, so it sees only what was
  // committed.
  EXPECT_EQ(PreferenceStore::open(profile()).GetInt("level"), 1) << "half a commit became visible";

  store.Save();
  EXPECT_FALSE(store.hasUnsavedChanges());
  // The first save and this one; the two that failed are not counted.
  EXPECT_EQ(store.commitCount(), 2u);
  const auto reopened = PreferenceStore::open(profile());
  EXPECT_EQ(reopened.GetInt("level"), 2);
  // 39 % 26 is 13, so the last line is 200 times 'n'.
  EXPECT_EQ(reopened.GetString("line39"), std::string(200, 'a' + 39 % 26));
}

TEST(PreferenceStoreCurrent, IsAMemoryStoreUntilOneIsInstalledAndFollowsItsMoves) {
  // Clears whatever was installed before, so that current() has to give the fallback.
  PreferenceStore::install(nullptr);
  PreferenceStore& fallback = PreferenceStore::current();
  EXPECT_EQ(fallback.mode(), PersistenceMode::MemoryOnly);
  {
    PreferenceStore game;
    PreferenceStore::install(&game);
    EXPECT_EQ(&PreferenceStore::current(), &game);
    // The installed address must move along with the contents, or current() would still point to
    // the emptied store.
    PreferenceStore moved = std::move(game);
    EXPECT_EQ(&PreferenceStore::current(), &moved);
  }
  // The installed store was destroyed at the end of the block and must have withdrawn itself. The
  // same fallback object is back, not a new one.
  EXPECT_EQ(&PreferenceStore::current(), &fallback);
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    assign(value);
  }
  // A variable that did not exist before is removed again, not left behind empty.
  ~ScopedEnvironment() { assign(previous_ ? previous_->c_str() : nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void assign(const char* value) { value != nullptr ? setenv(name_, value, 1) : unsetenv(name_); }

  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(PreferenceStoreLocation, FollowsTheUsersDataFolder) {
  struct Case {
    const char* dataHome;
    const char* home;
    std::filesystem::path expected;
  };
  // Only an absolute XDG_DATA_HOME is followed. Unset, empty or relative, it gives way to
  // .local/share under HOME, and with neither variable the result is a bare file name in the
  // working folder.
  const std::vector<Case> cases = {
      {"/data", "/home/ada", "/data/squadfire/profile.db"},
      {nullptr, "/home/ada", "/home/ada/.local/share/squadfire/profile.db"},
      {"", "/home/ada", "/home/ada/.local/share/squadfire/profile.db"},
      {"relative/data", "/home/ada", "/home/ada/.local/share/squadfire/profile.db"},
      {nullptr, nullptr, "squadfire-profile.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both guards last for one case and then restore the real environment before the next.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(PreferenceStore::defaultLocation(), c.expected);
  }
}

TEST_F(PreferenceStoreFileTest, OpeningCreatesTheMissingFolders) {
  // Neither data nor the folder inside it exists yet, so open has to create two levels.
  const auto nested = folder_.path() / "data" / "squadfire" / "profile.db";
  auto store = PreferenceStore::open(nested);
  EXPECT_EQ(store.mode(), PersistenceMode::Persistent);
  store.SetInt("level", 2);
  store.Save();
  EXPECT_EQ(PreferenceStore::open(nested).GetInt("level"), 2);
}

}  // namespace
}  // namespace platform
