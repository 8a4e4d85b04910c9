/*
 * Checks what a preference store does with a profile it cannot use in full: damaged, foreign,
 * written by a newer game, partly unreadable, or impossible to create or write. Tables of cases
 * prepare the file, then one test body per table opens it and checks the mode, the values and the
 * log. A damaged file must be kept byte for byte under another name while a new profile starts
 * with whatever could be read. Write protection is tested in a child process, which reports one
 * line on standard error for the parent to match.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TestFiles.h"

namespace platform {
namespace {

// Gives each case its readable suffix in the test's name. GoogleTest accepts only letters, digits
// and underscores there, and no name twice in a suite.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& test) {
  return test.param.name;
}

// 300 texts of 100 bytes make 30000 bytes, more than seven pages of 4096. expectValuesKept counts
// against the same number.
constexpr int kFullProfileValues = 300;

// Several pages of values, so that damage in the middle of the file hits stored rows.
void writeFullProfile(const std::filesystem::path& file) {
  auto store = PreferenceStore::open(file);
  for (int i = 0; i < kFullProfileValues; ++i)
    store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  // The store closes on return, and SQLite's last connection then copies the log into the main
  // file. Damage done to that file alone therefore hits these rows.
  store.Save();
}

// The range must lie inside the file, since the bytes are replaced in place and the size stays the
// same.
void overwriteWithNoise(const std::filesystem::path& file, std::size_t offset, std::size_t length) {
  std::string bytes = readBytes(file);
  // The fixed seed damages the file the same way on each run.
  std::mt19937 noise(7);
  std::uniform_int_distribution<int> byte(0, 255);
  for (std::size_t i = offset; i < offset + length; ++i) bytes[i] = static_cast<char>(byte(noise));
  writeBytes(file, bytes);
}

// A table scan never reads the key index, so only a check of the whole file finds damage there; missed,
// every later save would fail.
void overwriteKeyIndexRootWithNoise(const std::filesystem::path& file) {
  const auto rootPage = querySql(file, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
  // With more than one index it would be unclear which page to damage.
  ASSERT_EQ(rootPage.size(), 1u);
  const std::size_t pageSize = std::stoul(querySql(file, "PRAGMA page_size").at(0));
  // SQLite numbers pages from 1, so root page 3 with pages of 4096 bytes starts at byte 8192.
  overwriteWithNoise(file, (std::stoul(rootPage[0]) - 1) * pageSize, pageSize);
}

// The damage function gets a path where nothing exists yet, so it first creates the file and then
// spoils it where the case needs that.
struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
  enum Readable { None, Some, All } stillReadable;  ///< of writeFullProfile's values, by a table scan
};

void expectValuesKept(const PreferenceStore& store, DamageCase::Readable readable) {
  int found = 0;
  for (int i = 0; i < kFullProfileValues; ++i) found += store.HasKey("key" + std::to_string(i)) ? 1 : 0;
  switch (readable) {
    case DamageCase::None: EXPECT_EQ(found, 0); break;
    case DamageCase::All: EXPECT_EQ(found, kFullProfileValues); break;
    case DamageCase::Some:
      EXPECT_GT(found, 0) << "the rows before the damaged page are kept";
      // Finding all 300 would mean that the noise missed the stored rows and the case proved
      // nothing.
      EXPECT_LT(found, kFullProfileValues);
      break;
  }
}

// Names a table case in test output instead of dumping its bytes.
template <typename Case>
concept NamedCase = std::is_same_v<decltype(Case::name), const char*>;

// The constraint limits this to case types with a C string called name; GoogleTest prints other
// types in its usual way.
void PrintTo(const NamedCase auto& c, std::ostream* out) {
  *out << c.name;
}

const DamageCase kDamageCases[] = {
    {"NotADatabase",
     [](const std::filesystem::path& file) {
       std::string words;
       // 100 lines of 45 characters make 4500 bytes, far more than SQLite's 100-byte header, so
       // the content and not a short length gives the file away.
       for (int i = 0; i < 100; ++i) words += "these are the player's notes, not a database\n";
       writeBytes(file, words);
     },
     DamageCase::None},
    {"NoiseInTheMiddle",
     [](const std::filesystem::path& file) {
       writeFullProfile(file);
       // Half the size need not be a page boundary; the noise then covers the end of one page and
       // the start of the next.
       overwriteWithNoise(file, std::filesystem::file_size(file) / 2, 4096);
     },
     DamageCase::Some},
    {"NoiseInTheKeyIndex",
     [](const std::filesystem::path& file) {
       writeFullProfile(file);
       // The table is untouched, so all 300 values must come back although the file counts as
       // damaged.
       overwriteKeyIndexRootWithNoise(file);
     },
     DamageCase::All},
    {"Truncated",
     [](const std::filesystem::path& file) {
       writeFullProfile(file);
       // Here whole pages are missing, where the noise cases keep the file's size. Nothing is
       // expected back.
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     },
     DamageCase::None},
    {"AnotherProgramsTables",
     [](const std::filesystem::path& file) {
       // A sound database, but not a profile: it must be moved aside like a damaged one.
       runSql(file, "CREATE TABLE scores(name TEXT, points INTEGER)");
     },
     DamageCase::None},
    {"PreferencesTableOfAnotherShape",
     [](const std::filesystem::path& file) {
       // Version 1 is what the store itself writes, so the table's columns have to give this file
       // away.
       runSql(file, "CREATE TABLE preferences(id INTEGER PRIMARY KEY); PRAGMA user_version = 1;");
     },
     DamageCase::None},
};

class DamagedProfile : public ::testing::TestWithParam<DamageCase> {
 protected:
  std::filesystem::path profile() const { return folder_.path() / "profile.db"; }

  std::vector<std::filesystem::path> filesAside() const {
    // regex_match needs the whole name to fit: eight digits, T, six digits, Z. A side file with a
    // further ending such as -wal is not counted.
    static const std::regex asideName(R"(profile\.db\.damaged-\d{8}T\d{6}Z)");
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      if (std::regex_match(entry.path().filename().string(), asideName)) found.push_back(entry.path());
    }
    return found;
  }

  TemporaryFolder folder_;
};

TEST_P(DamagedProfile, IsMovedAsideAndANewProfileStartsWithEveryValueStillReadable) {
  GetParam().damage(profile());
  // Read before the store opens, because opening moves this file away.
  const std::string damagedBytes = readBytes(profile());

  CapturingLogSink log;
  auto store = PreferenceStore::open(profile());
  EXPECT_EQ(store.mode(), PersistenceMode::Persistent);
  expectValuesKept(store, GetParam().stillReadable);

  const auto aside = filesAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), damagedBytes);
  // The space after the path matters. The new name starts with the profile's path too, so without
  // it a line naming only the file set aside would match both searches.
  const auto namesBoth = [&](const CapturingLogSink::Line& line) {
    return line.level == LogLevel::Error &&
           line.message.find(profile().string() + " ") != std::string::npos &&
           line.message.find(aside[0].string()) != std::string::npos;
  };
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(), namesBoth), 1);

  store.SetInt("level", 4);
  store.Save();
  const auto reopened = PreferenceStore::open(profile());
  EXPECT_EQ(reopened.mode(), PersistenceMode::Persistent);
  EXPECT_EQ(reopened.GetInt("level"), 4);
  expectValuesKept(reopened, GetParam().stillReadable);
  // The second open must accept the new profile; moving that one aside as well would make two.
  EXPECT_EQ(filesAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedProfile, ::testing::ValuesIn(kDamageCases), caseName<DamageCase>);

class ProfileFileTest : public ::testing::Test {
 protected:
  std::filesystem::path profile() const { return folder_.path() / "profile.db"; }

  TemporaryFolder folder_;
};

TEST_F(ProfileFileTest, RowsThisVersionCannotReadAreLeftOutAndTheRestLoads) {
  // Kinds 1, 2 and 3 are int, float and text, and each row breaks this in one way. 4294967296 is 2
  // to the power 32 and would read as 0 if cut to 32 bits; 1e300 is far above the largest float,
  // about 3.4e38.
  const std::vector<std::pair<const char*, const char*>> badRows = {
      {"unknown kind", "('bad', 9, 1)"},
      {"int beyond 32 bits", "('bad', 1, 4294967296)"},
      {"text under the int kind", "('bad', 1, 'seven')"},
      {"float beyond float range", "('bad', 2, 1e300)"},
      {"number under the text kind", "('bad', 3, 5)"},
  };
  for (const auto& [name, row] : badRows) {
    SCOPED_TRACE(name);
    // A folder for each row keeps the logged count at 1, whatever the rows before it did.
    const TemporaryFolder folder;
    const auto file = folder.path() / "profile.db";
    {
      auto store = PreferenceStore::open(file);
      store.SetInt("good", 1);
      store.Save();
    }
    runSql(file, std::string("INSERT INTO preferences(key, kind, value) VALUES ") + row);

    CapturingLogSink log;
    const auto store = PreferenceStore::open(file);
    EXPECT_EQ(store.mode(), PersistenceMode::Persistent);
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_TRUE(log.contains("left out 1 entries"));
  }
}

TEST_F(ProfileFileTest, DeleteAllErasesRowsThisVersionCannotReadToo) {
  for (const bool withReadableRow : {false, true}) {
    SCOPED_TRACE(withReadableRow ? "beside a readable row" : "alone");
    const TemporaryFolder folder;
    const auto file = folder.path() / "profile.db";
    {
      auto store = PreferenceStore::open(file);
      store.SetInt("good", 1);
      store.Save();
      // Saving the key first and then deleting it leaves a profile without a readable row. The
      // store opens empty, yet DeleteAll must still reach the file because of the bad row.
      if (!withReadableRow) store.DeleteKey("good");
      store.Save();
    }
    runSql(file, "INSERT INTO preferences(key, kind, value) VALUES ('bad', 9, 1)");

    auto store = PreferenceStore::open(file);
    store.DeleteAll();
    store.Save();
    EXPECT_EQ(querySql(file, "SELECT count(*) FROM preferences"), std::vector<std::string>{"0"});
    store.DeleteAll();
    EXPECT_FALSE(store.hasUnsavedChanges()) << "once erased, erasing again has nothing to do";
  }
}

TEST_F(ProfileFileTest, AProfileOfANewerGameIsReadButNeverWritten) {
  {
    auto store = PreferenceStore::open(profile());
    store.SetInt("level", 5);
    store.Save();
  }
  // The store writes version 1, so 2 marks a layout from a later game.
  runSql(profile(), "PRAGMA user_version = 2");

  CapturingLogSink log;
  auto store = PreferenceStore::open(profile());
  EXPECT_EQ(store.mode(), PersistenceMode::ReadOnly);
  EXPECT_EQ(store.GetInt("level"), 5);
  EXPECT_TRUE(log.contains("newer version"));
  store.SetInt("level", 6);
  store.Save();
  // The running game sees its own change, while a fresh store still reads 5 from the file.
  EXPECT_EQ(store.GetInt("level"), 6);
  EXPECT_EQ(PreferenceStore::open(profile()).GetInt("level"), 5);
}

struct UncreatableCase {
  const char* name;
  // Puts an obstacle into the folder and returns the profile path that it blocks.
  std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
};

const UncreatableCase kUncreatableCases[] = {
    {"FolderIsAPlainFile",
     [](const std::filesystem::path& folder) {
       writeBytes(folder / "notes.txt", "x");
       // A path below a plain file cannot be created, not even by root.
       return folder / "notes.txt" / "profile.db";
     }},
    {"FolderInTheFilesPlace",
     [](const std::filesystem::path& folder) {
       std::filesystem::create_directory(folder / "profile.db");
       return folder / "profile.db";
     }},
};

class UncreatableProfile : public ::testing::TestWithParam<UncreatableCase> {
 protected:
  TemporaryFolder folder_;
};

TEST_P(UncreatableProfile, LeavesAMemoryStoreThatWarnsOnce) {
  const auto file = GetParam().prepare(folder_.path());
  CapturingLogSink log;
  auto store = PreferenceStore::open(file);
  EXPECT_EQ(store.mode(), PersistenceMode::MemoryOnly);
  store.SetInt("level", 3);
  store.Save();
  store.Save();
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_TRUE(store.hasUnsavedChanges());
  // One line in total: neither the open nor the two saves may add another.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.contains(file.string() + " is read-only"));
  EXPECT_TRUE(log.contains("changes will not be saved"));
}

INSTANTIATE_TEST_SUITE_P(Cases, UncreatableProfile, ::testing::ValuesIn(kUncreatableCases),
                         caseName<UncreatableCase>);

// Root ignores permission bits, so the store is opened in a child process that first gives up root for
// the "nobody" account; the kernel then enforces the bits as it does for a player. The profile is made
// unwritable; in the read-only folder SQLite cannot even create the write-ahead log's index beside it.
struct ReadOnlyCase {
  const char* name;
  // Applied to the folder only; the profile itself is read-only in both cases.
  std::filesystem::perms folderPermissions;
};

const ReadOnlyCase kReadOnlyCases[] = {
    {"ReadOnlyFile", std::filesystem::perms::all},
    {"ReadOnlyFolder", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                           std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec},
};

// Serves as both the user and the group id.
constexpr uid_t kNobody = 65534;

// Without a default branch, compilers that check enum switches can warn here when a mode is added.
const char* modeName(PersistenceMode mode) {
  switch (mode) {
    case PersistenceMode::Persistent: return "Persistent";
    case PersistenceMode::ReadOnly: return "ReadOnly";
    case PersistenceMode::MemoryOnly: return "MemoryOnly";
    case PersistenceMode::Waiting: return "Waiting";
  }
  return "?";
}

// Runs in the child; reports on standard error for the parent to match.
[[noreturn]] void openWithoutWriteAccessAndReport(const std::filesystem::path& file) {
  // The group goes first, because after setuid the process no longer has the right to change it. A
  // run that is not root skips both calls and keeps its own account.
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
    std::fprintf(stderr, "cannot give up root\n");
    std::_Exit(1);
  }
  CapturingLogSink log;
  auto store = PreferenceStore::open(file);
  const int levelRead = store.GetInt("level");
  store.SetInt("level", 8);
  store.Save();
  store.Save();
  std::fprintf(stderr, "mode=%s read=%d now=%d unsaved=%d warnings=%d errors=%d\n", modeName(store.mode()),
               levelRead, store.GetInt("level"), store.hasUnsavedChanges() ? 1 : 0,
               log.count("is read-only (the file cannot be written); changes will not be saved"),
               static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
                 return line.level == LogLevel::Error;
               })));
  // Ends the child without destructors or exit handlers, so the store does nothing more to the
  // file. The report is already out, since standard error is not buffered.
  std::_Exit(0);
}

class UnwritableProfile : public ::testing::TestWithParam<ReadOnlyCase> {
 protected:
  std::filesystem::path profile() const { return folder_.path() / "profile.db"; }

  TemporaryFolder folder_;
};

TEST_P(UnwritableProfile, IsReadAndLeftAloneWithOneWarning) {
  {
    auto store = PreferenceStore::open(profile());
    store.SetInt("level", 7);
    store.Save();
  }
  using std::filesystem::perms;
  // Replaces all the bits: no one may write, but the child's other account can still read.
  std::filesystem::permissions(profile(), perms::owner_read | perms::group_read | perms::others_read);
  // Has to follow the first save, which creates files in this folder. Both cases let others read
  // and enter it, or the child could not reach the profile at all.
  std::filesystem::permissions(folder_.path(), GetParam().folderPermissions);

  // The statement runs in a child process, so giving up root does not affect later tests. read=7
  // is the saved level, now=8 the change held in memory, and two saves give one warning.
  EXPECT_EXIT(openWithoutWriteAccessAndReport(profile()), ::testing::ExitedWithCode(0),
              "mode=ReadOnly read=7 now=8 unsaved=1 warnings=1 errors=0");
  EXPECT_EQ(PreferenceStore::open(profile()).GetInt("level"), 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableProfile, ::testing::ValuesIn(kReadOnlyCases),
                         caseName<ReadOnlyCase>);

}  // namespace
}  // namespace platform
