/*
 * Fills and refreshes the live-feature popups: daily login, lucky wheel, mailbox, leaderboard,
 * friend invites and partner referrals. The controllers hold the state and the popups only draw
 * it, so most of them follow one path: Show subscribes to events, the events call a refresh that
 * reads the controller again, and OnDisable drops the subscriptions. Lists share RowAt, which
 * creates rows on demand and reuses them, so a row can show different data over time and each fill
 * has to set everything it displays. Callbacks hold a Ref and test it, because a popup or row may
 * be gone when they run.
 */
#include "meta/live/LivePopups.h"

#include <algorithm>

#include "app/player/TimerSystem.h"
#include "app/services/AdsButton.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/RewardPopup.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "core/ui/DataSprites.h"
#include "core/ui/ToggleButton.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiResourceItem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "platform/Services.h"

using engine::GameObject;
using engine::Ref;

namespace {

std::string Tr(const std::string& key) { return Helper::GetI2Translation(key); }

// The translation of `key` with {0} replaced.
std::string TrFormat(const std::string& key, const std::string& arg) {
  std::string text = Tr(key);
  const auto at = text.find("{0}");
  // Only the first {0} is replaced, and a translation without one is returned unchanged, so the
  // argument is then not shown.
  if (at != std::string::npos) text.replace(at, 3, arg);
  return text;
}

void SetText(const Ref<engine::ui::Text>& t, const std::string& text) {
  if (auto* x = t.Get()) x->SetText(text);
}
void SetActive(const Ref<GameObject>& go, bool on) {
  if (auto* g = go.Get()) g->SetActive(on);
}
// Hides the button's whole object; greying it out is done separately with SetInteractable.
void SetActive(const Ref<engine::ui::Button>& b, bool on) {
  if (auto* x = b.Get()) x->gameObject()->SetActive(on);
}

// A reward cell per resource, made from `prefab` as needed, extras hidden.
void ShowRewards(std::vector<Ref<UiResourceItem>>& cells, const std::string& prefab, GameObject* parent,
                 const PackageResource& pack) {
  // Counts only resources that exist, so a null entry leaves no gap: coin, null, gem fill cells 0
  // and 1, and a third cell from an earlier, longer pack is hidden below.
  size_t shown = 0;
  for (const auto& res : pack.lstResource) {
    if (!res) continue;
    UiResourceItem* cell = RowAt(cells, shown++, prefab, parent);
    if (cell) cell->InitResouce(res, false, false);
  }
  for (size_t i = shown; i < cells.size(); ++i)
    if (auto* c = cells[i].Get()) c->gameObject()->SetActive(false);
}

}  // namespace

// Returns row i, first creating rows until the list is long enough: with 2 rows and i = 4 it makes
// three. Rows are never removed, so callers must hide those beyond their data. The result can be
// null and has to be tested.
template <typename Row>
Row* RowAt(std::vector<Ref<Row>>& rows, size_t i, const std::string& prefab, GameObject* parent) {
  while (rows.size() <= i) {
    GameObject* go = engine::Runtime::Current().Instantiate(prefab, parent);
    Row* row = go ? go->GetComponent<Row>() : nullptr;
    // Nothing is added to the list on failure, so it holds only rows that were built and the next
    // call tries again.
    if (!row) {
      engine::Log::Error("Row template \"" + prefab + "\" did not build its row");
      return nullptr;
    }
    rows.emplace_back(row);
  }
  Row* row = rows[i].Get();
  // A reused row may have been hidden when the list was last shorter.
  if (row) row->gameObject()->SetActive(true);
  return row;
}

// ---------------------------------------------------------------- daily login

void DailyLoginItem::InitItem(int dayNumber, const std::string& reward) {
  // Stored first, because Refresh asks the controller for the state of this day.
  day = dayNumber;
  SetText(txtDay, TrFormat("txt_daily_login_day", std::to_string(day)));
  if (auto* cell = uiResourceItem.Get()) cell->InitResouce(GameResource::GetResource(reward), false, false);
  Refresh();
}

void DailyLoginItem::Refresh() {
  // Any state other than these two leaves both marks off.
  const ERewardState state = IController<DailyLoginController>::Instance().GetRewardState(day);
  SetActive(selectedObj, state == ERewardState::CanClaim);
  SetActive(checkObj, state == ERewardState::Claimed);
}

