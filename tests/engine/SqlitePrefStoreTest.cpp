// The SQLite preference store: what survives closing, crashing and damaged files.
#include "engine/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "tests/support/engine/TestFiles.h"

namespace {

using engine::SqlitePrefStore;
namespace fs = std::filesystem;

// Asks through a separate read-only connection. SQLite records WAL mode in the database file
// itself, so a new connection reports what the store left behind. An empty result means that the
// file could not be opened or queried.
std::string JournalMode(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string mode;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
      // Copied before the statement is finalized, because SQLite's text pointer is not valid after
      // that.
      mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
  }
  // SQLite can hand out a handle even when opening fails, so the close is outside the success
  // branch. Closing null does nothing.
  sqlite3_close_v2(db);
  return mode;
}

TEST(EngineSqlitePrefStore, WrittenRecordsSurviveCloseAndReopen) {
  testfiles::TempDir dir;
  // Neither folder exists yet, so Open has to create the whole path.
  const fs::path file = dir / "nested/folder/prefs.sqlite";
  {
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Set("player_resource", R"({"coin":10})"));
    ASSERT_TRUE(store->Set("timer_system", R"({"lastTick":"2024-01-01T00:00:00Z"})"));
    ASSERT_TRUE(store->Set("gone", "soon"));
    // Writes the same key a second time. The reopened store must give 25, not the first value, and
    // the deleted key must not come back.
    ASSERT_TRUE(store->Set("player_resource", R"({"coin":25})"));
    ASSERT_TRUE(store->Delete("gone"));
  }
  EXPECT_EQ(JournalMode(file), "wal");
  auto store = SqlitePrefStore::Open(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetText("player_resource"), R"({"coin":25})");
  EXPECT_EQ(store->GetText("timer_system"), R"({"lastTick":"2024-01-01T00:00:00Z"})");
  EXPECT_FALSE(store->Has("gone"));
}

TEST(EngineSqlitePrefStore, TwoConnectionsSeeEachOthersWrites) {
  testfiles::TempDir dir;
  auto a = SqlitePrefStore::Open(dir / "prefs.sqlite");
  // Opened before the write below, so the value cannot come from something b read while opening.
  auto b = SqlitePrefStore::Open(dir / "prefs.sqlite");
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(a->Set("k", "from a"));
  EXPECT_EQ(b->GetText("k"), "from a");
}

// ---- Damaged files ----

struct DamagedFile {
  // Used as the name of the test instance and in failure messages, so it has to be unique and may
  // hold only letters, digits and underscores.
  const char* name;
  std::function<void(const fs::path&)> make;
};

// Repeats a 15-character text up to exactly `n` bytes, so files of different lengths can later be
// told apart by size.
std::string Garbage(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>("not a database\n"[i % 15]));
  return s;
}

// Ways in which the path can hold something other than a usable database. "HeaderThenJunk" passes
// an explicit length of 16 because SQLite's file signature includes the closing zero byte, which a
// plain C string would drop. With 4080 bytes of junk, the file is 4096 bytes long.
const DamagedFile kDamagedFiles[] = {
    {"Text", [](const fs::path& f) { testfiles::WriteFile(f, Garbage(8192)); }},
    {"OneByte", [](const fs::path& f) { testfiles::WriteFile(f, "x"); }},
    {"HeaderThenJunk",
     [](const fs::path& f) { testfiles::WriteFile(f, std::string("SQLite format 3\0", 16) + Garbage(4080)); }},
    {"CorruptPages",
     [](const fs::path& f) {
       {
         auto store = SqlitePrefStore::Open(f);
         ASSERT_TRUE(store);
         // About 150 KB of values, enough to spread over many pages. The store closes at the end
         // of this block, before the file is read and overwritten.
         for (int i = 0; i < 50; ++i) ASSERT_TRUE(store->Set("key" + std::to_string(i), std::string(3000, 'v')));
       }
       std::string bytes = testfiles::ReadFile(f);
       ASSERT_GT(bytes.size(), 8192u);
       // The first 4096 bytes stay as they were, so the file still begins like a real database and
       // the damage lies behind a valid header.
       for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
       testfiles::WriteFile(f, bytes);
     }},
    {"Folder",
     [](const fs::path& f) {
       fs::create_directory(f);
       testfiles::WriteFile(f / "inside.txt", "kept");
     }},
};

// GoogleTest finds this by name and uses it to print the parameter. Without it a failure would
// show the raw bytes of the struct.
void PrintTo(const DamagedFile& d, std::ostream* os) { *os << d.name; }

