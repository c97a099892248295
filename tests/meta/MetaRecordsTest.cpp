// The saved form of the meta game's data controllers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/data/ControllerRegistry.h"
#include "app/data/ICommonDataBackend.h"
#include "core/Helper.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/MetaLayer.h"
#include "meta/PartnerRefferalLocal.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace {

// Each row gives the class name, storage key, change event and loader, then the text of a fresh
// record, a stored text with gaps and extras, and the text expected after loading it. In the wheel
// row, the unknown wheelSkin is dropped and the missing todaySpin and totalSpin come back as 0.
// The wheel row also carries functions that check the loaded value itself.
std::vector<RecordCase> Cases() {
  return {
      {"LuckyWheelControllerLocal", "lucky_wheel", "ON_LUCKY_SPIN", Loader<LuckyWheelControllerLocal>(),
       R"({"nextFreeSpin":0,"todaySpin":0,"totalSpin":0})", R"({"nextFreeSpin":1767261600,"wheelSkin":"gold"})",
       R"({"nextFreeSpin":1767261600,"todaySpin":0,"totalSpin":0})", [] {},
       [] { EXPECT_EQ(IController<LuckyWheelControllerLocal>::Instance().cachedData.nextFree, DateTime::UnixEpoch()); },
       [] {
         // 1767261600 seconds after the Unix epoch is 10:00:00 UTC on 1 January 2026, so the
         // stored number must load as exactly this date.
         EXPECT_EQ(IController<LuckyWheelControllerLocal>::Instance().cachedData.nextFree,
                   DateTime(2026, 1, 1, 10, 0, 0));
       }},
      {"DailyLoginController", "daily_login", "ON_DAILY_LOGIN_UPDATE", Loader<DailyLoginController>(),
       R"({"validRewardId":0,"rewardedId":0})", R"({"rewardedId":3,"streak":9})", R"({"validRewardId":0,"rewardedId":3})"},
      {"MailBoxController", "mail_box", "ON_MAIL_BOX_UPDATE", Loader<MailBoxController>(), R"({"lstMails":[]})",
       R"({"lstMails":[{"id":"3f2c7a4e-0b1d-4c59-9e8a-5d7f1a2b3c4d","title":"Ranking 7 Season 3","isRead":true,)"
       R"("sender":"x"}],"unread":1})",
       R"({"lstMails":[{"id":"3f2c7a4e-0b1d-4c59-9e8a-5d7f1a2b3c4d","timeReceived":0,"title":"Ranking 7 Season 3",)"
       R"("desc":"","isRead":true,"lstRewards":[]}]})"},
      {"FriendInviteControllerLocal", "friend_invite", "EVENT_ON_FRIEND_UPDATE", Loader<FriendInviteControllerLocal>(),
       R"({"rewardedId":0,"lastInvited":0})", R"({"lastInvited":9,"refCode":"x"})",
       R"({"rewardedId":0,"lastInvited":9})"},
      {"PartnerRefferalLocal", "partner_referal", "EVENT_ON_PARTNER_UPDATE", Loader<PartnerRefferalLocal>(),
       R"({"lstPartnerClaimed":[]})", R"({"lstPartnerClaimed":["https://partner.example/a"],"clicks":4})",
       R"({"lstPartnerClaimed":["https://partner.example/a"]})"},
  };
}

// Adds the table row as a parameter to the controller fixture, so both tests below run once for
// every row.
class MetaRecords : public ControllerTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(MetaRecords, FreshRecordWritesItsExactText) { CheckFreshRecord(GetParam()); }
TEST_P(MetaRecords, StoredRecordWithUnknownAndMissingMembersLoads) { CheckStoredRecord(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Controllers, MetaRecords, ::testing::ValuesIn(Cases()), RecordCaseName);

// The backend's shared user data, answering at once.
class FakeBackend : public ICommonDataBackend {
 public:
  // The success callback runs before this call returns, so stored must be filled before a
  // controller loads. An unknown key yields an empty string, which stands for a user without a
  // record, and also creates an entry. The failure callback is never used.
  void GetCommonData(const std::string& key, std::function<void(const std::string&)> onSuccess,
                     std::function<void()>) override {
    onSuccess(stored[key]);
  }
  // Key and text are taken by value because a coroutine keeps its own copies of such parameters
  // across a suspension, where a reference could dangle. The text is stored before the routine
  // waits for the next frame.
  engine::Routine SetCommonData(std::string key, std::string text) override {
    stored[key] = text;
    co_await engine::NextFrame();
  }
  // Unpacks the stored text to plain JSON, so tests compare the record and not its compressed
  // bytes.
  std::string Json(const std::string& key) { return Helper::DecompressFromBase64GzipData(stored[key]); }
  std::map<std::string, std::string> stored;
};

class LeaderboardRecord : public ControllerTest {
 protected:
  // The backend member is declared below but is already built here, since member initializers run
  // before the constructor body. It has to be set before a test loads the controller.
  LeaderboardRecord() { CommonDataBackend::Set(backend); }
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
};

TEST_F(LeaderboardRecord, FreshRecordGoesToTheBackendAsItsExactText) {
  auto& c = Load<LeaderboardController>();
  EXPECT_EQ(c.KeyData(), "leader_board");
  // The written text is read only after one runtime step, which gives the save routine its turn.
  rt().Step();
  EXPECT_EQ(backend->Json("leader_board"), R"({"lstSeasonRewarded":[],"seasonScore":0,"totalScore":0,"currentSeason":0})");
  int changes = 0;
  // The listener writes to changes by reference. The subscription is declared after the counter
  // and is therefore destroyed before it.
  engine::EventSubscription sub = engine::Events::Listen("ON_LEADERBOARD_UPDATE", [&] { ++changes; });
  c.OnValueChange();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(c.keyLeaderboard, "challange_score");
}

TEST_F(LeaderboardRecord, StoredRecordWithUnknownAndMissingMembersLoads) {
  // Seeded before Load because the fake backend answers during the request itself.
  backend->stored["leader_board"] = Helper::CompressToBase64GzipData(R"({"totalScore":40,"lstSeasonRewarded":[2],"rank":3})");
  auto& c = Load<LeaderboardController>();
  rt().Step();
  EXPECT_EQ(c.cachedData.totalScore, 40);
  // The rewritten text uses the record's own member order, not the order of the input. The unknown
  // rank is gone, and the missing seasonScore and currentSeason are written as 0.
  EXPECT_EQ(backend->Json("leader_board"), R"({"lstSeasonRewarded":[2],"seasonScore":0,"totalScore":40,"currentSeason":0})");
}

TEST(MetaRegistration, RegistersEachControllerUnderItsClassName) {
  RegisterMetaControllers();
  for (const char* name : {"LuckyWheelControllerLocal", "DailyLoginController", "FriendInviteControllerLocal",
                           "PartnerRefferalLocal", "LeaderboardController", "MailBoxController"}) {
    EXPECT_TRUE(ControllerRegistry::Has(name)) << name;
    // The registry outlives the test, so each name is removed again. A failed expectation above
    // does not stop the loop, and the remaining names are still checked and removed.
    ControllerRegistry::Unregister(name);
  }
}

}  // namespace
