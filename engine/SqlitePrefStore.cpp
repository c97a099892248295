/*
 * Opens a key-to-text preference store backed by SQLite and falls back step by step when the file
 * cannot be used. OpenPrefStore calls Open, which tries a writable connection, then a read-only
 * one if writing is refused, and moves an unusable file aside before a second try; if no store
 * results, the caller gets one in memory. The prepared statements live as long as the store and
 * are reused by each call, so each use must reset them. On a read-only store, changes go to an
 * in-memory overlay that reads consult before the file.
 */
#include "engine/SqlitePrefStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/WallClock.h"

namespace engine {

namespace {

// How long SQLite keeps retrying a locked database before it reports SQLITE_BUSY; the calling
// thread is blocked meanwhile.
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

std::string Quoted(const std::filesystem::path& p) { return "\"" + p.string() + "\""; }

// Resets and unbinds a statement when the call using it ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
  ~StatementUse() {
    // The reset ends the read or write the statement has open. The bindings go too because
    // BindText lends SQLite the caller's memory, which may not outlive the call.
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* s_;
};

// SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so `text` must stay alive until
// the statement is unbound. The length is passed along, so the view needs no terminating NUL.
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text64(s, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs a statement that returns one text row (a pragma) and gives that text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(s, 0);
    // Only the first row is read, so a check that reports several problems yields just its first.
    // The text is copied here because sqlite3_finalize frees it.
    out.assign(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    // No row counts as success with empty text. TryOpenReadOnly relies on this to tell that the
    // table is missing.
    out.clear();
    rc = SQLITE_OK;
  }
  sqlite3_finalize(s);
  return rc;
}

// Failures that say nothing about the file itself: the file is left alone.
bool IsTransient(int rc) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
  // gives 10, SQLITE_IOERR.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_FULL:
    case SQLITE_IOERR:
      return true;
    default:
      return false;
  }
}

// Appends to the file name without a path separator: "prefs.sqlite" and "-wal" give
// "prefs.sqlite-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

// Renames the store file and its SQLite side files to "<file>.broken-<unix seconds>[-n]".
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string stamp = ".broken-" + std::to_string(Clock::UtcNowSeconds());
  std::filesystem::path target = WithSuffix(file, stamp);
  // Looks for a free name, since a rename would replace an existing file: first
  // ".broken-1700000000", then the same with "-2", "-3" and so on. symlink_status does not follow
  // links, so a dangling link also counts as taken.
  for (int n = 2; std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found; ++n) {
    target = WithSuffix(file, stamp + "-" + std::to_string(n));
  }
  // The main file goes first: if this fails, the side files have not been touched and still match
  // it.
  std::filesystem::rename(file, target, ec);
  if (ec) {
    Log::Error("Preference store: cannot move " + Quoted(file) + " aside to " + Quoted(target) + ": " + ec.message());
    return std::nullopt;
  }
  // A side file left beside a fresh store could be replayed into it.
  for (const char* suffix : kSidecarSuffixes) {
    std::filesystem::path side = WithSuffix(file, suffix);
    if (std::filesystem::symlink_status(side, ec).type() == std::filesystem::file_type::not_found) continue;
    // The suffix goes after the new name, as in "prefs.sqlite.broken-1700000000-wal", so SQLite
    // still finds the side file when the moved store is opened.
    std::filesystem::rename(side, WithSuffix(target, suffix), ec);
    if (ec) {
      Log::Error("Preference store: cannot move " + Quoted(side) + " aside: " + ec.message());
      // Reported as a failure so that Open does not create a fresh store next to the old side
      // file.
      return std::nullopt;
    }
  }
  return target;
}