void PopupDailyLogin::Show() {
  UIBase::Show();
  // The cells are built on the first Show only; later ones just refresh their state.
  if (lstItems.empty()) {
    const auto& rewards = ConfigAsset<DataDailyLogin>::Get().lstRewards;
    // Days count from 1 while the list counts from 0, so rewards[0] belongs to day 1.
    for (size_t i = 0; i < rewards.size(); ++i)
      if (DailyLoginItem* item = RowAt(lstItems, i, itemPrefab, itemParent.Get()))
        item->InitItem(static_cast<int>(i) + 1, rewards[i]);
  }
  // The subscriptions live as long as their handles, which OnDisable clears. Refresh and CountDown
  // are also called once directly below, so the popup is right before the first event arrives.
  Ref<PopupDailyLogin> self(this);
  changeListener_ = engine::Events::Listen("ON_DAILY_LOGIN_UPDATE", [self] {
    if (auto* p = self.Get()) p->Refresh();
  });
  tickListener_ = engine::Events::Listen("EVENT_TIMER_TICK", [self] {
    if (auto* p = self.Get()) p->CountDown();
  });
  Refresh();
  CountDown();
}

void PopupDailyLogin::Refresh() {
  auto& c = IController<DailyLoginController>::Instance();
  // The feature can end while the popup is open, since Refresh also runs on update events; the
  // popup then closes itself.
  if (!c.ActiveFeture()) {
    if (IsOpen()) Hide();
    return;
  }
  for (auto& item : lstItems)
    if (auto* i = item.Get()) i->Refresh();
  // While a reward waits, both ways to claim it are offered and the countdown is hidden; otherwise
  // it is the reverse.
  const bool waiting = c.NotiFeature();
  SetActive(btnClaim, waiting);
  SetActive(btnAds, waiting);
  if (auto* t = txtTime.Get()) t->gameObject()->SetActive(!waiting);
}

void PopupDailyLogin::CountDown() {
  // The remaining time is worked out from the clock at each tick rather than counted down, so
  // missed ticks cause no drift.
  const DateTime next = IController<TimerSystem>::Instance().GetNextDay();
  SetText(txtTime, TrFormat("txt_next_day", Helper::TimeToString(next - DateTime::UtcNow())));
}

// The flag is all that differs between the plain and the ad claim. Neither handler redraws
// anything: that is left to the ON_DAILY_LOGIN_UPDATE listener.
void PopupDailyLogin::OnClickClaim() { IController<DailyLoginController>::Instance().ClaimReward(false); }
void PopupDailyLogin::OnClickAds() { IController<DailyLoginController>::Instance().ClaimReward(true); }

void PopupDailyLogin::OnDisable() {
  UIBase::OnDisable();
  changeListener_ = {};
  tickListener_ = {};
}

// ---------------------------------------------------------------- lucky wheel

void PopupLuckyWheel::Show(bool spin) {
  UIBase::Show();
  // The slots are read from the config once. dicRate and the cells are filled with the same index,
  // and that index is what a draw returns.
  if (!built_) {
    built_ = true;
    size_t i = 0;
    for (const auto& [line, weight] : ConfigAsset<DataLuckyWheel>::Get().dicRewards) {
      std::shared_ptr<GameResource> res = GameResource::GetResource(line);
      // Added even when the line gives no resource: skipping it would shift every later slot
      // against its cell and weight.
      dicRate.emplace_back(res, weight);
      if (i < lstResourceItems.size())
        if (auto* cell = lstResourceItems[i].Get()) cell->InitResouce(res, false, false);
      ++i;
    }
    for (; i < lstResourceItems.size(); ++i)
      if (auto* cell = lstResourceItems[i].Get()) cell->gameObject()->SetActive(false);
  }
  MoveFrame();
  Ref<PopupLuckyWheel> self(this);
  tickListener_ = engine::Events::Listen("EVENT_TIMER_TICK", [self] {
    if (auto* p = self.Get()) p->RefreshButtons();
  });
  spinListener_ = engine::Events::Listen("ON_LUCKY_SPIN", [self] {
    if (auto* p = self.Get()) p->RefreshButtons();
  });
  RefreshButtons();
  // Only noted here; the spin itself starts in OnShowComplete, when the popup has finished
  // opening.
  openSpin = spin;
}