class EngineSqlitePrefStoreDamaged : public ::testing::TestWithParam<DamagedFile> {
 protected:
  // Fixes the time at 1700000000 seconds, given in microseconds, because the name of the file
  // moved aside ends in the current second.
  void SetUp() override { engine::Clock::Set(clock_); }
  std::shared_ptr<engine::ManualWallClock> clock_ =
      std::make_shared<engine::ManualWallClock>(int64_t{1700000000} * 1000000);
};

TEST_P(EngineSqlitePrefStoreDamaged, IsMovedAsideAndAFreshStoreWorks) {
  testfiles::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  GetParam().make(file);
  // A failed ASSERT inside `make` only leaves that function, so the test has to stop here itself.
  if (HasFatalFailure()) return;
  const std::string original = testfiles::ReadFile(file);
  const fs::path broken = dir / "prefs.sqlite.broken-1700000000";

  engine::LogCapture log;
  {
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    // The "CorruptPages" case did write key1. The new store starts empty and takes nothing over
    // from the damaged one.
    EXPECT_FALSE(store->Has("key1"));
    ASSERT_TRUE(store->Set("player_resource", "{}"));
  }
  // The player's file was replaced, so exactly one error is expected, and it must give both the
  // old path and the new one.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << log.All();
  EXPECT_TRUE(log.Contains(file.string())) << log.All();
  EXPECT_TRUE(log.Contains(broken.string())) << log.All();
  ASSERT_TRUE(fs::exists(broken));
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of unreadable bytes.
  EXPECT_TRUE(testfiles::ReadFile(broken) == original) << "the damaged file must be kept as it was";
  if (fs::is_directory(broken)) {
    EXPECT_EQ(testfiles::ReadFile(broken / "inside.txt"), "kept");
  }

  log.Clear();
  // The second opening finds the fresh store in place: the record is there and nothing is logged
  // or moved again.
  auto again = SqlitePrefStore::Open(file);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetText("player_resource"), "{}");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.All();
}

INSTANTIATE_TEST_SUITE_P(EngineSqlitePrefStore, EngineSqlitePrefStoreDamaged, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineSqlitePrefStore, SecondBrokenFileInTheSameSecondGetsItsOwnName) {
  engine::Clock::Set(std::make_shared<engine::ManualWallClock>(int64_t{1700000000} * 1000000));
  testfiles::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  engine::LogCapture log;
  testfiles::WriteFile(file, Garbage(100));
  // The store is a temporary and is closed when this statement ends, so the file can be
  // overwritten on the next line.
  ASSERT_TRUE(SqlitePrefStore::Open(file));
  testfiles::WriteFile(file, Garbage(200));
  // A write-ahead log belongs to its database. If it stayed behind, it would lie next to a fresh
  // file it has nothing to do with, so it must move along under the same new name. The sizes 100,
  // 200 and 300 show which file went where.
  testfiles::WriteFile(dir / "prefs.sqlite-wal", Garbage(300));
  ASSERT_TRUE(SqlitePrefStore::Open(file));
  EXPECT_EQ(testfiles::ReadFile(dir / "prefs.sqlite.broken-1700000000").size(), 100u);
  EXPECT_EQ(testfiles::ReadFile(dir / "prefs.sqlite.broken-1700000000-2").size(), 200u);
  EXPECT_EQ(testfiles::ReadFile(dir / "prefs.sqlite.broken-1700000000-2-wal").size(), 300u);
}

TEST(EngineSqlitePrefStore, GameStoreFallsBackToMemoryWhenNoFileCanBeMade) {
  testfiles::TempDir dir;
  // An ordinary file takes the place of the parent folder, so no folder can be created below it,
  // not even by root.
  testfiles::WriteFile(dir / "plain-file", "a file where the data folder should be");
  engine::LogCapture log;
  auto store = engine::OpenPrefStore(dir / "plain-file" / "data");
  ASSERT_TRUE(store);
  EXPECT_TRUE(dynamic_cast<engine::MemoryPrefStore*>(store.get()));
  EXPECT_TRUE(log.Contains((dir / "plain-file" / "data").string())) << log.All();
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
  // The fallback store still has to work for the rest of the session.
  ASSERT_TRUE(store->Set("k", "v"));
  EXPECT_EQ(store->GetText("k"), "v");
}

TEST(EngineSqlitePrefStore, GameStoreLivesInTheDataFolder) {
  testfiles::TempDir dir;
  engine::LogCapture log;
  {
    auto store = engine::OpenPrefStore(dir / "data");
    ASSERT_TRUE(dynamic_cast<SqlitePrefStore*>(store.get()));
    ASSERT_TRUE(store->Set("k", "v"));
  }
  EXPECT_TRUE(fs::exists(dir / "data" / engine::kPrefStoreFileName));
  EXPECT_EQ(engine::OpenPrefStore(dir / "data")->GetText("k"), "v");
}

// ---- Crash while writing ----

