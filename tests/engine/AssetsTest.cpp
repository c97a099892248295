/*
 * Loads small JSON and text fixtures through engine::Assets and checks the values and the error
 * texts. Two record types read the same customer list, one with a Validate function and one
 * without, which shows that the value check belongs to the type and not to the file. A load gives
 * a result that is true with a value or false with a message, so the tests assert it before they
 * dereference it. The last tests cover how the root folder is chosen and the result type on its
 * own.
 */
#include "engine/Assets.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/support/engine/TestFiles.h"

namespace {

namespace fs = std::filesystem;

// The fixtures are found from the compiled-in asset folder: /src/assets gives
// /src/tests/engine/fixtures. That path must not end in a slash, since parent_path would then
// strip only the slash.
const fs::path kFixtures = fs::path(GAME_SOURCE_ASSETS).parent_path() / "tests" / "engine" / "fixtures";

// The JSON map names these members as text, so a bad entry is reported as moodScale.Angry and not
// by its number.
enum class EMood : int { Happy = 0, Angry = 1 };

struct TestCustomerConfig {
  std::string name;
  int patience = 0;
  float speed = 1.0f;
  JSON_RECORD(TestCustomerConfig, name, patience, speed)
};

// An asset that refuses values the game could not run with.
struct DataTestCustomer {
  std::vector<TestCustomerConfig> customers;
  float tipRate = 0.0f;
  std::map<EMood, float> moodScale;
  JSON_RECORD(DataTestCustomer, customers, tipRate, moodScale)

  static std::optional<std::string> Validate(const DataTestCustomer& data) {
    // The text holds only the field and the reason; the loader puts the file name in front of it.
    if (data.customers.empty()) return "customers: the list is empty";
    // Stops at the first bad customer, so one message comes back even when several are wrong. The
    // index counts from 0: customers[1] is the second entry.
    for (size_t i = 0; i < data.customers.size(); ++i) {
      if (data.customers[i].patience <= 0) {
        return "customers[" + std::to_string(i) + "].patience: must be above 0, is " +
               std::to_string(data.customers[i].patience);
      }
    }
    return std::nullopt;
  }
};

// The same fields without a check.
struct DataTestCustomerUnchecked {
  std::vector<TestCustomerConfig> customers;
  JSON_RECORD(DataTestCustomerUnchecked, customers)
};

// Checked while compiling: if Validate stopped matching what the concept asks for, the build would
// break here instead of the check dropping out of the load without notice.
static_assert(engine::ValidatedAsset<DataTestCustomer>);
static_assert(!engine::ValidatedAsset<DataTestCustomerUnchecked>);

TEST(EngineAssets, LoadsATypedRecord) {
  engine::Assets assets(kFixtures);
  auto result = assets.LoadAsset<DataTestCustomer>("DataTestCustomer");
  ASSERT_TRUE(result) << result.Error();
  EXPECT_EQ(result.Error(), "");
  ASSERT_EQ(result->customers.size(), 3u);
  EXPECT_EQ(result->customers[0].name, "Ada");
  EXPECT_EQ(result->customers[0].patience, 30);
  EXPECT_EQ(result->customers[0].speed, 1.5f);
  EXPECT_EQ(result->customers[1].speed, 1.0f) << "a missing field keeps its default";
  EXPECT_EQ(result->customers[2].speed, 0.8f);
  EXPECT_EQ(result->tipRate, 0.1f);
}

TEST(EngineAssets, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* asset;
    std::string error;
  };
  // The first five cases fail while fields are read, the last two in Validate, yet both kinds read
  // alike. A root of the wrong kind has no field path to give.
  const Case cases[] = {
      {"DataTestCustomerBadType", "DataTestCustomerBadType.json: customers[3].patience: expected a number, got string"},
      {"DataTestCustomerBadFloat", "DataTestCustomerBadFloat.json: customers[0].speed: expected a number, got string"},
      {"DataTestCustomerBadMap", "DataTestCustomerBadMap.json: moodScale.Angry: expected a number, got string"},
      {"DataTestCustomerNotList", "DataTestCustomerNotList.json: customers: expected an array, got object"},
      {"DataTestCustomerArray", "DataTestCustomerArray.json: expected an object"},
      {"DataTestCustomerZeroPatience", "DataTestCustomerZeroPatience.json: customers[1].patience: must be above 0, is 0"},
      {"DataTestCustomerEmpty", "DataTestCustomerEmpty.json: customers: the list is empty"},
  };
  engine::Assets assets(kFixtures);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asset);
    auto result = assets.LoadAsset<DataTestCustomer>(c.asset);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Error(), c.error);
  }
}

