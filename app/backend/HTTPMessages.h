#pragma once
// The backend's messages: requests, replies and the reply envelope. Written
// as compact JSON with every field (text without a value as null), read
// leniently: unknown members are ignored, missing ones keep their defaults.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"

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

  JSON_RECORD_DECL(MessageResponse)
};

// A template, so its JSON is written here against any JSON type: the
// envelope's members, then "data". Only files that include engine/Json.h
// read or write it.
template <typename T>
struct MessageDataResponse : MessageResponse {
  std::optional<T> data;

  template <typename BasicJsonType>
  friend void to_json(BasicJsonType& j, const MessageDataResponse& v) {
    to_json(j, static_cast<const MessageResponse&>(v));
    j["data"] = v.data;
  }
  template <typename BasicJsonType>
  friend void from_json(const BasicJsonType& j, MessageDataResponse& v) {
    from_json(j, static_cast<MessageResponse&>(v));
    engine::json_detail::ReadMember(j, "data", v.data);
  }
};

// ---------------------------------------------------------------- requests

struct RequestMessage {};

struct LoginTelegramRequest {
  OptText init_data;
  OptText refCode;
  JSON_RECORD_DECL(LoginTelegramRequest)
};

struct LoginDemoRequest {
  OptText telegramId;
  JSON_RECORD_DECL(LoginDemoRequest)
};

struct UpdateInfoRequest : RequestMessage {
  OptText avatar;
  OptText displayName;
  JSON_RECORD_DECL(UpdateInfoRequest)
};

struct GameResourceHTTP {
  OptText symbol;
  int64_t amount = 0;
  JSON_RECORD_DECL(GameResourceHTTP)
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

  JSON_RECORD_DECL(UserInfo)
};

struct SaveUserInfoRequest : RequestMessage {
  std::optional<UserInfo> userInfo;
  JSON_RECORD_DECL(SaveUserInfoRequest)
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

  JSON_RECORD_DECL(InvoiceLinkMessage)
};

struct CreateInvoiceLinkMessage : RequestMessage {
  std::vector<InvoiceLinkMessage> createInvoiceLinks;
  JSON_RECORD_DECL(CreateInvoiceLinkMessage)
};

struct GetIAPHistoryRequest : RequestMessage {
  int32_t paging = 0;
  JSON_RECORD_DECL(GetIAPHistoryRequest)
};

struct LeaderboardRequest : RequestMessage {
  OptText key;
  JSON_RECORD_DECL(LeaderboardRequest)
};

struct GetLeaderboardListRequest : LeaderboardRequest {
  int32_t paging = 1;
  JSON_RECORD_DECL(GetLeaderboardListRequest)
};

struct UpdateLeaderboardRequest : RequestMessage {
  OptText key;
  int32_t score = 0;
  JSON_RECORD_DECL(UpdateLeaderboardRequest)
};

struct GetCommonDataRequest : RequestMessage {
  OptText key;
  JSON_RECORD_DECL(GetCommonDataRequest)
};

struct SetCommonDataRequest : RequestMessage {
  OptText key;
  OptText data;
  JSON_RECORD_DECL(SetCommonDataRequest)
};

// ---------------------------------------------------------------- replies

struct DataLoginTelegram {
  OptText access_token;
  JSON_RECORD_DECL(DataLoginTelegram)
};

struct LoginTelegramResponse : MessageResponse {
  std::optional<DataLoginTelegram> data;
  JSON_RECORD_DECL(LoginTelegramResponse)
};

struct LoginResponse {
  OptText access_token;
  JSON_RECORD_DECL(LoginResponse)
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
  JSON_RECORD_DECL(TelegramUserInfo)
};

struct InvoiceLinksDic {
  std::map<std::string, std::string> invoiceLinks;
  JSON_RECORD_DECL(InvoiceLinksDic)
};

