/*
 * Registers a record type that has no asset file, loads everything, and checks that the load
 * yields one error naming that file while the record stays readable with its defaults.
 */
#include <gtest/gtest.h>

#include "app/startup/DataSystem.h"
#include "app/GameTypes.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {
struct MissingAsset {
  static constexpr const char* kAssetName = "NoSuchAsset";
  // Seven instead of zero, so that a default record can be told from a zeroed one.
  int value = 7;
  JSON_RECORD(MissingAsset, value)
};
struct ShippedBuild : BuildVersion {
  static constexpr const char* kAssetName = "BuildVersion";
};
}  // namespace

TEST(AppDataSystem, LoadsRegisteredAssetsAndReportsMissingOnes) {
  engine::Runtime rt;
  auto* ds = engine::GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  ASSERT_EQ(DataSystem::Instance(), ds);
  engine::LogCapture cap;
  DataSystem::RegisterAsset<MissingAsset>();
  auto errors = ds->LoadAll();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoSuchAsset.json"), std::string::npos);
  EXPECT_EQ(DataSystem::Get<MissingAsset>().value, 7);  // a default record, no crash
}
