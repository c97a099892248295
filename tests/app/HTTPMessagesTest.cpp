// JSON form of the backend messages: member names, order, nulls, lenient reading.
#include <gtest/gtest.h>

#include "core/Helper.h"

#include <functional>
#include <ostream>
#include <string>

#include "app/startup/ConfigAsset.h"
#include "app/services/DataIAP.h"
#include "app/wallet/PackageResource.h"
#include "app/backend/HTTPMessages.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

// Each row keeps a callable instead of finished text, so the message is built and serialized
// inside the running test, not while the static table is initialized.
struct WriteCase {
  const char* name;
  std::function<std::string()> write;
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WriteCase. Failures then show the case name instead of a dump of the struct's bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }


class MessageWriting : public ::testing::TestWithParam<WriteCase> {};

TEST_P(MessageWriting, WritesEveryFieldCompactlyInOrderWithNullText) {
  // The comparison is on exact text, so a reordered member, an added space or a dropped null fails
  // the case even though the JSON would still mean the same.
  EXPECT_EQ(GetParam().write(), GetParam().expected);
}

// Adding, renaming or reordering a serialized field means editing the expected text here. Long
// expectations are split into adjacent raw literals, which the compiler joins without a separator.
const WriteCase kWriteCases[] = {
    {"LoginTelegram",
     [] { return engine::ToJsonText(LoginTelegramRequest{std::string("q=1&user=x"), std::string("Direct_Login")}); },
     R"({"init_data":"q=1&user=x","refCode":"Direct_Login"})"},
    {"LoginTelegramUnset", [] { return engine::ToJsonText(LoginTelegramRequest{}); },
     R"({"init_data":null,"refCode":null})"},
    {"LoginDemo", [] { return engine::ToJsonText(LoginDemoRequest{std::string("42")}); }, R"({"telegramId":"42"})"},
    {"UpdateInfo",
     [] {
       // Only the second member is set, which shows that an unset one ahead of it is still written
       // as null instead of being left out.
       UpdateInfoRequest r;
       r.displayName = "Ana";
       return engine::ToJsonText(r);
     },
     R"({"avatar":null,"displayName":"Ana"})"},
    {"InvoiceLineDefaults", [] { return engine::ToJsonText(InvoiceLinkMessage{}); },
     R"({"currency":"XTR","telegramId":null,"packageId":null,"title":null,"description":null,"price":0,)"
     R"("photoUrl":null,"photoWidth":512,"photoHeight":512})"},
    {"CreateInvoiceLinks",
     [] {
       // The appended line is default-constructed and only two fields are changed, so the currency
       // and the 512 photo sizes in the expected text come from the element's own defaults.
       CreateInvoiceLinkMessage m;
       m.createInvoiceLinks.emplace_back();
       m.createInvoiceLinks[0].packageId = "gem_1";
       m.createInvoiceLinks[0].price = 50;
       return engine::ToJsonText(m);
     },
     R"({"createInvoiceLinks":[{"currency":"XTR","telegramId":null,"packageId":"gem_1","title":null,)"
     R"("description":null,"price":50,"photoUrl":null,"photoWidth":512,"photoHeight":512}]})"},
    {"IAPHistory",
     [] {
       GetIAPHistoryRequest r;
       r.paging = 2;
       return engine::ToJsonText(r);
     },
     R"({"paging":2})"},
    {"LeaderboardKey",
     [] {
       LeaderboardRequest r;
       r.key = "weekly";
       return engine::ToJsonText(r);
     },
     R"({"key":"weekly"})"},
    {"LeaderboardListPagingOne",
     [] {
       // paging is left untouched on purpose: the 1 in the expected text is the default of the
       // request.
       GetLeaderboardListRequest r;
       r.key = "weekly";
       return engine::ToJsonText(r);
     },
     R"({"key":"weekly","paging":1})"},
    {"LeaderboardUpdate",
     [] {
       UpdateLeaderboardRequest r;
       r.key = "weekly";
       r.score = 900;
       return engine::ToJsonText(r);
     },
     R"({"key":"weekly","score":900})"},
    {"GetCommonData",
     [] {
       GetCommonDataRequest r;
       r.key = "leaderboard_data";
       return engine::ToJsonText(r);
     },
     R"({"key":"leaderboard_data"})"},
    {"SetCommonDataEmptyText",
     [] {
       SetCommonDataRequest r;
       r.key = "k";
       r.data = "";
       return engine::ToJsonText(r);
     },
     R"({"key":"k","data":""})"},
    {"SaveUserInfoUnset", [] { return engine::ToJsonText(SaveUserInfoRequest{}); }, R"({"userInfo":null})"},
    {"AnalyticsOneEvent",
     [] { return engine::ToJsonText(AnalysticMessage(AnalysticEvent("start", {{"level", "3"}}))); },
     R"({"events":[{"Name":"start","Params":{"level":"3"}}]})"},
};

// The row name becomes the last part of the test name, as in
// Backend/MessageWriting.WritesEveryFieldCompactlyInOrderWithNullText/LoginDemo. GoogleTest needs
// these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backend, MessageWriting, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageReading, MissingMembersKeepDefaultsUnknownOnesAreIgnored) {
  // The unknown member holds an array and sits before points, so the reader must skip the whole
  // nested value and carry on to reach the 5.
  auto info = engine::TryFromJsonText<TelegramUserInfo>(R"({"ref_code":"abc","extra":[1,2],"points":5})");
  // ASSERT leaves the test on a failed parse, so the dereferences below never touch an empty
  // result.
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ref_code, "abc");
  EXPECT_EQ(info->points, 5);
  EXPECT_EQ(info->ref_count, 0);
  EXPECT_FALSE(info->username.has_value());
}

