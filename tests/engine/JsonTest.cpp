/*
 * Checks how records are written to JSON text and read back, and what happens to input that does
 * not fit. A record lists its members in a macro, and the text follows that list. Unknown members
 * and map keys are skipped, enum numbers outside the int range are clamped with a note, and wrong
 * types or numbers too large for a double are errors. The throwing reader reports a field path,
 * while the Try forms return an empty result and fill a message. The last part covers maps that
 * keep their authored order.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class EKind : int { Coin = 0, Gem = 1, Fame = 2 };

struct Cell {
  int a = 1;
  float f = 0.1f;
  JSON_RECORD(Cell, a, f)
};

struct Record {
  std::map<EKind, int> dicKind;
  std::vector<Cell> cells;
  std::optional<std::string> name;
  EKind kind = EKind::Gem;
  std::map<std::string, long long> dic;
  JSON_RECORD(Record, dicKind, cells, name, kind, dic)
};

// A record defined apart from its declaration (engine/JsonRecord.h's path).
struct EnumRecord {
  EKind kind = EKind::Gem;
  std::vector<EKind> kinds;
  JSON_RECORD_DECL(EnumRecord)
};
// Members are listed here instead of inside the struct, which holds the declaration alone.
JSON_RECORD_DEFINE(EnumRecord, kind, kinds)

TEST(EngineJson, WritesMembersInDeclarationOrderWithEnumRules) {
  Record r;
  r.dicKind[EKind::Coin] = 100;
  r.cells.push_back({});
  // An enum is written by name as a map key (Coin) but by number as a value (1 for Gem); an empty
  // optional becomes null.
  EXPECT_EQ(engine::ToJsonText(r),
            R"({"dicKind":{"Coin":100},"cells":[{"a":1,"f":0.1}],"name":null,"kind":1,"dic":{}})");
}

TEST(EngineJson, UnknownMembersIgnoredMissingKeepDefaults) {
  Record r;
  // Nope names no EKind, so its entry is dropped and one key stays; the cell that lacks f keeps
  // 0.1.
  engine::FromJsonText(R"({"zzz":5,"cells":[{"a":3}],"dicKind":{"Gem":2,"Nope":9}})", r);
  ASSERT_EQ(r.cells.size(), 1u);
  EXPECT_EQ(r.cells[0].a, 3);
  EXPECT_FLOAT_EQ(r.cells[0].f, 0.1f);
  EXPECT_EQ(r.kind, EKind::Gem);
  EXPECT_EQ(r.dicKind.size(), 1u);
  EXPECT_EQ(r.dicKind.at(EKind::Gem), 2);
}

TEST(EngineJson, ErrorsNameTheFieldPath) {
  Record r;
  try {
    // The second cell is the bad one, so the path carries the zero-based index 1.
    engine::FromJsonText(R"({"cells":[{"a":2},{"a":"x"}]})", r);
    FAIL() << "expected an error";
  } catch (const engine::JsonError& e) {
    EXPECT_EQ(e.Path(), "cells[1].a");
  }
  std::string err;
  EXPECT_FALSE(engine::TryFromJsonText<Record>("{not json", &err));
  EXPECT_FALSE(err.empty());
}

// Found by fuzzing: a number too large for a double is nlohmann's
// out_of_range, not a parse_error, and escaped every reader; a text made of
// outside bytes that are not UTF-8 made every writer throw.
TEST(EngineJson, NumberTooLargeIsAnErrorAndBadUtf8IsReplaced) {
  for (const char* text : {R"({"cells":[{"a":1e400}]})", R"({"dic":{"x":-6e13920}})", "[1e999]"}) {
    std::string err;
    EXPECT_FALSE(engine::TryFromJsonText<Record>(text, &err)) << text;
    EXPECT_NE(err.find("number overflow"), std::string::npos) << err;
    err.clear();
    EXPECT_FALSE(engine::TryRecordFromJsonText<Record>(text, &err)) << text;
    EXPECT_NE(err.find("number overflow"), std::string::npos) << err;
  }
  Record r;
  // The literal is split because \xFF followed by b would be read as one longer hex escape. Each
  // of the two bad bytes becomes U+FFFD, which is EF BF BD in UTF-8.
  r.name = std::string("a\xCA\xFF" "b");
  const std::string written = engine::ToJsonText(r);
  EXPECT_NE(written.find("\"name\":\"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\""), std::string::npos) << written;
  EXPECT_EQ(engine::RecordToJsonText(r), written);
  auto again = engine::TryFromJsonText<Record>(written);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->name, "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

// Found by fuzzing: an enum read a large number through a cast that is
// undefined; it now saturates as whole numbers do, with a note.
TEST(EngineJson, EnumOutOfRangeSaturatesWithANote) {
  for (const auto& [text, kept] : std::vector<std::pair<std::string, int>>{
           {R"({"kind":8.1e39})", std::numeric_limits<int>::max()},
           {R"({"kind":5000000000})", std::numeric_limits<int>::max()},
           {R"({"kind":-1e300})", std::numeric_limits<int>::min()},
           {R"({"kind":2})", 2}}) {
    // Notes are gathered by an object that is alive during the read, so it is declared first; a
    // fresh one per case keeps the counts apart.
    engine::JsonReadNotes notes;
    auto r = engine::TryFromJsonText<Record>(text);
    ASSERT_TRUE(r) << text;
    EXPECT_EQ(static_cast<int>(r->kind), kept) << text;
    EXPECT_EQ(notes.Notes().size(), kept == 2 ? 0u : 1u) << text;
  }
  EXPECT_FALSE(engine::TryFromJsonText<Record>(R"({"kind":"Gem"})"));

  engine::JsonReadNotes notes;
  auto r = engine::TryRecordFromJsonText<EnumRecord>(R"({"kind":8.1e39,"kinds":[1,-1e300]})");
  ASSERT_TRUE(r);
  EXPECT_EQ(static_cast<int>(r->kind), std::numeric_limits<int>::max());
  ASSERT_EQ(r->kinds.size(), 2u);
  EXPECT_EQ(r->kinds[0], EKind::Gem);
  EXPECT_EQ(static_cast<int>(r->kinds[1]), std::numeric_limits<int>::min());
  // One note for kind and one for the second entry of kinds.
  EXPECT_EQ(notes.Notes().size(), 2u);
}

TEST(EngineJson, FloatsRoundTripExactly) {
  for (float v : {0.1f, 1.0f / 3.0f, 123456.789f, -0.0f, 1e-7f}) {
    Cell c;
    c.f = v;
    Cell back;
    engine::FromJsonText(engine::ToJsonText(c), back);
    EXPECT_EQ(back.f, v);
  }
}

}  // namespace

#include "engine/OrderedMap.h"

namespace {
struct Table {
  engine::OrderedMap<EKind, float> thresholds;
  engine::OrderedMap<int, float> byNumber;
  JSON_RECORD(Table, thresholds, byNumber)
};

TEST(EngineOrderedMap, KeepsAuthoredOrderThroughJson) {
  Table t;
  // Bogus is no enumerator and x is no number, so both entries are dropped while the rest keep
  // their places: 80 stays ahead of 20.
  engine::FromJsonText(R"({"thresholds":{"Fame":0.9,"Coin":0.5,"Bogus":1,"Gem":0.1},"byNumber":{"80":1.5,"x":2,"20":1.1}})", t);
  ASSERT_EQ(t.thresholds.size(), 3u);
  EXPECT_EQ(t.thresholds.begin()->first, EKind::Fame);
  EXPECT_EQ((t.thresholds.begin() + 1)->first, EKind::Coin);
  EXPECT_EQ(t.byNumber.begin()->first, 80);
  EXPECT_EQ(engine::ToJsonText(t), R"({"thresholds":{"Fame":0.9,"Coin":0.5,"Gem":0.1},"byNumber":{"80":1.5,"20":1.1}})");
  EXPECT_FLOAT_EQ(t.thresholds.at(EKind::Gem), 0.1f);
  EXPECT_EQ(t.thresholds.TryGet(static_cast<EKind>(9)), nullptr);
}
}  // namespace