void PopupLuckyWheel::OnShowComplete() {
  if (!openSpin) return;
  // Cleared before spinning, so one Show leads to at most one automatic spin.
  openSpin = false;
  OnClickSpin();
}

void PopupLuckyWheel::OnClickSpin() {
  if (spinning_ || dicRate.empty()) return;
  Ref<PopupLuckyWheel> self(this);
  // The controller decides whether and when the spin goes ahead; the draw happens only in its
  // callback.
  IController<LuckyWheelControllerLocal>::Instance().SpinWheel([self] {
    if (auto* p = self.Get()) p->SpinStep();
  });
}

// Draws the slot and pays the reward before the roll starts. The animation only reveals a settled
// result, so closing the popup halfway costs the player nothing.
void PopupLuckyWheel::SpinStep() {
  std::vector<float> weights;
  for (const auto& [res, weight] : dicRate) weights.push_back(weight);
  const int target = LuckyWheelControllerLocal::PickSlot(weights);
  // A negative slot means nothing was drawn, so nothing is paid and no roll starts.
  if (target < 0) return;
  std::shared_ptr<GameResource> drawn = dicRate[static_cast<size_t>(target)].first;
  // A copy of the slot's reward, so packages never share the slot's entry.
  std::shared_ptr<GameResource> reward = drawn ? GameResource::GetResource(drawn->GetRewardDataString()) : nullptr;
  PackageResource pack;
  if (reward) pack.AddResource(reward);
  pack.ReceiveResource(EResourceFrom::LuckySpin);
  StartSpin(target, reward);
}

void PopupLuckyWheel::StartSpin(int target, std::shared_ptr<GameResource> reward) {
  // Set before RefreshButtons, which reads it to disable the free button.
  spinning_ = true;
  lastTarget_ = target;
  SetActive(blockPanel, true);
  RefreshButtons();
  const int n = static_cast<int>(dicRate.size());
  // Works on a running index that may lie outside 0 to n - 1, so the frame can pass over the slots
  // several times; MoveFrame folds it back to a slot.
  const int end = LuckyWheelControllerLocal::RollEndIndex(currentIndex, n, rollOffset, target);
  Ref<PopupLuckyWheel> self(this);
  // The tween reads and writes currentIndex through the Ref, with 0 standing in once the popup is
  // gone. Each step moves the frame.
  roll_ = engine::Tweens::To([self] { auto* p = self.Get(); return p ? p->currentIndex : 0; },
                             [self](int v) {
                               if (auto* p = self.Get()) {
                                 p->currentIndex = v;
                                 p->MoveFrame();
                               }
                             },
                             end, timeRoll);
  // A curve set on the popup wins; without one the roll slows towards its end.
  if (!rollCurve.empty()) roll_.SetEase(rollCurve);
  else roll_.SetEase(engine::Ease::OutQuart);
  roll_.SetUpdate(true).SetTarget(this).OnComplete([self, end, reward] {
    if (auto* p = self.Get()) {
      // Sets the end value itself, so the frame rests on the drawn slot whatever the last step
      // wrote.
      p->currentIndex = end;
      p->MoveFrame();
      p->EndSpin(reward);
    }
  });
}

// Only presents the result: SpinStep has already paid it. spinning_ is cleared before
// RefreshButtons so that the free button becomes usable again.
void PopupLuckyWheel::EndSpin(std::shared_ptr<GameResource> reward) {
  spinning_ = false;
  SetActive(blockPanel, false);
  RefreshButtons();
  PackageResource pack;
  if (reward) pack.AddResource(reward);
  Popups::ShowPopupReward(pack);
}

void PopupLuckyWheel::RefreshButtons() {
  auto& c = IController<LuckyWheelControllerLocal>::Instance();
  // Exactly one of the two buttons is shown, and the countdown goes with the ad button. The tick
  // listener calls this too, so the free button appears by itself when its time comes.
  const bool free = c.FreeSpin();
  SetActive(btnFree, free);
  SetActive(btnAds, !free);
  if (auto* b = btnAds.Get())
    if (auto* a = b->gameObject()->GetComponent<AdsButton>()) a->UpdateVisual();
  if (auto* b = btnFree.Get()) b->SetInteractable(!spinning_);
  if (auto* t = txtCountDown.Get()) {
    t->gameObject()->SetActive(!free);
    t->SetText(TrFormat("txt_next_free_spin", c.GetNextFreeCountdown()));
  }
}

