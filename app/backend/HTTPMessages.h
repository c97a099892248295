#pragma once
// The backend's messages: requests, replies and the reply envelope. Written
// as compact JSON with every field (text without a value as null), read
// leniently: unknown members are ignored, missing ones keep their defaults.
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

class PackageResource;

using OptText = std::optional<std::string>;

enum class EHTTPRequest : int {
  POST = 0,
  GET = 1,
  DELETE = 2,
  PUT = 3,
};

// ---------------------------------------------------------------- envelope

struct MessageResponse {
  int32_t code = 0;
  bool status = false;
  bool success = false;
  OptText message;

  bool IsSuccess() const { return status || success || code == 200; }

  JSON_RECORD(MessageResponse, code, status, success, message)
};

template <typename T>
struct MessageDataResponse : MessageResponse {
  std::optional<T> data;

  JSON_RECORD(MessageDataResponse, code, status, success, message, data)
};

// ---------------------------------------------------------------- requests

struct RequestMessage {};

struct LoginTelegramRequest {
  OptText init_data;
  OptText refCode;
  JSON_RECORD(LoginTelegramRequest, init_data, refCode)
};

struct LoginDemoRequest {
  OptText telegramId;
  JSON_RECORD(LoginDemoRequest, telegramId)
};

struct UpdateInfoRequest : RequestMessage {
  OptText avatar;
  OptText displayName;
  JSON_RECORD(UpdateInfoRequest, avatar, displayName)
};

struct GameResourceHTTP {
  OptText symbol;
  int64_t amount = 0;
  JSON_RECORD(GameResourceHTTP, symbol, amount)
};

struct UserInfo {
  OptText id;
  OptText displayName;
  OptText avatar;
  int64_t createdAt = 0;
  OptText updatedAt;
  std::vector<GameResourceHTTP> wallet;

  // Sends this record's avatar and display name with UpdateUserInfo, without callbacks.
  void UpdateInfo() const;

  JSON_RECORD(UserInfo, id, displayName, avatar, createdAt, updatedAt, wallet)
};

struct SaveUserInfoRequest : RequestMessage {
  std::optional<UserInfo> userInfo;
  JSON_RECORD(SaveUserInfoRequest, userInfo)
};

struct InvoiceLinkMessage {
  OptText currency = std::string("XTR");
  OptText telegramId;
  OptText packageId;
  OptText title;
  OptText description;
  int32_t price = 0;
  OptText photoUrl;
  int32_t photoWidth = 512;
  int32_t photoHeight = 512;

  // A new invoice line for the launch user, with the game's invoice picture.
  static InvoiceLinkMessage Create(std::string packageId, std::string title, std::string description,
                                   int32_t price);

  JSON_RECORD(InvoiceLinkMessage, currency, telegramId, packageId, title, description, price, photoUrl,
              photoWidth, photoHeight)
};

struct CreateInvoiceLinkMessage : RequestMessage {
  std::vector<InvoiceLinkMessage> createInvoiceLinks;
  JSON_RECORD(CreateInvoiceLinkMessage, createInvoiceLinks)
};

struct GetIAPHistoryRequest : RequestMessage {
  int32_t paging = 0;
  JSON_RECORD(GetIAPHistoryRequest, paging)
};

struct LeaderboardRequest : RequestMessage {
  OptText key;
  JSON_RECORD(LeaderboardRequest, key)
};

struct GetLeaderboardListRequest : LeaderboardRequest {
  int32_t paging = 1;
  JSON_RECORD(GetLeaderboardListRequest, key, paging)
};

struct UpdateLeaderboardRequest : RequestMessage {
  OptText key;
  int32_t score = 0;
  JSON_RECORD(UpdateLeaderboardRequest, key, score)
};

struct GetCommonDataRequest : RequestMessage {
  OptText key;
  JSON_RECORD(GetCommonDataRequest, key)
};

struct SetCommonDataRequest : RequestMessage {
  OptText key;
  OptText data;
  JSON_RECORD(SetCommonDataRequest, key, data)
};

// ---------------------------------------------------------------- replies

struct DataLoginTelegram {
  OptText access_token;
  JSON_RECORD(DataLoginTelegram, access_token)
};

struct LoginTelegramResponse : MessageResponse {
  std::optional<DataLoginTelegram> data;
  JSON_RECORD(LoginTelegramResponse, code, status, success, message, data)
};

struct LoginResponse {
  OptText access_token;
  JSON_RECORD(LoginResponse, access_token)
};

struct TelegramUserInfo {
  OptText avatarUrl;
  int64_t created_at = 0;
  OptText first_name;
  OptText last_name;
  OptText language_code;
  int32_t points = 0;
  OptText ref_code;
  int32_t ref_count = 0;
  OptText telegram_id;
  OptText username;
  JSON_RECORD(TelegramUserInfo, avatarUrl, created_at, first_name, last_name, language_code, points, ref_code,
              ref_count, telegram_id, username)
};

struct InvoiceLinksDic {
  std::map<std::string, std::string> invoiceLinks;
  JSON_RECORD(InvoiceLinksDic, invoiceLinks)
};

struct InvoiceLinksResponse : MessageResponse {
  std::optional<InvoiceLinksDic> data;
  JSON_RECORD(InvoiceLinksResponse, code, status, success, message, data)
};

