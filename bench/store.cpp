// The preference store on disk: a save of every record (20 records of about
// 2 KB of JSON, one write each) and reading them all back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/SqlitePrefStore.h"

namespace {

constexpr int kRecords = 20;

// About 2 KB of JSON shaped like a saved record.
std::string RecordText(int index, int revision) {
  engine::Json j = engine::Json::object();
  j["revision"] = revision;
  j["dicResource"] = {{"Coin", 1200 + index}, {"Gem", 35}, {"Fame", 410}};
  engine::Json items = engine::Json::array();
  // Adds items until the array's own text reaches 1900 characters; the fields around it bring the
  // record to about 2 KB.
  for (int i = 0; items.dump().size() < 1900; ++i) {
    // The values vary by item and record: item 3 of record 2 gets level (21 + 2) % 10 = 3 and is
    // locked, because 3 is divisible by 3.
    items.push_back({{"id", i}, {"level", (i * 7 + index) % 10}, {"unlocked", i % 3 != 0},
                     {"expireAt", "2024-05-01T00:00:00Z"}});
  }
  j["lstItems"] = std::move(items);
  return j.dump();
}

// Gives each run its own directory and a store already holding all the records.
class StoreFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    // mkdtemp overwrites the X characters in place, so it needs a writable string, and pattern
    // then holds the real directory name.
    std::string pattern = (std::filesystem::temp_directory_path() / "cooking-game-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store_ = engine::SqlitePrefStore::Open(dir_ / engine::kPrefStoreFileName);
    for (int i = 0; i < kRecords; ++i) {
      keys_.push_back("record_" + std::to_string(i));
      // Both revisions are built here, so making the JSON is not part of the timed saves.
      texts_.push_back({RecordText(i, 0), RecordText(i, 1)});
      if (store_) store_->Set(keys_.back(), texts_.back()[0]);
    }
  }
  // The store is closed before its directory is deleted. The vectors are cleared because SetUp
  // appends to them, and a second run would otherwise hold 40 keys.
  void TearDown(const benchmark::State&) override {
    store_.reset();
    keys_.clear();
    texts_.clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 protected:
  std::filesystem::path dir_;
  std::unique_ptr<engine::SqlitePrefStore> store_;
  std::vector<std::string> keys_;
  std::vector<std::vector<std::string>> texts_;
};

BENCHMARK_F(StoreFixture, SaveEveryRecord)(benchmark::State& state) {
  if (!store_) {
    state.SkipWithError("cannot open the store");
    return;
  }
  int revision = 0;
  for (auto _ : state) {
    // Alternates 1, 0, 1 and so on. SetUp stored revision 0, so each save writes text that differs
    // from what is there.
    revision ^= 1;
    for (int i = 0; i < kRecords; ++i) {
      if (!store_->Set(keys_[i], texts_[i][revision])) state.SkipWithError("write failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  // One length serves for all the texts: Coin runs from 1200 to 1219, and level and revision stay
  // one digit, so the sizes are equal.
  state.SetBytesProcessed(state.iterations() * kRecords * static_cast<int64_t>(texts_[0][0].size()));
}

BENCHMARK_F(StoreFixture, LoadEveryRecord)(benchmark::State& state) {
  if (!store_) {
    state.SkipWithError("cannot open the store");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      auto text = store_->Get(keys_[i]);
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace
