// The saved form of the application frame's feature controllers.
#include <gtest/gtest.h>

#include <string>

#include "app/quests/AchievementController.h"
#include "app/services/AdsController.h"
#include "app/AppLayer.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/services/IAPControllerLocal.h"
#include "app/data/ControllerRegistry.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "tests/support/app/ControllerTestSupport.h"
#include "tests/support/app/TestVocabulary.h"

namespace {

// {"A":v,"B":v,...} over every member of E, optionally starting with one entry.
template <typename E>
std::string EveryName(const std::string& value, const std::string& first = {}, const std::string& firstValue = {}) {
  // The entry named by first is written ahead of the loop, which then skips it so that no key
  // appears twice. With "0", "FreeGem" and "1767261600" the text begins {"FreeGem":1767261600 and
  // the other members follow at 0 in the order GetListEnum gives.
  std::string out = "{";
  if (!first.empty()) out += "\"" + first + "\":" + firstValue;
  for (E e : Helper::GetListEnum<E>()) {
    std::string name = engine::EnumToString(e);
    if (name == first) continue;
    // Longer than the opening brace means an entry is already there, so no comma leads the object.
    if (out.size() > 1) out += ",";
    out += "\"" + name + "\":" + value;
  }
  return out + "}";
}

// The order is part of the expected text: a fresh record lists its packs this way, and the stored
// case puts the loaded Gem_Pack_3 first and the rest in this same order.
const char* kPacks[] = {"Gem_Pack_1",       "Gem_Pack_2",       "Gem_Pack_3",       "Gem_Pack_4",      "Gem_Pack_5",
                        "Booster_Pack_1",   "Booster_Pack_2",   "Booster_Pack_3",   "Booster_Pack_4",  "Booster_Pack_1_1",
                        "Booster_Pack_2_1", "Booster_Pack_3_1", "Booster_Pack_4_1"};

std::string PackCounts() {
  std::string out = "{";
  for (const char* p : kPacks) out += std::string(out.size() > 1 ? "," : "") + "\"" + p + "\":0";
  return out + "}";
}

// Two enums share one object: the quest actions come first, then the test ingredients, with Login
// alone taking the given count.
std::string AchievementCounters(const std::string& login) {
  std::string out = "{";
  for (EQuestAction a : Helper::GetListEnum<EQuestAction>())
    out += std::string(out.size() > 1 ? "," : "") + "\"" + engine::EnumToString(a) + "\":" +
           (a == EQuestAction::Login ? login : "0");
  // The comma needs no check here, since Login is itself a quest action and the first loop has
  // therefore written at least one entry.
  for (apptest::ETestIngredient i : Helper::GetListEnum<apptest::ETestIngredient>())
    out += ",\"" + engine::EnumToString(i) + "\":0";
  return out + "}";
}

// Each case gives the controller's name, its storage key and event, a loader, the text of a fresh
// record, a stored text and the text expected after loading that. The stored texts leave entries
// out and add strangers such as bonusAds or vipLevel; the expected texts drop the strangers and
// fill the gaps, so a missing interAdsWatched comes back as 0.
std::vector<RecordCase> Cases() {
  const std::string placements = EveryName<EAdsRewardPlacement>("0");
  return {
      {"AdsController", "ads_data", "ON_ADS_UPDATE", Loader<AdsController>(),
       R"({"dicAdsCooldown":)" + placements + R"(,"dicAdsLimit":)" + placements + R"(,"dicAdsWatched":)" + placements +
           R"(,"rewardAdsWatched":0,"interAdsWatched":0})",
       R"({"dicAdsCooldown":{"FreeGem":1767261600},"dicAdsLimit":{"FreeSpin":2},"rewardAdsWatched":7,"bonusAds":3})",
       R"({"dicAdsCooldown":)" + EveryName<EAdsRewardPlacement>("0", "FreeGem", "1767261600") + R"(,"dicAdsLimit":)" +
           EveryName<EAdsRewardPlacement>("0", "FreeSpin", "2") + R"(,"dicAdsWatched":)" + placements +
           R"(,"rewardAdsWatched":7,"interAdsWatched":0})",
       [] {},
       [] {
         // A fresh record already holds an entry for all eleven placements, and the stored number
         // 0 corresponds to the Unix epoch.
         auto& d = IController<AdsController>::Instance().cachedData;
         EXPECT_EQ(d._dicAdsCooldown.size(), 11u);
         EXPECT_EQ(d._dicAdsCooldown.at(EAdsRewardPlacement::FreeCoin), DateTime::UnixEpoch());
       },
       [] {
         // 1767261600 seconds is midnight UTC of 1 January 2026 (1767225600) plus 36000, which
         // gives 10:00.
         auto& d = IController<AdsController>::Instance().cachedData;
         EXPECT_EQ(d._dicAdsCooldown.at(EAdsRewardPlacement::FreeGem), DateTime(2026, 1, 1, 10, 0, 0));
       }},
      {"IAPControllerLocal", "data_iap", "EVENT_ON_IAP_CHANGE", Loader<IAPControllerLocal>(),
       R"({"dicPackBought":)" + PackCounts() + R"(,"dicPlacement":{},"lstGrantedTransaction":[]})",
       R"({"dicPlacement":{"Gem_Pack_2":"shop"},"dicPackBought":{"Gem_Pack_3":2},"vipLevel":2})",
       R"({"dicPackBought":{"Gem_Pack_3":2,"Gem_Pack_1":0,"Gem_Pack_2":0,"Gem_Pack_4":0,"Gem_Pack_5":0,)"
       R"("Booster_Pack_1":0,"Booster_Pack_2":0,"Booster_Pack_3":0,"Booster_Pack_4":0,"Booster_Pack_1_1":0,)"
       R"("Booster_Pack_2_1":0,"Booster_Pack_3_1":0,"Booster_Pack_4_1":0},"dicPlacement":{"Gem_Pack_2":"shop"},)"
       R"("lstGrantedTransaction":[]})",
       [] {}, [] { EXPECT_EQ(IController<IAPControllerLocal>::Instance().cachedData.GetTotalPackBought(), 0); },
       [] { EXPECT_EQ(IController<IAPControllerLocal>::Instance().cachedData.GetTotalPackBought(), 2); }},
      {"AchievementController", "achievement", "EVENT_ON_ACHIEVEMENT_CHANGE", Loader<AchievementController>(),
       R"({"dicAchivementProgress":)" + AchievementCounters("0") + R"(,"dicRewardedId":{}})",
       R"({"dicRewardedId":{"Login":1},"dicAchivementProgress":{"Login":4},"trophies":[1]})",
       R"({"dicAchivementProgress":)" + AchievementCounters("4") + R"(,"dicRewardedId":{"Login":1}})"},
      {"DailyQuestControllerLocal", "daily_quest", "EVENT_ON_DAILY_QUEST_CHANGE", Loader<DailyQuestControllerLocal>(),
       R"({"lstQuestToday":[],"dicQuestProgress":)" + EveryName<EQuestAction>("0") + R"(,"lstQuestClaimed":[]})",
       R"({"lstQuestClaimed":["Login"],"streak":3})",
       R"({"lstQuestToday":[],"dicQuestProgress":)" + EveryName<EQuestAction>("0") +
           R"(,"lstQuestClaimed":["Login"]})"},
  };
}

class AppFeatureRecords : public ControllerTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(AppFeatureRecords, FreshRecordWritesItsExactText) { CheckFreshRecord(GetParam()); }
TEST_P(AppFeatureRecords, StoredRecordWithUnknownAndMissingMembersLoads) { CheckStoredRecord(GetParam()); }

// ValuesIn copies the vector, so the temporary from Cases may go away; each of the four cases runs
// through both tests above.
INSTANTIATE_TEST_SUITE_P(Controllers, AppFeatureRecords, ::testing::ValuesIn(Cases()), RecordCaseName);

TEST(AppFeatureRegistration, RegistersEachControllerUnderItsClassName) {
  RegisterAppFeatureControllers();
  for (const char* name : {"AdsController", "AchievementController", "IAPControllerLocal", "DailyQuestControllerLocal"}) {
    EXPECT_TRUE(ControllerRegistry::Has(name)) << name;
    // The registry outlives this test, so the names are taken out again to keep later tests in the
    // process from finding them.
    ControllerRegistry::Unregister(name);
  }
}

}  // namespace