TEST(EngineAssets, UnreadableFilesAreReportedWithTheFileName) {
  struct Case {
    const char* asset;
    std::vector<std::string> mentions;
  };
  // Only parts of each message are compared, because the parser's own wording is not fixed here
  // and the fixture folder differs between machines.
  const Case cases[] = {
      {"DataTestCustomerSyntax", {"DataTestCustomerSyntax.json: ", "line 4"}},
      {"DataTestCustomerBlank", {"DataTestCustomerBlank.json: ", "unexpected end of input"}},
      {"DataTestMissing", {"DataTestMissing.json: file not found", (kFixtures / "data/DataTestMissing.json").string()}},
      {"../DataTestCustomer", {"not a valid asset name"}},
      {"", {"not a valid asset name"}},
  };
  engine::Assets assets(kFixtures);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asset);
    auto result = assets.LoadAsset<DataTestCustomer>(c.asset);
    ASSERT_FALSE(result);
    for (const auto& m : c.mentions) EXPECT_NE(result.Error().find(m), std::string::npos) << result.Error();
    // nlohmann::json starts its exception texts with this prefix, so finding it would mean a raw
    // library message had reached the caller.
    EXPECT_EQ(result.Error().find("[json.exception"), std::string::npos) << result.Error();
  }
}

TEST(EngineAssets, ValidationRunsOnlyForTypesThatDeclareIt) {
  engine::Assets assets(kFixtures);
  // DataTestCustomer refuses this same fixture for the patience of 0, so it loads here only
  // because this type has no Validate.
  auto unchecked = assets.LoadAsset<DataTestCustomerUnchecked>("DataTestCustomerZeroPatience");
  ASSERT_TRUE(unchecked) << unchecked.Error();
  EXPECT_EQ(unchecked->customers.at(1).patience, 0);
}

TEST(EngineAssets, ReadsTextFilesInsideTheRootOnly) {
  engine::Assets assets(kFixtures);
  auto csv = assets.ReadText("text/terms.csv");
  ASSERT_TRUE(csv) << csv.Error();
  EXPECT_EQ(*csv, "key,en,vi\nhello,\"Hello, chef\",Xin chao\n");

  // The first two paths lead to this very source file, so the refusal cannot be put down to a
  // missing file. The second enters a real folder before it climbs out, which a look at the start
  // of the path would miss.
  for (const char* path : {"../AssetsTest.cpp", "text/../../AssetsTest.cpp", "/etc/hostname", ""}) {
    SCOPED_TRACE(path);
    auto outside = assets.ReadText(path);
    ASSERT_FALSE(outside);
    EXPECT_NE(outside.Error().find("not a path inside the asset folder"), std::string::npos) << outside.Error();
  }
  auto folder = assets.ReadText("text");
  ASSERT_FALSE(folder);
  // rfind with position 0 can match only at the very start, which makes this a starts-with test.
  EXPECT_EQ(folder.Error().rfind("text: not a file", 0), 0u) << folder.Error();
  auto missing = assets.ReadText("text/none.csv");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Error().rfind("text/none.csv: file not found", 0), 0u) << missing.Error();
}

// The inner blocks keep one ScopedEnv from overlapping the next, as they change the same
// process-wide variable.
TEST(EngineAssets, RootFromOptionThenEnvironmentThenSourceTree) {
  {
    testfiles::ScopedEnv env("GAME_ASSETS", std::nullopt);
    EXPECT_EQ(engine::Assets::ResolveRoot(), fs::path(GAME_SOURCE_ASSETS));
    EXPECT_EQ(engine::Assets().Root(), fs::path(GAME_SOURCE_ASSETS));
    EXPECT_EQ(engine::Assets::ResolveRoot(fs::path("/opt/assets")), fs::path("/opt/assets"));
  }
  {
    testfiles::ScopedEnv env("GAME_ASSETS", "/from/env");
    EXPECT_EQ(engine::Assets::ResolveRoot(), fs::path("/from/env"));
    // An empty path counts as no option, so the environment decides; the block below shows the
    // same for an empty variable.
    EXPECT_EQ(engine::Assets::ResolveRoot(fs::path("")), fs::path("/from/env"));
    EXPECT_EQ(engine::Assets::ResolveRoot(fs::path("/opt/assets")), fs::path("/opt/assets"));
  }
  {
    testfiles::ScopedEnv env("GAME_ASSETS", "");
    EXPECT_EQ(engine::Assets::ResolveRoot(), fs::path(GAME_SOURCE_ASSETS));
  }
}

TEST(EngineAssets, ResultCanHoldText) {
  // Value and error are both strings here, so only the two named functions tell them apart.
  auto ok = engine::AssetResult<std::string>::Success("value");
  auto bad = engine::AssetResult<std::string>::Failure("why");
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, "value");
  EXPECT_EQ(ok.Error(), "");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.Error(), "why");
}

}  // namespace