// SQLite takes a file shorter than its header for an empty database and would
// write over it, so anything that is neither empty nor starts with the header
// is refused before SQLite sees it.
bool HasForeignContent(const std::filesystem::path& file) {
  static constexpr char kHeader[] = "SQLite format 3";  // with its NUL: 16 bytes
  std::error_code ec;
  // A missing or empty file is not foreign: SQLite may create or fill it.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return false;
  char head[sizeof kHeader] = {};
  std::ifstream in(file, std::ios::binary);
  // Fewer than 16 bytes, such as a five-byte text file, cannot hold the header. A file that cannot
  // be opened also ends up here, which is why Open tests read access first.
  if (!in.read(head, sizeof head)) return true;
  return !std::equal(head, head + sizeof head, kHeader);
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

// Statements are finalized before their connection is closed. Finalizing a null pointer does
// nothing, so a store whose preparation stopped halfway, or a read-only one, is cleaned up the
// same way.
SqlitePrefStore::~SqlitePrefStore() {
  sqlite3_finalize(get_);
  sqlite3_finalize(has_);
  sqlite3_finalize(set_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

// Needs the prefs table to exist, since SQLite resolves table names while preparing. Stops at the
// first failure, leaving the later statements null, and the connection then holds the error for
// TryOpen to read.
bool SqlitePrefStore::Prepare() {
  return sqlite3_prepare_v3(db_, "SELECT value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &get_,
                            nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "SELECT 1 FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &has_,
                            nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1,
                            SQLITE_PREPARE_PERSISTENT, &set_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                            nullptr) == SQLITE_OK;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::TryOpen(const std::filesystem::path& file, int& code,
                                                          std::string& message) {
  sqlite3* db = nullptr;
  // `why` is a string of its own, so a message taken from sqlite3_errmsg is copied before closing
  // the connection frees it. `db` is captured by reference and may still be null, which closing
  // accepts.
  auto fail = [&](int rc, std::string why) -> std::unique_ptr<SqlitePrefStore> {
    code = rc;
    message = std::move(why);
    sqlite3_close_v2(db);
    return nullptr;
  };
  if (HasForeignContent(file)) return fail(SQLITE_NOTADB, "the file is not an SQLite database");
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a connection even when opening fails, and it must still be closed.
  // Without one, the message comes from the code alone.
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // SQLite can open a write-protected file read-only although READWRITE was asked for, and still
  // report success. Returning SQLITE_READONLY sends Open on to TryOpenReadOnly.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");

  std::string text;
  rc = QueryText(db, "PRAGMA journal_mode=WAL", text);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  if (text != "wal") Log::Warning("Preference store " + Quoted(file) + ": journal mode is " + text + ", not wal");
  rc = QueryText(db, "PRAGMA quick_check", text);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  // The check ran but found damage, so there is no SQLite error to pass on. SQLITE_CORRUPT is not
  // transient, which makes Open move the file aside.
  if (text != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + text);
  // A process crash cannot lose a commit in WAL mode with NORMAL; a power cut
  // may lose the last ones but never tears a record.
  rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
                      nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file, db));
  // The store owns the connection from here on and closes it in its destructor, so `fail` must not
  // be used below. Code and message are copied out before the store is destroyed on return.
  db = nullptr;
  if (!store->Prepare()) {
    code = sqlite3_extended_errcode(store->db_);
    message = sqlite3_errmsg(store->db_);
    return nullptr;
  }
  return store;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::TryOpenReadOnly(const std::filesystem::path& file, int& code,
                                                                  std::string& message) {
  sqlite3* db = nullptr;
  auto fail = [&](int rc, std::string why) -> std::unique_ptr<SqlitePrefStore> {
    code = rc;
    message = std::move(why);
    sqlite3_close_v2(db);
    return nullptr;
  };
  // Without the CREATE flag, a missing file is an error here and no file is made.
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string text;
  rc = QueryText(db, "PRAGMA quick_check", text);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  if (text != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + text);
  // Asks for the table instead of creating it, as nothing can be written. `text` becomes "prefs"
  // or empty, replacing the "ok" of the check above.
  rc = QueryText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file, db));
  db = nullptr;
  store->readOnly_ = true;
  store->hasTable_ = text == "prefs";
  // Without the table, get_ and has_ stay null, and Get and Has return before using them. set_ and
  // delete_ are never prepared here, because Set and Delete turn to the overlay when readOnly_ is
  // set.
  if (store->hasTable_ &&
      (sqlite3_prepare_v3(store->db_, "SELECT value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                          &store->get_, nullptr) != SQLITE_OK ||
       sqlite3_prepare_v3(store->db_, "SELECT 1 FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                          &store->has_, nullptr) != SQLITE_OK)) {
    code = sqlite3_extended_errcode(store->db_);
    message = sqlite3_errmsg(store->db_);
    return nullptr;
  }
  return store;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      Log::Error("Preference store: cannot create the folder " + Quoted(file.parent_path()) + ": " + ec.message());
      return nullptr;
    }
  }
  // A file this process may not read says nothing about its content: left alone.
  if (std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), R_OK) != 0) {
    Log::Error("Preference store " + Quoted(file) + " cannot be read (" + std::strerror(errno) +
               "); it is left as it is");
    return nullptr;
  }
  // The first pass may move a bad file aside, and the second then creates a fresh one. A failure
  // in the second pass ends the attempt, so one call moves at most one store.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int code = SQLITE_OK;
    std::string message;
    if (auto store = TryOpen(file, code, message)) return store;
    std::string why = message + " (SQLite code " + std::to_string(code) + ")";
    const int primary = code & 0xff;
    if ((primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM) &&
        std::filesystem::is_regular_file(file, ec)) {
      // A store that opens but cannot be written keeps the player's data.
      int roCode = SQLITE_OK;
      std::string roMessage;
      if (auto store = TryOpenReadOnly(file, roCode, roMessage)) {
        Log::Error("Preference store " + Quoted(file) + " cannot be written (" + why +
                   "); the saved data is read from it and changes are kept in memory for this run only");
        return store;
      }
      // From here the read-only result decides. Only a corrupt file or one that is no database
      // goes on to be moved aside; with other codes the file stays where it is.
      code = roCode;
      why = roMessage + " (SQLite code " + std::to_string(roCode) + ")";
      if ((roCode & 0xff) != SQLITE_CORRUPT && (roCode & 0xff) != SQLITE_NOTADB) {
        Log::Error("Preference store " + Quoted(file) + " cannot be opened: " + why + "; it is left as it is");
        return nullptr;
      }
    }
    if (IsTransient(code) || attempt > 0) {
      Log::Error("Preference store " + Quoted(file) + " cannot be opened: " + why);
      return nullptr;
    }
    auto movedTo = MoveAside(file);
    if (!movedTo) {
      Log::Error("Preference store " + Quoted(file) + " is not a usable store: " + why + "; it could not be moved aside");
      return nullptr;
    }
    Log::Error("Preference store " + Quoted(file) + " is not a usable store: " + why + "; moved it to " +
               Quoted(*movedTo) + " and started a fresh store");
  }
  return nullptr;
}

