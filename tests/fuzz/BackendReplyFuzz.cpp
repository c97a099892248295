// The backend's replies: the envelope every reply is checked with, then the
// record of the request (the first byte picks which), read as the HTTP
// manager reads them (ParseReplyObject, then the record).
//  - a reply either reads or gives a reason, never both;
//  - a record that reads writes a text that reads to the same value;
//  - what the game does with it next (sorting a ranking, a purchase's pack
//    and rewards) runs on any record that reads.
#include <algorithm>
#include <map>
#include <string>

#include "app/backend/HTTPManager.h"
#include "app/backend/HTTPMessages.h"
#include "app/wallet/PackageResource.h"
#include "tests/fuzz/FuzzRecords.h"

namespace {

template <typename R>
std::optional<R> Read(const engine::Json& j) {
  try {
    R out{};
    engine::FromJson(j, out);
    return out;
  } catch (const engine::JsonError& e) {
    FUZZ_CHECK(std::string(e.what()).size() > 0, "a reply failed without a reason");
    return std::nullopt;
  }
}

void After(const MessageDataResponse<LeaderBoardInfo>& reply) {
  if (!reply.data) return;
  LeaderBoardInfo info = *reply.data;
  info.SortRanking();
  FUZZ_CHECK(std::is_sorted(info.ranking.begin(), info.ranking.end(),
                            [](const auto& a, const auto& b) { return a.currentRank < b.currentRank; }),
             "the ranking is not sorted");
  if (info.season) (void)info.season->IsActiveSeason();
}

void After(const IAPHistoryResponse& reply) {
  if (!reply.data) return;
  for (const TelegramPurchaseData& purchase : *reply.data) {
    const bool valid = purchase.ValidPack();
    const std::string name = purchase.GetPackName();
    const PackageResource rewards = purchase.GetRewards();
    if (!valid) FUZZ_CHECK(name.empty() && rewards.lstResource.empty(), "an unknown pack has a name or rewards");
  }
}

template <typename R>
void After(const R&) {}

template <typename R>
void Reply(const engine::Json& j, const char* what) {
  if (std::optional<R> reply = Read<R>(j)) {
    fuzz::CheckRoundTrip(*reply, what);
    After(*reply);
  }
}

}  // namespace

void fuzz::BackendReply(const uint8_t* data, size_t size) {
  Setup();
  if (size == 0) return;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  engine::Json j;
  std::string why;
  if (!HTTPManager::ParseReplyObject(text, j, why)) {
    FUZZ_CHECK(!why.empty(), "a reply was refused without a reason");
    return;
  }
  FUZZ_CHECK(why.empty(), "a reply read and gave a reason");
  FUZZ_CHECK(j.is_object(), "a reply read as something other than an object");
  Reply<MessageResponse>(j, "the envelope");
  switch (data[0] % 13) {
    case 0: Reply<LoginTelegramResponse>(j, "LoginTelegramResponse"); break;
    case 1: Reply<MessageDataResponse<LoginResponse>>(j, "LoginResponse"); break;
    case 2: Reply<MessageDataResponse<TelegramUserInfo>>(j, "TelegramUserInfo"); break;
    case 3: Reply<MessageDataResponse<UserInfo>>(j, "UserInfo"); break;
    case 4: Reply<InvoiceLinksResponse>(j, "InvoiceLinksResponse"); break;
    case 5: Reply<IAPHistoryResponse>(j, "IAPHistoryResponse"); break;
    case 6: Reply<MessageDataResponse<LeaderboardHistory>>(j, "LeaderboardHistory"); break;
    case 7: Reply<MessageDataResponse<LeaderBoardInfo>>(j, "LeaderBoardInfo"); break;
    case 8: Reply<MessageDataResponse<CommonDataResponse>>(j, "CommonDataResponse"); break;
    case 9: Reply<MessageDataResponse<std::map<std::string, std::string>>>(j, "the client configuration"); break;
    case 10: Reply<MaintanceInfoResponse>(j, "MaintanceInfoResponse"); break;
    case 11: Reply<PartnerQuestResponse>(j, "PartnerQuestResponse"); break;
    default: Reply<FriendReferalInfoResponse>(j, "FriendReferalInfoResponse"); break;
  }
}
