#pragma once
// The preference store: text values by text key, where the game keeps its
// saved records. PrefStore is the interface the game holds; MemoryPrefStore
// keeps everything in memory (tests, headless runs); SqlitePrefStore keeps it
// in a file (SqlitePrefStore.h).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PrefStore {
 public:
  virtual ~PrefStore() = default;

  // The text stored under `key`, or nullopt when there is none.
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  // Stores `value` under `key`, replacing any earlier value. False (and an
  // error in the log) when the value could not be stored.
  virtual bool Set(std::string_view key, std::string_view value) = 0;
  virtual bool Has(std::string_view key) const = 0;
  // Removes `key`; removing a missing key succeeds. False when it failed.
  virtual bool Delete(std::string_view key) = 0;

  // The stored text, or the empty text when there is none.
  std::string GetText(std::string_view key) const { return Get(key).value_or(std::string()); }
};

class MemoryPrefStore : public PrefStore {
 public:
  std::optional<std::string> Get(std::string_view key) const override;
  bool Set(std::string_view key, std::string_view value) override;
  bool Has(std::string_view key) const override;
  bool Delete(std::string_view key) override;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