TEST(MessageReading, NullTextReadsAsUnset) {
  auto r = engine::TryFromJsonText<CommonDataResponse>(R"({"code":200,"key":"k","data":null})");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->data.has_value());
  // Code 200 is enough for success here; the null data does not count against it.
  EXPECT_TRUE(r->IsSuccess());
}

TEST(MessageReading, EnvelopeWithDataAndWithout) {
  auto with = engine::TryFromJsonText<MessageDataResponse<LoginResponse>>(
      R"({"status":true,"data":{"access_token":"t"}})");
  // There are two levels to check: whether the text parsed, and whether the envelope carried data.
  // The second half of this test has the first without the second.
  ASSERT_TRUE(with && with->data);
  EXPECT_EQ(with->data->access_token, "t");
  auto without = engine::TryFromJsonText<MessageDataResponse<LoginResponse>>(R"({"status":true})");
  ASSERT_TRUE(without);
  EXPECT_FALSE(without->data.has_value());
}

TEST(MessageReading, SeasonHistoryUsesDecimalMemberNames) {
  auto h = engine::TryFromJsonText<MessageDataResponse<LeaderboardHistory>>(R"({"code":200,"data":{"1":4,"12":1}})");
  ASSERT_TRUE(h && h->data);
  EXPECT_EQ(h->data->ranks.at(1), 4);
  EXPECT_EQ(h->data->ranks.at(12), 1);
  // The ranks are written back as direct members of the object, with no "ranks" wrapper around
  // them.
  EXPECT_EQ(engine::ToJsonText(*h->data), R"({"1":4,"12":1})");
  // A member name that is not a number fails the whole read, unlike the unknown member of
  // TelegramUserInfo, which is skipped.
  EXPECT_FALSE(engine::TryFromJsonText<LeaderboardHistory>(R"({"one":4})"));
}

TEST(MessageReading, IAPHistoryWithPage) {
  auto r = engine::TryFromJsonText<IAPHistoryResponse>(
      R"({"success":true,"data":[{"id":"p","shopId":"gem","price":5,"processAt":17,"status":2}],)"
      R"("page":{"total":1,"currentPage":1,"pages":1}})");
  ASSERT_TRUE(r && r->data && r->page);
  // The size is asserted before the indexing below, which would be undefined on an empty list.
  ASSERT_EQ(r->data->size(), 1u);
  EXPECT_EQ((*r->data)[0].shopId, "gem");
  EXPECT_EQ((*r->data)[0].processAt, 17);
  EXPECT_EQ(r->page->pages, 1);
}