// sqlite3_errmsg describes the latest call on the connection, so this must run before another
// SQLite call, including the reset done by StatementUse.
void SqlitePrefStore::LogFailure(const char* what) const {
  Log::Error(std::string("Preference store ") + Quoted(file_) + ": " + what + " failed: " + sqlite3_errmsg(db_));
}

std::optional<std::string> SqlitePrefStore::Get(std::string_view key) const {
  // An overlay entry wins even when it is nullopt: if the file holds a key and it was deleted in
  // this run, the answer is nullopt and the file is not asked.
  if (auto it = overlay_.find(key); it != overlay_.end()) return it->second;
  if (!hasTable_) return std::nullopt;
  StatementUse use(get_);
  if (BindText(get_, 1, key) != SQLITE_OK) {
    LogFailure("read");
    return std::nullopt;
  }
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(get_, 0);
    int n = sqlite3_column_bytes(get_, 0);
    // The string is built before `use` is destroyed, whose reset would invalidate `t`.
    return std::string(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(n));
  }
  // A failed read and a missing key both return nullopt; only the log tells them apart.
  if (rc != SQLITE_DONE) LogFailure("read");
  return std::nullopt;
}

bool SqlitePrefStore::Has(std::string_view key) const {
  if (auto it = overlay_.find(key); it != overlay_.end()) return it->second.has_value();
  if (!hasTable_) return false;
  StatementUse use(has_);
  if (BindText(has_, 1, key) != SQLITE_OK) {
    LogFailure("lookup");
    return false;
  }
  int rc = sqlite3_step(has_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) LogFailure("lookup");
  return false;
}

bool SqlitePrefStore::Set(std::string_view key, std::string_view value) {
  if (readOnly_) {
    // True here means the value is kept for this run; nothing reaches the file.
    overlay_.insert_or_assign(std::string(key), std::string(value));
    return true;
  }
  StatementUse use(set_);
  if (BindText(set_, 1, key) != SQLITE_OK || BindText(set_, 2, value) != SQLITE_OK ||
      sqlite3_step(set_) != SQLITE_DONE) {
    WriteFailed("write");
    return false;
  }
  writeFailing_ = false;
  return true;
}

bool SqlitePrefStore::Delete(std::string_view key) {
  if (readOnly_) {
    // The deletion is recorded as nullopt. Erasing the entry instead would let the value in the
    // file show through again.
    overlay_.insert_or_assign(std::string(key), std::nullopt);
    return true;
  }
  StatementUse use(delete_);
  // Deleting a key that does not exist also ends in SQLITE_DONE and returns true.
  if (BindText(delete_, 1, key) != SQLITE_OK || sqlite3_step(delete_) != SQLITE_DONE) {
    WriteFailed("delete");
    return false;
  }
  writeFailing_ = false;
  return true;
}

// Set and Delete share the flag: three failed writes in a row log one error, and after a write
// that succeeds the next failure is logged again.
void SqlitePrefStore::WriteFailed(const char* what) {
  if (writeFailing_) return;
  writeFailing_ = true;
  LogFailure(what);
}

std::unique_ptr<PrefStore> OpenPrefStore(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kPrefStoreFileName;
  if (auto store = SqlitePrefStore::Open(file)) {
    Log::Info("Preference store: " + file.string());
    return store;
  }
  Log::Error("Preference store: no usable file at " + Quoted(file) + "; saves are kept in memory for this run only");
  return std::make_unique<MemoryPrefStore>();
}

}  // namespace engine