struct InvoiceLinksResponse : MessageResponse {
  std::optional<InvoiceLinksDic> data;
  JSON_RECORD_DECL(InvoiceLinksResponse)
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

  JSON_RECORD_DECL(TelegramPurchaseData)
};

struct IAPHistoryPageInfo {
  int32_t total = 0;
  int32_t currentPage = 0;
  int32_t pages = 0;
  JSON_RECORD_DECL(IAPHistoryPageInfo)
};

struct IAPHistoryResponse : MessageDataResponse<std::vector<TelegramPurchaseData>> {
  std::optional<IAPHistoryPageInfo> page;
  JSON_RECORD_DECL(IAPHistoryResponse)
};

struct UserDisplay {
  OptText displayName;
  OptText avatar;
  JSON_RECORD_DECL(UserDisplay)
};

struct LeaderboardUser {
  std::optional<UserDisplay> info;
  int32_t currentRank = 0;
  int32_t currentScore = 0;
  JSON_RECORD_DECL(LeaderboardUser)
};

struct LeaderboardSeason {
  int64_t startTime = 0;
  int64_t endTime = 0;
  int32_t currentSeason = 0;

  // startTime < now < endTime, now being the current UTC Unix seconds.
  bool IsActiveSeason() const;

  JSON_RECORD_DECL(LeaderboardSeason)
};

struct LeaderBoardInfo {
  std::vector<LeaderboardUser> ranking;
  std::optional<LeaderboardSeason> season;
  std::optional<LeaderboardUser> currentRanking;

  // Sorts ranking by currentRank, ascending.
  void SortRanking();

  JSON_RECORD_DECL(LeaderBoardInfo)
};

// Season number to the player's final rank; a JSON object whose member names
// are the season numbers in decimal.
struct LeaderboardHistory {
  std::map<int32_t, int32_t> ranks;

  JSON_RECORD_DECL(LeaderboardHistory)
};

struct CommonDataResponse : MessageResponse {
  OptText key;
  OptText data;
  JSON_RECORD_DECL(CommonDataResponse)
};

// ---------------------------------------------------------------- records no request reads

struct MaintanceInfo {
  bool appMaintain = false;
  int64_t from = 0;
  int64_t to = 0;
  OptText message;
  JSON_RECORD_DECL(MaintanceInfo)
};

struct MaintanceInfoResponse : MessageResponse {
  std::optional<MaintanceInfo> data;
  JSON_RECORD_DECL(MaintanceInfoResponse)
};

struct PartnerQuest {
  OptText link;
  OptText iconUrl;
  OptText title;
  bool status = false;
  JSON_RECORD_DECL(PartnerQuest)
};

struct PartnerQuestResponse : MessageResponse {
  std::vector<PartnerQuest> referrals;
  JSON_RECORD_DECL(PartnerQuestResponse)
};

struct FriendReferalQuestConfig {
  int32_t refCount = 0;
  JSON_RECORD_DECL(FriendReferalQuestConfig)
};

struct FriendReferalInfoResponse : MessageResponse {
  int32_t currentRef = 0;
  int32_t claimedRef = 0;
  int64_t nextTimeReset = 0;
  std::vector<FriendReferalQuestConfig> questItems;
  JSON_RECORD_DECL(FriendReferalInfoResponse)
};

struct AnalysticEvent {
  OptText Name;
  std::map<std::string, std::string> Params;

  AnalysticEvent() = default;
  AnalysticEvent(std::string name, std::map<std::string, std::string> _param)
      : Name(std::move(name)), Params(std::move(_param)) {}

  JSON_RECORD_DECL(AnalysticEvent)
};

struct AnalysticMessage {
  std::vector<AnalysticEvent> events;

  AnalysticMessage() = default;
  explicit AnalysticMessage(AnalysticEvent analysticEvent) { events.push_back(std::move(analysticEvent)); }

  JSON_RECORD_DECL(AnalysticMessage)
};
