#include <gtest/gtest.h>

#include "app/DataSystem.h"
#include "app/GameTypes.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

TEST(AppDataSystem, LoadsShippedBuildVersionAndReportsMissingAssets) {
  engine::Runtime rt;
  auto* ds = engine::GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  ASSERT_EQ(DataSystem::Instance(), ds);
  BuildVersion bv = ds->Get<BuildVersion>("BuildVersion");
  EXPECT_EQ(bv.buildType, EBuildType::Publish);
  bv.CorrectPlatform();
  EXPECT_EQ(bv.platform, EPlatform::Android);
  engine::LogCapture cap;
  DataSystem::RegisterAsset<BuildVersion>("NoSuchAsset");
  auto errors = ds->LoadAll();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoSuchAsset.json"), std::string::npos);
  EXPECT_EQ(ds->Get<BuildVersion>("NoSuchAsset").version, 1);  // a default record, no crash
}
