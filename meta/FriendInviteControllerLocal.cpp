/*
 * Turns the profile's running invite total into a weekly count by subtracting a stored baseline,
 * and pays the tiers that count has reached. The total comes in at OnInitSuccess and again through
 * RefreshProfile, which hands each reply to OnProfile. OnNextWeek moves the baseline up to the
 * total, which starts the count from zero.
 */
#include "meta/FriendInviteControllerLocal.h"

#include "app/backend/AccountManager.h"
#include "app/backend/HTTPManager.h"
#include "app/startup/ConfigAsset.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PackageResource.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"

std::optional<std::string> DataInviteFriend::Validate(const DataInviteFriend& d) {
  std::optional<int32_t> last;
  for (const auto& [key, reward] : d.dicRewards) {
    if (key <= 0) return "dicRewards[\"" + std::to_string(key) + "\"]: a tier needs at least 1 invite";
    // Equal counts are refused too. ClaimReward relies on the rising order: with a higher tier
    // first, its id would make the lower ones look claimed.
    if (last && key <= *last) return "dicRewards[\"" + std::to_string(key) + "\"]: tiers are in ascending order";
    last = key;
  }
  return std::nullopt;
}

namespace {
// A profile the account step actually received (the empty record has no id).
bool IsProfile(const TelegramUserInfo& p) { return p.telegram_id && !p.telegram_id->empty(); }
}  // namespace

ERewardState FriendInviteControllerLocal::GetRewardState(int rewardId) const {
  // Tested first, so a claimed tier stays Claimed even if the invite count later falls below it.
  if (rewardId <= cachedData.rewardedId) return ERewardState::Claimed;
  if (currentInvited >= rewardId) return ERewardState::CanClaim;
  return ERewardState::Progress;
}

void FriendInviteControllerLocal::ClaimReward() {
  PackageResource pack;
  for (const auto& [key, reward] : ConfigAsset<DataInviteFriend>::Get().dicRewards) {
    // rewardedId climbs with the loop. With tiers 1, 3 and 5 and 4 invites, tiers 1 and 3 are paid
    // together, rewardedId ends at 3 and tier 5 waits.
    if (currentInvited >= key && cachedData.rewardedId < key) {
      cachedData.rewardedId = key;
      if (auto res = GameResource::GetResource(reward)) pack.AddResource(res);
    }
  }
  // Nothing reached: no empty reward popup.
  if (!pack.lstResource.empty()) pack.ReceiveAndShow(EResourceFrom::InviteFriend);
  notiUI = false;
  OnValueChange();
}

void FriendInviteControllerLocal::OnProfile(const TelegramUserInfo& profile) {
  if (!IsProfile(profile)) return;
  hasProfile_ = true;
  totalInvited = profile.ref_count;
  // A total of 12 over a baseline of 9 gives 3 invites this week. An unchanged count raises no
  // event, so the minute timer stays quiet.
  const int week = totalInvited - cachedData.lastInvited;
  if (week != currentInvited) {
    currentInvited = week;
    notiUI = true;
    OnValueChange();
  }
}

std::string FriendInviteControllerLocal::RefLink() const {
  AccountManager* account = AccountManager::Instance();
  if (!account || !IsProfile(account->TelegramUserInfo())) return "";
  return HTTPManager::GetRefLink(account->TelegramUserInfo().ref_code.value_or(""));
}

void FriendInviteControllerLocal::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  // The counts are set here directly and not through OnProfile, so invites found at start-up do
  // not set notiUI.
  hasProfile_ = false;
  totalInvited = 0;
  currentInvited = 0;
  AccountManager* account = AccountManager::Instance();
  if (account && IsProfile(account->TelegramUserInfo())) {
    hasProfile_ = true;
    totalInvited = account->TelegramUserInfo().ref_count;
    currentInvited = totalInvited - cachedData.lastInvited;
  } else {
    engine::Log::Warning("Friend invites: no Telegram profile; no invites are counted");
  }
}

void FriendInviteControllerLocal::FirstTimeInit() {
  BaseLocalController::FirstTimeInit();
  engine::GameObject* owner = nullptr;
  if (GameManager* gm = GameManager::Instance()) owner = gm->gameObject();
  auto alive = std::weak_ptr<bool>(alive_);
  refreshTimer_ = engine::Timers::Interval(
      kProfileRefreshSeconds,
      [this, alive] {
        if (!alive.expired()) RefreshProfile();
      },
      engine::TimeKind::Real, owner);
}

void FriendInviteControllerLocal::RefreshProfile() {
  // One request at a time: a reply slower than the timer's interval makes the next step do
  // nothing.
  if (refreshing_.IsRunning()) return;
  AccountManager* account = AccountManager::Instance();
  HTTPManager* http = HTTPManager::Instance();
  if (!account || !http || account->UserToken().empty()) return;
  auto alive = std::weak_ptr<bool>(alive_);
  engine::Ref<AccountManager> accountRef(account);
  HTTPManager::Callback<TelegramUserInfo> onInfo = [this, alive, accountRef](const TelegramUserInfo& info) {
    if (alive.expired()) return;
    // The account gets the profile before OnProfile raises the change event, so a listener that
    // calls RefLink reads the new one.
    if (AccountManager* a = accountRef.Get()) a->SetTelegramUserInfo(info);
    OnProfile(info);
  };
  refreshing_ = http->StartRoutine(http->GetUserInfoTele(std::move(onInfo), nullptr));
}

void FriendInviteControllerLocal::OnNextWeek() {
  cachedData.rewardedId = 0;
  // Without a profile the week's baseline stays where it was.
  if (hasProfile_) cachedData.lastInvited = totalInvited;
  currentInvited = totalInvited - cachedData.lastInvited;
  // Without a profile the total is 0, and a baseline of 9 would give -9 invites.
  if (!hasProfile_) currentInvited = 0;
  OnValueChange();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataInviteFriend, dicRewards)