struct TelegramPurchaseData {
  OptText id;
  OptText shopId;
  int32_t price = 0;
  int64_t processAt = 0;
  OptText telegramChargeId;
  OptText providerChargeId;
  int32_t status = 0;

  // The purchase configuration (DataIAP) knows shopId.
  bool ValidPack() const;
  // The translation of "<pack type>_name"; "" (logged) for an unknown shopId.
  std::string GetPackName() const;
  // A new package with one entry per reward text of the pack, in order; empty (logged) for an unknown shopId.
  PackageResource GetRewards() const;

  JSON_RECORD(TelegramPurchaseData, id, shopId, price, processAt, telegramChargeId, providerChargeId, status)
};

struct IAPHistoryPageInfo {
  int32_t total = 0;
  int32_t currentPage = 0;
  int32_t pages = 0;
  JSON_RECORD(IAPHistoryPageInfo, total, currentPage, pages)
};

struct IAPHistoryResponse : MessageDataResponse<std::vector<TelegramPurchaseData>> {
  std::optional<IAPHistoryPageInfo> page;
  JSON_RECORD(IAPHistoryResponse, code, status, success, message, data, page)
};

struct UserDisplay {
  OptText displayName;
  OptText avatar;
  JSON_RECORD(UserDisplay, displayName, avatar)
};

struct LeaderboardUser {
  std::optional<UserDisplay> info;
  int32_t currentRank = 0;
  int32_t currentScore = 0;
  JSON_RECORD(LeaderboardUser, info, currentRank, currentScore)
};

struct LeaderboardSeason {
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t currentSeason = 0;

  // startTime < now < endTime, now being the current UTC Unix seconds.
  bool IsActiveSeason() const;

  JSON_RECORD(LeaderboardSeason, startTime, endTime, currentSeason)
};

struct LeaderBoardInfo {
  std::vector<LeaderboardUser> ranking;
  std::optional<LeaderboardSeason> season;
  std::optional<LeaderboardUser> currentRanking;

  // Sorts ranking by currentRank, ascending.
  void SortRanking();

  JSON_RECORD(LeaderBoardInfo, ranking, season, currentRanking)
};

// Season number to the player's final rank; a JSON object whose member names
// are the season numbers in decimal.
struct LeaderboardHistory {
  std::map<int32_t, int32_t> ranks;

  template <typename BasicJsonType>
  friend void to_json(BasicJsonType& j, const LeaderboardHistory& v) {
    j = BasicJsonType::object();
    for (const auto& [season, rank] : v.ranks) j[std::to_string(season)] = rank;
  }
  template <typename BasicJsonType>
  friend void from_json(const BasicJsonType& j, LeaderboardHistory& v) {
    if (!j.is_object()) throw engine::JsonError("", "expected an object");
    v.ranks.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      int32_t season = 0;
      const std::string& name = it.key();
      auto res = std::from_chars(name.data(), name.data() + name.size(), season);
      if (res.ec != std::errc() || res.ptr != name.data() + name.size())
        throw engine::JsonError(name, "season is not a decimal number");
      int32_t rank = 0;
      engine::json_detail::ReadAt(it.value(), name, rank);
      v.ranks[season] = rank;
    }
  }
};

struct CommonDataResponse : MessageResponse {
  OptText key;
  OptText data;
  JSON_RECORD(CommonDataResponse, code, status, success, message, key, data)
};

// ---------------------------------------------------------------- records no request reads

struct MaintanceInfo {
  bool appMaintain = false;
  int64_t from = 0;
  int64_t to = 0;
  OptText message;
  JSON_RECORD(MaintanceInfo, appMaintain, from, to, message)
};

struct MaintanceInfoResponse : MessageResponse {
  std::optional<MaintanceInfo> data;
  JSON_RECORD(MaintanceInfoResponse, code, status, success, message, data)
};

struct PartnerQuest {
  OptText link;
  OptText iconUrl;
  OptText title;
  bool status = false;
  JSON_RECORD(PartnerQuest, link, iconUrl, title, status)
};

struct PartnerQuestResponse : MessageResponse {
  std::vector<PartnerQuest> referrals;
  JSON_RECORD(PartnerQuestResponse, code, status, success, message, referrals)
};

struct FriendReferalQuestConfig {
  int32_t refCount = 0;
  JSON_RECORD(FriendReferalQuestConfig, refCount)
};

struct FriendReferalInfoResponse : MessageResponse {
  int32_t currentRef = 0;
  int32_t claimedRef = 0;
  int64_t nextTimeReset = 0;
  std::vector<FriendReferalQuestConfig> questItems;
  JSON_RECORD(FriendReferalInfoResponse, code, status, success, message, currentRef, claimedRef, nextTimeReset,
              questItems)
};

struct AnalysticEvent {
  OptText Name;
  std::map<std::string, std::string> Params;

  AnalysticEvent() = default;
  AnalysticEvent(std::string name, std::map<std::string, std::string> _param)
      : Name(std::move(name)), Params(std::move(_param)) {}

  JSON_RECORD(AnalysticEvent, Name, Params)
};

struct AnalysticMessage {
  std::vector<AnalysticEvent> events;

  AnalysticMessage() = default;
  explicit AnalysticMessage(AnalysticEvent analysticEvent) { events.push_back(std::move(analysticEvent)); }

  JSON_RECORD(AnalysticMessage, events)
};