constexpr int kCrashKeys = 8;

// The numbers go round eight keys, so after the first eight writes each one replaces an older
// record, which is the case a kill could damage.
std::string CrashKey(int64_t n) { return "record_" + std::to_string(n % kCrashKeys); }

// A JSON text between 1 KB and 41 KB whose content follows from `n`.
std::string CrashValue(int64_t n) {
  // For n = 1 the padding is 1000 + 7919 = 8919 characters. Because the text depends on `n` alone,
  // the parent can rebuild the expected record from the number it finds inside.
  const size_t pad = 1000 + static_cast<size_t>((n * 7919) % 40000);
  return "{\"n\":" + std::to_string(n) + ",\"pad\":\"" + std::string(pad, static_cast<char>('a' + n % 26)) + "\"}";
}

// The child: writes records in a loop, reporting each finished write.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int64_t first, int ackFd) {
  auto store = SqlitePrefStore::Open(file);
  // The child leaves through _exit, with a code for each cause, so that it does not run the exit
  // handlers or flush the buffers it inherited from the test process.
  if (!store) _exit(3);
  for (int64_t n = first; n < first + 1000000; ++n) {
    if (!store->Set(CrashKey(n), CrashValue(n))) _exit(4);
    // Sent only after Set has returned true, so a number in the pipe stands for a finished write.
    // Eight bytes are well below the size up to which pipe writes are atomic, so the reader gets
    // whole numbers.
    if (write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
  }
  _exit(0);
}

TEST(EngineSqlitePrefStore, KilledWriterLeavesEveryRecordWhole) {
  testfiles::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  // The newest reported number for each key, or -1 for none. It is kept across the rounds, so a
  // later kill must not lose an older record either.
  std::vector<int64_t> lastDone(kCrashKeys, -1);
  // The kill lands at a different point of a write in each round.
  const int delaysMicros[] = {0, 37, 90, 160, 250, 410, 600, 850, 1200, 1700, 2300, 3100};
  for (int round = 0; round < static_cast<int>(std::size(delaysMicros)); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Rounds start 10,000,000 apart and write at most 1,000,000 records, so numbers rise from
    // round to round and a larger one is always newer.
    const int64_t first = int64_t{round} * 10000000;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      WriteUntilKilled(file, first, fds[1]);
    }
    // The parent must drop its copy of the write end. Otherwise the read below would wait forever
    // if the child stopped early, instead of seeing the end of the pipe.
    close(fds[1]);
    // Let it finish some writes, then kill it while it is writing more.
    const int wanted = 20 + round * 7;
    int done = 0;
    int64_t n = 0;
    while (done < wanted && read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
      lastDone[n % kCrashKeys] = n;
      ++done;
    }
    usleep(delaysMicros[round]);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(fds[0]);
    // The round counts only if the kill ended the child. An exit by itself means that opening,
    // writing or reporting failed, and its code tells which.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped on its own, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_EQ(done, wanted);

    engine::LogCapture log;
    // Recovery after the kill must happen without an error, so the file is not mistaken for a
    // damaged one. This store closes at the end of the round, before the next fork, as a SQLite
    // connection must not be carried into a child process.
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.All();
    for (int k = 0; k < kCrashKeys; ++k) {
      SCOPED_TRACE("key " + std::to_string(k));
      auto value = store->Get(CrashKey(k));
      if (lastDone[k] < 0) continue;
      ASSERT_TRUE(value);
      auto json = nlohmann::json::parse(*value, nullptr, false);
      ASSERT_FALSE(json.is_discarded()) << "partial record of " << value->size() << " bytes";
      const int64_t got = json.at("n").get<int64_t>();
      EXPECT_EQ(got % kCrashKeys, k);
      // A larger number than the last one reported is fine: the child may have finished more
      // writes before the kill arrived. A smaller one means that a reported write has vanished.
      EXPECT_GE(got, lastDone[k]) << "a finished write was lost";
      EXPECT_TRUE(*value == CrashValue(got)) << "record differs from what was written";
    }
    ASSERT_TRUE(store->Set("probe", "usable"));
    EXPECT_EQ(store->GetText("probe"), "usable");
    ASSERT_TRUE(store->Delete("probe"));
  }
}

// ---- Stores that cannot be written ----

constexpr uid_t kNobody = 65534;