void PopupLuckyWheel::MoveFrame() {
  GameObject* frame = selectedObj.Get();
  // The slots in use: the wheel's rewards once read, else every slot view.
  size_t slots = lstResourceItems.size();
  if (!dicRate.empty()) slots = std::min(slots, dicRate.size());
  const int n = static_cast<int>(slots);
  if (!frame || n == 0) return;
  // The remainder of a negative number is negative in C++, so n is added before the second
  // remainder. With 8 slots, index 10 gives 2, and -1 gives -1 + 8 = 7.
  const int slot = ((currentIndex % n) + n) % n;
  UiResourceItem* cell = lstResourceItems[static_cast<size_t>(slot)].Get();
  if (!cell) return;
  // The frame copies the position of the cell's parent when there is one. That lines up only if
  // the frame and those slot objects share the same parent and anchors.
  GameObject* slotRoot = cell->gameObject()->parent() ? cell->gameObject()->parent() : cell->gameObject();
  engine::ui::RectTransform::Of(frame)->SetAnchoredPosition(
      engine::ui::RectTransform::Of(slotRoot)->anchoredPosition());
}

void PopupLuckyWheel::OnDisable() {
  UIBase::OnDisable();
  tickListener_ = {};
  spinListener_ = {};
  // Closing during a roll cuts it off without EndSpin, so its cleanup is repeated here: the
  // spinning flag and the input blocker must not stay on. No reward popup is shown, though the
  // reward itself was paid in SpinStep.
  if (roll_.IsActive()) {
    roll_.Kill(false);
    spinning_ = false;
    if (lastTarget_ >= 0 && !dicRate.empty()) {
      const int n = static_cast<int>(dicRate.size());
      // Jumps to the drawn slot within the current round. With 8 slots, index 19 and target 5: 19
      // - 3 + 5 = 21, and 21 folds to slot 5. The next Show places the frame there.
      currentIndex = currentIndex - ((currentIndex % n) + n) % n + lastTarget_;
    }
    SetActive(blockPanel, false);
  }
}

// ---------------------------------------------------------------- mailbox

void MailBoxUIItem::InitItem(const MailItem& mail) {
  SetText(txtName, mail.title);
  SetText(txtTime, DateTimeHelper::ParseUnixTimestampNormal(mail.timeReceived).ToString());
  SetActive(notiObj, !mail.isRead);
  ShowRewards(lstItems, itemPrefabs, itemParent.Get(), mail.GetRewards());
}

void PopupMailBox::Show() {
  UIBase::Show();
  auto& box = IController<MailBoxController>::Instance();
  // Rows are matched to mails by position, and rows left from a longer list are hidden below.
  const auto& mails = box.GetMails();
  for (size_t i = 0; i < mails.size(); ++i)
    if (MailBoxUIItem* row = RowAt(lstItems, i, itemPrefab, itemParent.Get())) row->InitItem(mails[i]);
  for (size_t i = mails.size(); i < lstItems.size(); ++i)
    if (auto* r = lstItems[i].Get()) r->gameObject()->SetActive(false);
  SetActive(emptyObj, mails.empty());
  // Must come last: the rows take their unread marks from isRead, so marking the mails as read
  // earlier would hide what is new.
  box.ReadMail();
}

// ---------------------------------------------------------------- leaderboard

void LeaderboardUserUIItem::InitItem(const LeaderboardUser& user) {
  // The user record and its name may each be missing; the row then shows an empty name.
  SetText(txtName, user.info && user.info->displayName ? *user.info->displayName : "");
  SetText(txtRank, "#" + std::to_string(user.currentRank));
  SetText(txtScore, "Score: " + std::to_string(user.currentScore));
  const std::string url = user.info && user.info->avatar ? *user.info->avatar : "";
  // Refreshes are frequent, so an unchanged address keeps its picture and starts no new download.
  if (url == avatarUrl_) return;
  avatarUrl_ = url;
  // Shown at once, so a reused row does not keep the previous user's picture while the new one
  // loads.
  if (auto* a = avatar.Get()) a->SetSprite("meta/avatar");
  if (url.empty()) return;
  Ref<LeaderboardUserUIItem> self(this);
  UiData::Sprites().DownloadSprite(url, [self, url](const std::string& sprite) {
    auto* row = self.Get();
    // The row may have been given to another user during the download. If it asked for A and then
    // for B, a late answer for A no longer matches avatarUrl_ and is dropped.
    if (!row || row->avatarUrl_ != url) return;
    if (auto* a = row->avatar.Get()) a->SetSprite(sprite);
  });
}

