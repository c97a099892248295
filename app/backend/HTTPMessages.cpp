/*
 * Turns a purchase's shop id into a pack name or rewards, and converts the backend messages to and
 * from JSON. The purchase lookup has two steps: the shop id gives a pack type, and the pack type
 * gives a configuration; a miss in either is logged and yields an empty result, so callers get no
 * exception from it. JSON reading differs, as the season history throws on input it can't accept.
 * Records with fixed member names use JSON_RECORD_DEFINE, while LeaderboardHistory is converted by
 * hand because its member names are data.
 */
#include "app/backend/HTTPMessages.h"

#include <charconv>

#include "app/services/DataIAP.h"
#include "app/startup/DataSystem.h"
#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {
// First step of the lookup, shared by GetPackName and GetRewards. The result is null for an
// unknown id, so both test it before use. The log line names the purchase as well as the shop id,
// so the failing record can be found.
const EIAPPackType* PackOf(const TelegramPurchaseData& p) {
  const EIAPPackType* type = DataSystem::Get<DataIAP>().dicId.TryGet(p.shopId.value_or(std::string()));
  if (!type) engine::Log::Error("Purchase \"" + p.id.value_or("") + "\": unknown shop id \"" + p.shopId.value_or("") + "\"");
  return type;
}
}  // namespace

bool TelegramPurchaseData::ValidPack() const {
  // Asks the dictionary directly and not through PackOf, so a plain check logs nothing. It covers
  // only the first step: a pack type without a configuration still counts as valid here, yet
  // GetRewards returns an empty package for it.
  return DataSystem::Get<DataIAP>().dicId.contains(shopId.value_or(std::string()));
}

std::string TelegramPurchaseData::GetPackName() const {
  const EIAPPackType* type = PackOf(*this);
  if (!type) return {};
  // The translation key is built from the enum value's text, so renaming a pack type also changes
  // the key that must exist in the translations.
  return Helper::GetI2Translation(engine::EnumToString(*type) + "_name");
}

PackageResource TelegramPurchaseData::GetRewards() const {
  PackageResource package;
  const EIAPPackType* type = PackOf(*this);
  if (!type) return package;
  const IAPConfig* config = DataSystem::Get<DataIAP>().dicConfigs.TryGet(*type);
  // A known shop id whose pack type lacks a configuration gets its own message, which separates a
  // gap in the configuration from an unknown purchase.
  if (!config) {
    engine::Log::Error("Purchase \"" + id.value_or("") + "\": pack " + engine::EnumToString(*type) + " has no configuration");
    return package;
  }
  ResourceList rewards;
  for (const std::string& text : config->lstReward) rewards.push_back(GameResource::GetResource(text));
  return PackageResource(std::move(rewards));
}

// ---------------------------------------------------------------- JSON

// Season number to rank: member names are the seasons in decimal.
void to_json(engine::Json& j, const LeaderboardHistory& v) {
  j = engine::Json::object();
  // For example, ranks {3: 10, 12: 1} become the members "3": 10 and "12": 1.
  for (const auto& [season, rank] : v.ranks) j[std::to_string(season)] = rank;
}

// Every member is taken as a season, so none is ignored as unknown: a single bad name rejects the
// whole history.
void from_json(const engine::Json& j, LeaderboardHistory& v) {
  if (!j.is_object()) throw engine::JsonError("", "expected an object");
  // Drops ranks held from before, so that the result has only seasons of this object. If a later
  // member throws, v keeps the seasons read up to then.
  v.ranks.clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    int32_t season = 0;
    const std::string& name = it.key();
    auto res = std::from_chars(name.data(), name.data() + name.size(), season);
    // from_chars stops at the first character that doesn't fit, so "12a" would pass as 12 without
    // the end test. An empty name and one beyond int32_t, such as "2147483648", fail through the
    // error code.
    if (res.ec != std::errc() || res.ptr != name.data() + name.size())
      throw engine::JsonError(name, "season is not a decimal number");
    int32_t rank = 0;
    engine::json_detail::ReadAt(it.value(), name, rank);
    // Two spellings of one number, such as "7" and "07", are different JSON members but the same
    // season; the one visited later wins.
    v.ranks[season] = rank;
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(MessageResponse, code, status, success, message)
JSON_RECORD_DEFINE(LoginTelegramRequest, init_data, refCode)
JSON_RECORD_DEFINE(LoginDemoRequest, telegramId)
JSON_RECORD_DEFINE(UpdateInfoRequest, avatar, displayName)
JSON_RECORD_DEFINE(GameResourceHTTP, symbol, amount)
JSON_RECORD_DEFINE(UserInfo, id, displayName, avatar, createdAt, updatedAt, wallet)
JSON_RECORD_DEFINE(SaveUserInfoRequest, userInfo)
JSON_RECORD_DEFINE(InvoiceLinkMessage, currency, telegramId, packageId, title, description, price, photoUrl,
                   photoWidth, photoHeight)
JSON_RECORD_DEFINE(CreateInvoiceLinkMessage, createInvoiceLinks)
JSON_RECORD_DEFINE(GetIAPHistoryRequest, paging)
JSON_RECORD_DEFINE(LeaderboardRequest, key)
JSON_RECORD_DEFINE(GetLeaderboardListRequest, key, paging)
JSON_RECORD_DEFINE(UpdateLeaderboardRequest, key, score)
JSON_RECORD_DEFINE(GetCommonDataRequest, key)
JSON_RECORD_DEFINE(SetCommonDataRequest, key, data)
JSON_RECORD_DEFINE(DataLoginTelegram, access_token)
JSON_RECORD_DEFINE(LoginTelegramResponse, code, status, success, message, data)
JSON_RECORD_DEFINE(LoginResponse, access_token)
JSON_RECORD_DEFINE(TelegramUserInfo, avatarUrl, created_at, first_name, last_name, language_code, points, ref_code,
                   ref_count, telegram_id, username)
JSON_RECORD_DEFINE(InvoiceLinksDic, invoiceLinks)
JSON_RECORD_DEFINE(InvoiceLinksResponse, code, status, success, message, data)
JSON_RECORD_DEFINE(TelegramPurchaseData, id, shopId, price, processAt, telegramChargeId, providerChargeId, status)
JSON_RECORD_DEFINE(IAPHistoryPageInfo, total, currentPage, pages)
JSON_RECORD_DEFINE(IAPHistoryResponse, code, status, success, message, data, page)
JSON_RECORD_DEFINE(UserDisplay, displayName, avatar)
JSON_RECORD_DEFINE(LeaderboardUser, info, currentRank, currentScore)
JSON_RECORD_DEFINE(LeaderboardSeason, startTime, endTime, currentSeason)
JSON_RECORD_DEFINE(LeaderBoardInfo, ranking, season, currentRanking)
JSON_RECORD_DEFINE(CommonDataResponse, code, status, success, message, key, data)
JSON_RECORD_DEFINE(MaintanceInfo, appMaintain, from, to, message)
JSON_RECORD_DEFINE(MaintanceInfoResponse, code, status, success, message, data)
JSON_RECORD_DEFINE(PartnerQuest, link, iconUrl, title, status)
JSON_RECORD_DEFINE(PartnerQuestResponse, code, status, success, message, referrals)
JSON_RECORD_DEFINE(FriendReferalQuestConfig, refCount)
JSON_RECORD_DEFINE(FriendReferalInfoResponse, code, status, success, message, currentRef, claimedRef, nextTimeReset,
                   questItems)
JSON_RECORD_DEFINE(AnalysticEvent, Name, Params)
JSON_RECORD_DEFINE(AnalysticMessage, events)
