#pragma once
// The preference store on disk: one SQLite table key -> text in WAL mode.
// Every Set and Delete is its own transaction, so a crash leaves each record
// either as it was or as written, never half-written. A file that is not a
// valid store is logged, moved aside as "<file>.broken-<unix seconds>" and
// replaced by a fresh store. A healthy store that cannot be written (a
// read-only file) is never moved: it is read as it is, changes are kept in
// memory for the run, and one error says so. A file that cannot be read at all
// is left alone and no store is made.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store's file name inside the data folder.
inline constexpr const char* kPrefStoreFileName = "prefs.sqlite";

class SqlitePrefStore : public PrefStore {
 public:
  // Opens or creates the store at `file`, creating missing folders. Returns
  // nullptr (with an error in the log) only when no store can be made there.
  static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& file);

  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::optional<std::string> Get(std::string_view key) const override;
  bool Set(std::string_view key, std::string_view value) override;
  bool Has(std::string_view key) const override;
  bool Delete(std::string_view key) override;

  const std::filesystem::path& File() const { return file_; }
  // The file could not be opened for writing: reads come from it, changes
  // stay in memory.
  bool ReadOnly() const { return readOnly_; }

 private:
  SqlitePrefStore(std::filesystem::path file, sqlite3* db);
  // Opens and checks `file`; on failure gives the SQLite code and message.
  static std::unique_ptr<SqlitePrefStore> TryOpen(const std::filesystem::path& file, int& code, std::string& message);
  // Opens a healthy store that refuses writes, for reading only.
  static std::unique_ptr<SqlitePrefStore> TryOpenReadOnly(const std::filesystem::path& file, int& code,
                                                          std::string& message);
  bool Prepare();
  void LogFailure(const char* what) const;
  // A failing write is logged once until a write succeeds again.
  void WriteFailed(const char* what);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* has_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  bool readOnly_ = false;
  bool hasTable_ = true;
  bool writeFailing_ = false;
  // Read-only stores: values set (or, as nullopt, deleted) during the run.
  std::map<std::string, std::optional<std::string>, std::less<>> overlay_;
};

// The game's store: `<dataDir>/prefs.sqlite`, or an in-memory store (with an
// error in the log) when no file can be used, so the game still runs.
std::unique_ptr<PrefStore> OpenPrefStore(const std::filesystem::path& dataDir);

}  // namespace engine