// The panel listens only while enabled, so it refreshes right away to catch up on updates it
// missed.
void LeaderboardRankPanel::OnEnable() {
  Ref<LeaderboardRankPanel> self(this);
  listener_ = engine::Events::Listen("ON_LEADERBOARD_UPDATE", [self] {
    if (auto* p = self.Get()) p->Refresh();
  });
  Refresh();
}

void LeaderboardRankPanel::OnDisable() { listener_ = {}; }

void LeaderboardRankPanel::Refresh() {
  if (!itemParent) return;  // still being built
  auto& c = IController<LeaderboardController>::Instance();
  const auto& info = c.GetLeaderboard();
  size_t shown = 0;
  if (info) {
    for (const LeaderboardUser& user : info->ranking)
      if (auto* row = RowAt(lstItems, shown++, itemPrefab, itemParent.Get())) row->InitItem(user);
  }
  for (size_t i = shown; i < lstItems.size(); ++i)
    if (auto* r = lstItems[i].Get()) r->gameObject()->SetActive(false);
  if (auto* me = currentUser.Get()) {
    // A copy, so the corrections below do not touch the controller's leaderboard. A player without
    // a ranking gets a default entry.
    LeaderboardUser mine = info && info->currentRanking ? *info->currentRanking : LeaderboardUser{};
    // The controller's season score wins over the one in the ranking: if the ranking says 120 and
    // the controller 150, the row shows 150. The rank is left as it came.
    if (mine.currentScore != c.GetSeasonScore()) {
      engine::Log::Info("Current Score: " + std::to_string(c.GetSeasonScore()));
      mine.currentScore = c.GetSeasonScore();
    }
    me->InitItem(mine);
  }
}

void LeaderboardRewardUIItem::InitItem(const LeaderboardRewardConfig& config) {
  SetText(txtRank, "#" + std::to_string(config.rank));
  ShowRewards(lstItems, itemPrefab, itemParent.Get(), config.GetRewards());
}

void LeaderboardRewardPanel::OnEnable() {
  Ref<LeaderboardRewardPanel> self(this);
  listener_ = engine::Events::Listen("ON_LEADERBOARD_UPDATE", [self] {
    if (auto* p = self.Get()) p->Refresh();
  });
  Refresh();
}

void LeaderboardRewardPanel::OnDisable() { listener_ = {}; }

void LeaderboardRewardPanel::Refresh() {
  if (!itemParent) return;  // still being built
  size_t shown = 0;
  // Rows follow the order of the config; the key is not used, as each band carries its own rank.
  for (const auto& [key, band] : ConfigAsset<DataLeaderboard>::Get().dicRewards)
    if (auto* row = RowAt(lstItems, shown++, itemPrefab, itemParent.Get())) row->InitItem(band);
  for (size_t i = shown; i < lstItems.size(); ++i)
    if (auto* r = lstItems[i].Get()) r->gameObject()->SetActive(false);
  if (auto* mine = currentItem.Get()) mine->InitItem(IController<LeaderboardController>::Instance().GetCurrentReward());
}

// Opens on the ranking tab each time, whichever tab was left open.
void PopupLeaderboard::Show() {
  UIBase::Show();
  SelectContent(ELeaderboardContent::RankPanel);
  Ref<PopupLeaderboard> self(this);
  tickListener_ = engine::Events::Listen("EVENT_TIMER_TICK", [self] {
    if (auto* p = self.Get()) p->Refresh();
  });
  Refresh();
}

void PopupLeaderboard::OnClickRank() { SelectContent(ELeaderboardContent::RankPanel); }
void PopupLeaderboard::OnClickReward() { SelectContent(ELeaderboardContent::RewardPanel); }