struct ReplyEnvelopeCase {
  const char* name;
  const char* json;
  bool success;
};
void PrintTo(const ReplyEnvelopeCase& c, std::ostream* os) { *os << c.name; }

class EnvelopeRule : public ::testing::TestWithParam<ReplyEnvelopeCase> {};

TEST_P(EnvelopeRule, SuccessWhenStatusOrSuccessOrCode200) {
  auto r = engine::TryFromJsonText<MessageResponse>(GetParam().json);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->IsSuccess(), GetParam().success);
}

// The rows pin an OR of three signals: explicit false flags do not veto code 200, and a true
// status wins over code 500. Code 201 fails, so the match is on exactly 200 and not on the 2xx
// range.
INSTANTIATE_TEST_SUITE_P(Backend, EnvelopeRule,
                         ::testing::Values(ReplyEnvelopeCase{"Code200Alone",
                                                             R"({"code":200,"status":false,"success":false})", true},
                                           ReplyEnvelopeCase{"StatusAnyCode", R"({"code":500,"status":true})", true},
                                           ReplyEnvelopeCase{"SuccessAlone", R"({"success":true})", true},
                                           ReplyEnvelopeCase{"NoneOfThem", R"({"message":"x"})", false},
                                           ReplyEnvelopeCase{"Code201", R"({"code":201})", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeaderboardRecords, SortRankingAscending) {
  LeaderBoardInfo info;
  // With 3, 1, 2 neither leaving the list alone nor reversing it to 2, 1, 3 gives the expected
  // order.
  for (int rank : {3, 1, 2}) {
    LeaderboardUser u;
    u.currentRank = rank;
    info.ranking.push_back(u);
  }
  info.SortRanking();
  EXPECT_EQ(info.ranking[0].currentRank, 1);
  EXPECT_EQ(info.ranking[1].currentRank, 2);
  EXPECT_EQ(info.ranking[2].currentRank, 3);
}

}  // namespace


namespace {

TEST(PurchaseRecords, PackFromTheShopIdThroughThePurchaseConfiguration) {
  // Declared first, so it is destroyed last and outlives the configuration and purchase objects
  // below.
  engine::Runtime runtime;
  DataIAP iap;
  IAPConfig gems;
  gems.packType = EIAPPackType::Gem_Pack_2;
  gems.lstReward = {"CommonResource|Gem|330", "CommonResource|Gem|5", "CommonResource|Coin|100"};
  iap.dicConfigs[EIAPPackType::Gem_Pack_2] = gems;
  // The lookup takes two steps: dicId turns the shop id into a pack type, then dicConfigs turns
  // that type into the rewards. Both maps need an entry for the pack to resolve.
  iap.dicId["gem_pack_2"] = EIAPPackType::Gem_Pack_2;
  ConfigAsset<DataIAP>::Set(iap);

  TelegramPurchaseData bought;
  bought.shopId = "gem_pack_2";
  EXPECT_TRUE(bought.ValidPack());
  // The expected name goes through the same translation helper, so the test fixes the key, pack
  // type plus "_name", and not the translated wording.
  EXPECT_EQ(bought.GetPackName(), Helper::GetI2Translation("Gem_Pack_2_name"));
  PackageResource rewards = bought.GetRewards();
  ASSERT_EQ(rewards.lstResource.size(), 3u);  // one entry per text, not merged
  // Gem has entries of 330 and 5, and the answer is 330, not their sum of 335.
  EXPECT_EQ(rewards.GetCommonResource(ECommonResource::Gem), 330);
  EXPECT_EQ(rewards.GetCommonResource(ECommonResource::Coin), 100);

  TelegramPurchaseData unknown;
  unknown.shopId = "old_pack";
  // The capture starts before the three calls on the unknown id, so the message is caught
  // whichever of them logs it.
  engine::LogCapture cap;
  EXPECT_FALSE(unknown.ValidPack());
  EXPECT_EQ(unknown.GetPackName(), "");
  EXPECT_TRUE(unknown.GetRewards().lstResource.empty());
  EXPECT_TRUE(cap.Contains("unknown shop id \"old_pack\""));
}

}  // namespace
