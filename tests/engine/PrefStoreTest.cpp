// Behaviour shared by every preference store, run over the in-memory and the
// SQLite store alike.
#include "engine/PrefStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/SqlitePrefStore.h"
#include "tests/support/engine/TestFiles.h"

namespace {

// One store under test: name labels the test instance, and make builds a fresh store, using the
// test's temporary directory if it needs a file.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<engine::PrefStore>(const testfiles::TempDir&)> make;
};

const StoreKind kStoreKinds[] = {
    {"Memory", [](const testfiles::TempDir&) { return std::make_unique<engine::MemoryPrefStore>(); }},
    {"Sqlite", [](const testfiles::TempDir& dir) -> std::unique_ptr<engine::PrefStore> {
       return engine::SqlitePrefStore::Open(dir / "prefs.sqlite");
     }},
};

// gtest finds this by argument-dependent lookup, so it must stay in StoreKind's namespace; without
// it, parameters print as raw bytes.
void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }

class PrefStoreBehaviour : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    store_ = GetParam().make(dir_);
    // A fatal failure here makes gtest skip the test body, which is why the tests can dereference
    // store_ unchecked.
    ASSERT_TRUE(store_);
  }
  // Declared before store_ so that it is destroyed after it: the store lets go of its file while
  // the directory object still exists.
  testfiles::TempDir dir_;
  std::unique_ptr<engine::PrefStore> store_;
};

TEST_P(PrefStoreBehaviour, MissingKeyIsAbsent) {
  EXPECT_FALSE(store_->Get("player_resource"));
  EXPECT_FALSE(store_->Has("player_resource"));
  // GetText returns the same empty text for a missing key and an empty value; Get and Has tell
  // them apart.
  EXPECT_EQ(store_->GetText("player_resource"), "");
  EXPECT_TRUE(store_->Delete("player_resource"));
}

TEST_P(PrefStoreBehaviour, StoresAnyKeyAndTextExactly) {
  struct Case {
    std::string key;
    std::string value;
  };
  // Strings with a NUL are given explicit lengths, since the constructor would otherwise stop at
  // the NUL. The key of 10 characters would shrink to "nul" and collide with the next case.
  const std::vector<Case> cases = {
      {"player_resource", R"({"dicResource":{"Coin":120,"Gem":3},"lstExpire":[]})"},
      {"", "the empty key"},
      {"empty_value", ""},
      {"it's", "it's \"quoted\" \\ and 'single'"},
      {"injection_value", "x'); DROP TABLE prefs; --"},
      {"'); DELETE FROM prefs; --", "a key made of SQL"},
      {"unicode_ключ_\xF0\x9F\x8D\x94", "значение \xF0\x9F\x8D\x95"},
      {"line\nbreak", "line1\nline2\ttab\r\n"},
      {std::string("nul\0inside", 10), std::string("a\0b\0", 4)},
      {"nul", "distinct from the key with a NUL after it"},
      {"large", std::string(1 << 20, 'z')},
  };
  // Everything is written before anything is read back, so two keys that the store confuses would
  // show up as a wrong value.
  for (const auto& c : cases) ASSERT_TRUE(store_->Set(c.key, c.value)) << c.key;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(store_->Has(c.key));
    auto got = store_->Get(c.key);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), c.value.size());
    // Compared inside EXPECT_TRUE, so a mismatch in the value of 1,048,576 characters does not
    // print both strings.
    EXPECT_TRUE(*got == c.value);
  }
}

TEST_P(PrefStoreBehaviour, EmptyValueIsStoredNotMissing) {
  ASSERT_TRUE(store_->Set("timer_system", ""));
  EXPECT_TRUE(store_->Has("timer_system"));
  ASSERT_TRUE(store_->Get("timer_system"));
  EXPECT_EQ(*store_->Get("timer_system"), "");
}

TEST_P(PrefStoreBehaviour, SetReplacesTheWholeValue) {
  ASSERT_TRUE(store_->Set("k", std::string(5000, 'a')));
  ASSERT_TRUE(store_->Set("k", "short"));
  EXPECT_EQ(store_->GetText("k"), "short");
  // Going from 5000 characters to 5 and up to 7000 would reveal a leftover tail or a cut-off
  // value.
  ASSERT_TRUE(store_->Set("k", std::string(7000, 'b')));
  EXPECT_EQ(store_->GetText("k"), std::string(7000, 'b'));
}

TEST_P(PrefStoreBehaviour, DeleteRemovesOnlyThatKey) {
  ASSERT_TRUE(store_->Set("a", "1"));
  ASSERT_TRUE(store_->Set("b", "2"));
  ASSERT_TRUE(store_->Delete("a"));
  EXPECT_FALSE(store_->Has("a"));
  EXPECT_FALSE(store_->Get("a"));
  EXPECT_EQ(store_->GetText("b"), "2");
  // Deleting a key that is already gone still reports success, and the key can be set again
  // afterwards.
  EXPECT_TRUE(store_->Delete("a"));
  ASSERT_TRUE(store_->Set("a", "again"));
  EXPECT_EQ(store_->GetText("a"), "again");
}

TEST_P(PrefStoreBehaviour, KeysAreCaseSensitive) {
  ASSERT_TRUE(store_->Set("Key", "upper"));
  ASSERT_TRUE(store_->Set("key", "lower"));
  EXPECT_EQ(store_->GetText("Key"), "upper");
  EXPECT_EQ(store_->GetText("key"), "lower");
  EXPECT_FALSE(store_->Has("KEY"));
}

// Runs each TEST_P once per store kind. The kind's name becomes part of the test name, so it must
// be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EnginePrefStore, PrefStoreBehaviour, ::testing::ValuesIn(kStoreKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