// Keeps the two panels and the two tab buttons in step: exactly one side is on. The panel being
// shown is refreshed, as it does not listen while disabled.
void PopupLeaderboard::SelectContent(ELeaderboardContent content) {
  currentContent = content;
  const bool rank = content == ELeaderboardContent::RankPanel;
  if (auto* p = rankPanel.Get()) {
    p->gameObject()->SetActive(rank);
    if (rank) p->Refresh();
  }
  if (auto* p = rewardPanel.Get()) {
    p->gameObject()->SetActive(!rank);
    if (!rank) p->Refresh();
  }
  if (auto* b = btnRank.Get()) b->SetActive(rank);
  if (auto* b = btnReward.Get()) b->SetActive(!rank);
}

// Runs on every timer tick, so it touches only the season and countdown texts; the rows are
// refreshed by the panels on their own event.
void PopupLeaderboard::Refresh() {
  auto& c = IController<LeaderboardController>::Instance();
  const auto& info = c.GetLeaderboard();
  // The cached season fills in while no leaderboard, or none with a season, is at hand.
  const int season = info && info->season ? info->season->currentSeason : c.cachedData.currentSeason;
  SetText(txtSeason, "Season " + std::to_string(season));
  SetText(txtCountDown, "Season End In: " + c.GetSeasonCountDown());
}

void PopupLeaderboard::OnDisable() {
  UIBase::OnDisable();
  tickListener_ = {};
}

// ---------------------------------------------------------------- friend invites

void FriendInviteUIItem::InitItem(int id) {
  rewardId = id;
  const ERewardState state = IController<FriendInviteControllerLocal>::Instance().GetRewardState(id);
  SetActive(fillBG, id > 1);
  // Progress shows only the lock, CanClaim the fill and the claim button, and Claimed the fill and
  // the check mark.
  SetActive(fillObj, state != ERewardState::Progress);
  SetActive(btnClaim, state == ERewardState::CanClaim);
  SetActive(checkObj, state == ERewardState::Claimed);
  SetActive(lockObj, state == ERewardState::Progress);
  SetText(txtId, std::to_string(id));
  const auto& rewards = ConfigAsset<DataInviteFriend>::Get().dicRewards;
  // Searches the config for this tier. If none matches, the cell keeps what it showed before.
  for (const auto& [key, line] : rewards)
    if (key == id)
      if (auto* cell = uiResourceItem.Get()) cell->InitResouce(GameResource::GetResource(line), false, false);
}

// The row passes no id, so the controller alone settles which tier is paid.
void FriendInviteUIItem::OnCickClaim() { IController<FriendInviteControllerLocal>::Instance().ClaimReward(); }

void PopupInviteFriend::Show() {
  UIBase::Show();
  Ref<PopupInviteFriend> self(this);
  changeListener_ = engine::Events::Listen("EVENT_ON_FRIEND_UPDATE", [self] {
    if (auto* p = self.Get()) p->Rebuild();
  });
  tickListener_ = engine::Events::Listen("EVENT_TIMER_TICK", [self] {
    if (auto* p = self.Get()) p->CountDown();
  });
  Rebuild();
  CountDown();
}

// Also runs on each friend update, so the ids and rows are created once and then only refilled.
// The rows take the ids in reverse: with ids 1, 3 and 5, row 0 shows 5 and row 2 shows 1.
void PopupInviteFriend::Rebuild() {
  auto& c = IController<FriendInviteControllerLocal>::Instance();
  SetText(txtInvited, "Friend Invited: " + std::to_string(c.GetCurrentInvited()));
  if (lstIds.empty()) {
    for (const auto& [key, line] : ConfigAsset<DataInviteFriend>::Get().dicRewards) lstIds.push_back(key);
    // Called only to create the rows, so the result is dropped; the loop below fills them.
    for (size_t i = 0; i < lstIds.size(); ++i) RowAt(lstItems, i, itemPrefab, itemParent.Get());
  }
  // The highest tier on top.
  for (size_t i = 0; i < lstItems.size() && i < lstIds.size(); ++i)
    if (auto* row = lstItems[i].Get()) row->InitItem(lstIds[lstIds.size() - 1 - i]);
}

void PopupInviteFriend::CountDown() {
  const DateTime next = IController<TimerSystem>::Instance().GetNextWeek();
  SetText(txtCountDown, "Reset In: " + Helper::TimeToString(next - DateTime::UtcNow()));
}