// Runs `check` in a child process that may not write files it does not own
// (root drops to an ordinary user first) and gives its exit code.
int RunUnprivileged(const fs::path& dir, const std::function<int()>& check) {
  // Permission bits do not stop root, so the tests would prove nothing there. The files and the
  // folder are handed to the ordinary user, which leaves the mode bits as the only obstacle. Codes
  // from 90 up mark a failed setup, apart from the codes of the checks.
  if (::geteuid() == 0) {
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) return 90;
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return 91;
  }
  pid_t pid = fork();
  if (pid < 0) return 92;
  if (pid == 0) {
    // The group has to change first, since the process may no longer do that once it has given up
    // root.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(93);
    // The check runs in a copy of the process, where a failed expectation would not reach the
    // parent's test result. Its exit code is the only answer that comes back.
    _exit(check());
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return 94;
  return WEXITSTATUS(status);
}

TEST(EngineSqlitePrefStore, ReadOnlyStoreKeepsThePlayersDataAndChangesStayInMemory) {
  testfiles::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  {
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Set("player_resource", R"({"coin":5400})"));
    ASSERT_TRUE(store->Set("game_setting", R"({"sound":false})"));
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Taken after the store has closed, so the bytes are those of a file at rest.
  const std::string before = testfiles::ReadFile(file);

  const int code = RunUnprivileged(dir.Path(), [&] {
    engine::LogCapture log;
    auto store = engine::OpenPrefStore(dir.Path());
    auto* sqlite = dynamic_cast<SqlitePrefStore*>(store.get());
    // It must be the SQLite store in read-only mode. The memory fallback would start without the
    // player's coins.
    if (!sqlite || !sqlite->ReadOnly()) return 10;
    if (store->GetText("player_resource") != R"({"coin":5400})") return 11;
    // All three kinds of change are tried: replacing, deleting and adding. Each reports success
    // and is visible in later reads, although the file cannot take it.
    if (!store->Set("player_resource", R"({"coin":5300})") || !store->Delete("game_setting") ||
        !store->Set("new_key", "v"))
      return 12;
    if (store->GetText("player_resource") != R"({"coin":5300})" || store->Has("game_setting") ||
        store->GetText("new_key") != "v")
      return 13;
    // One error covers the opening and the three changes together.
    if (log.Count(engine::LogLevel::Error) != 1 || !log.Contains("cannot be written") || !log.Contains(file.string()))
      return 14;
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(testfiles::ReadFile(file) == before) << "the read-only store must be left as it was";
  // The folder itself is still writable, so the file could have been renamed. The loop checks that
  // it was not treated as damaged.
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
}

TEST(EngineSqlitePrefStore, UnreadableStoreIsLeftAlone) {
  testfiles::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  {
    auto store = SqlitePrefStore::Open(file);
    ASSERT_TRUE(store && store->Set("k", "v"));
  }
  fs::permissions(file, fs::perms::none);
  const int code = RunUnprivileged(dir.Path(), [&] {
    engine::LogCapture log;
    auto store = engine::OpenPrefStore(dir.Path());
    // The existing records cannot be reached, so the game runs on a memory store and the file
    // stays where it is, ready for when it can be read again.
    if (!dynamic_cast<engine::MemoryPrefStore*>(store.get())) return 10;
    if (!log.Contains("cannot be read")) return 11;
    return 0;
  });
  EXPECT_EQ(code, 0);
  // Gives access back so that the test can open the file and find the record unharmed.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(fs::exists(file));
  auto store = SqlitePrefStore::Open(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetText("k"), "v");
}

TEST(EngineSqlitePrefStore, FailingWritesAreLoggedOnceAndTheStoreStaysInPlace) {
  testfiles::TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  // The size limit and the signal setting apply to a whole process, so they are confined to a
  // child.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // A file-size limit stands in for a full disk: writes past it fail.
    ::signal(SIGXFSZ, SIG_IGN);
    // Without ignoring SIGXFSZ, the first write past the limit would end the process instead of
    // returning an error.
    engine::LogCapture log;
    auto store = SqlitePrefStore::Open(file);
    if (!store || !store->Set("player_resource", R"({"coin":1})")) _exit(10);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, to 64 KB. The hard limit stays, so the old value can be
    // restored further down.
    const rlimit full{64 * 1024, limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &full);
    const std::string big(200 * 1024, 'x');
    // Both values are over 200 KB and cannot fit. Two failures in a row must lead to a single
    // error in the log.
    if (store->Set("player_resource", big) || store->Set("player_resource", big + "y")) _exit(11);
    if (log.Count(engine::LogLevel::Error) != 1) _exit(12);
    // A failed write leaves the earlier record readable.
    if (store->GetText("player_resource") != R"({"coin":1})") _exit(13);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // With room again the same open store accepts writes, so a failure does not put it out of use
    // for good.
    if (!store->Set("player_resource", R"({"coin":2})")) _exit(14);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto store = SqlitePrefStore::Open(file);
  ASSERT_TRUE(store);
  // Read back by another process, which shows that the last write reached the file.
  EXPECT_EQ(store->GetText("player_resource"), R"({"coin":2})");
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
}

}  // namespace