std::string PopupInviteFriend::RefLink() const { return IController<FriendInviteControllerLocal>::Instance().RefLink(); }

void PopupInviteFriend::OnClickCoppy() {
  const std::string link = RefLink();
  // Leaves the clipboard as it was instead of overwriting it with an empty text.
  if (link.empty()) {
    engine::Log::Warning("Invite: no referral link without a Telegram profile");
    return;
  }
  // The notice appears only if the clipboard took the link, so it never claims a copy that failed.
  if (!platform::Services::Clipboard().SetText(link)) return;
  if (UIManager* m = UIManager::Instance()) m->ShowDialog(Tr(kCopiedNotice));
}

// No messaging host here: inviting copies the link as well.
void PopupInviteFriend::OnClickInvite() { OnClickCoppy(); }

void PopupInviteFriend::OnDisable() {
  UIBase::OnDisable();
  changeListener_ = {};
  tickListener_ = {};
}

// ---------------------------------------------------------------- partner referrals

void PartnerReferalUIItem::InitItem(const PartnerReferalConfig& partner) {
  gameObject()->SetActive(true);
  // Kept for OnClick, which needs the address later.
  config = partner;
  SetText(txtTitle, partner.title);
  if (auto* cell = gemItem.Get())
    cell->InitResouce(std::make_shared<CommonResource>(ECommonResource::Gem, partner.gemReward), false, false);
  // Claims are looked up by address, so two partners with the same address would share one claimed
  // state.
  const bool claimed = IController<PartnerRefferalLocal>::Instance().GetPartnerClaimed(partner.url);
  if (auto* b = btn.Get()) b->SetInteractable(!claimed);
  SetActive(lockPanel, claimed);
  // Rebuild fills rows by position, so a row may get another partner. The icon is reset to the
  // placeholder and loaded again only when its address differs from the last one.
  if (partner.iconUrl == iconShown_) return;
  iconShown_ = partner.iconUrl;
  if (auto* i = icon.Get()) i->SetSprite(PopupPartnerReferal::kPlaceholderIcon);
  if (partner.iconUrl.empty()) return;
  Ref<PartnerReferalUIItem> self(this);
  const std::string url = partner.iconUrl;
  // A failed download never answers: the placeholder stays.
  UiData::Sprites().DownloadSprite(url, [self, url](const std::string& sprite) {
    auto* row = self.Get();
    // Drops an answer for an icon the row no longer shows.
    if (!row || row->iconShown_ != url) return;
    if (auto* i = row->icon.Get()) i->SetSprite(sprite);
  });
}

void PartnerReferalUIItem::OnClick() {
  auto& c = IController<PartnerRefferalLocal>::Instance();
  // A copy, because the claim may raise an update event whose Rebuild assigns this row's config
  // anew during the call.
  const std::string url = config.url;
  const bool before = c.GetPartnerClaimed(url);
  c.OnClickPartner(url);
  // The page opens only if this very click turned the partner from unclaimed to claimed; a click
  // that changed nothing opens nothing.
  if (before || !c.GetPartnerClaimed(url)) return;
  if (url.rfind("https://", 0) == 0) platform::Services::Browser().OpenURL(url);
  else engine::Log::Warning("Partner link is not an https address; it is not opened");
}

void PopupPartnerReferal::Show() {
  UIBase::Show();
  Ref<PopupPartnerReferal> self(this);
  changeListener_ = engine::Events::Listen("EVENT_ON_PARTNER_UPDATE", [self] {
    if (auto* p = self.Get()) p->Rebuild();
  });
  Rebuild();
}

void PopupPartnerReferal::Rebuild() {
  // The local list stays fixed while the rows are filled. Its order can differ between calls, so
  // every row is filled again rather than only the changed ones.
  const auto configs = IController<PartnerRefferalLocal>::Instance().OrderedConfigs();
  for (size_t i = 0; i < configs.size(); ++i)
    if (auto* row = RowAt(lstItems, i, itemPrefab, itemParent.Get())) row->InitItem(configs[i]);
  for (size_t i = configs.size(); i < lstItems.size(); ++i)
    if (auto* r = lstItems[i].Get()) r->gameObject()->SetActive(false);
}

void PopupPartnerReferal::OnDisable() {
  UIBase::OnDisable();
  changeListener_ = {};
}
