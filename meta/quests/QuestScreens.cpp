/*
 * Shows daily quests and achievements as lists of pooled rows. Both popups follow the same path:
 * copy the controller's list, sort it, grow the row pool, fill the rows and hide the spare ones.
 * They repeat it when their controller's change event arrives, and drop their subscriptions when
 * disabled. A row sends its taps to the controllers and does not change its own state, so it looks
 * different only once it is filled again.
 */
#include "meta/quests/QuestScreens.h"

#include <algorithm>
#include <cmath>

#include "app/data/IController.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/wallet/GameResource.h"
#include "core/DateTime.h"
#include "core/Helper.h"
#include "core/ui/CommonFill.h"
#include "engine/ui/RectTransform.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiResourceItem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

// ---- one row

void UIQuestItem::InitQuest(const QuestItem& item, bool achievement) {
  // The popup may have switched this pooled row off when its list was shorter.
  gameObject()->SetActive(true);
  questItem = item;
  isAchievement = achievement;
  if (txtDesc) txtDesc->SetText(item.questConfig.GetQuestDesc());
  if (UiResourceItem* cell = uiResourceItem.Get()) cell->InitResouce(item.questConfig.GetQuestReward(), false, true);
  const int progress = static_cast<int32_t>(item.progress);
  const int condition = item.questConfig.questCondition;
  // A condition of zero or less counts as full, which also avoids dividing by zero. Progress 3 of
  // 10 fills 0.3.
  if (CommonFill* fill = questFill.Get())
    fill->SetFill(condition > 0 ? static_cast<float>(progress) / static_cast<float>(condition) : 1.0f, true);
  if (txtProgress) txtProgress->SetText(std::to_string(progress) + "/" + std::to_string(condition));
  // The three objects test different states, so at most one of them is on.
  if (engine::GameObject* go = btnClaim.Get()) go->SetActive(item.rewardState == ERewardState::CanClaim);
  if (engine::GameObject* go = btnGo.Get()) go->SetActive(item.rewardState == ERewardState::Progress);
  if (engine::GameObject* go = checkObj.Get()) go->SetActive(item.rewardState == ERewardState::Claimed);
}

void UIQuestItem::OnClickClaim() {
  // Claims with a copy, because a change event raised during the claim would refill this row and
  // overwrite questItem while the controller still uses it.
  const QuestItem item = questItem;
  if (isAchievement) IController<AchievementController>::Instance().ClaimAchievementReward(item);
  else IController<DailyQuestControllerLocal>::Instance().ClaimQuestReward(item);
}

void UIQuestItem::OnClickGo() {
  // Achievement rows also go through the daily quest controller here, unlike in OnClickClaim.
  IController<DailyQuestControllerLocal>::Instance().OnGoQuest(questItem.questConfig.GetQuestType());
}

void SortQuestItems(std::vector<QuestItem>& items) {
  // Orders by distance from 0.9, so a state numbered 1 (0.1 away) comes first, then 0 (0.9), then
  // 2 (1.1). Measuring from exactly 1 would tie 0 and 2.
  auto distance = [](const QuestItem& q) { return std::fabs(static_cast<float>(q.rewardState) - 0.9f); };
  // The stable sort keeps quests of equal state in the controller's order.
  std::stable_sort(items.begin(), items.end(),
                   [&](const QuestItem& a, const QuestItem& b) { return distance(a) < distance(b); });
}

// Only adds rows and never removes any. With a bad template it stops early and may leave fewer
// than count, so callers must loop over the rows they have, not over the items.
void GrowQuestRows(std::vector<engine::Ref<UIQuestItem>>& rows, const std::string& prefab, engine::GameObject* parent,
                   size_t count) {
  while (rows.size() < count) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(prefab, parent);
    UIQuestItem* row = go ? go->GetComponent<UIQuestItem>() : nullptr;
    if (!row) {
      engine::Log::Error("Quest rows: the template '" + prefab + "' has no UIQuestItem");
      return;
    }
    rows.emplace_back(row);
  }
}

// ---- daily quests

void PopupQuest::Show() {
  UIBase::Show();
  questListener_ = engine::Events::Listen("EVENT_ON_DAILY_QUEST_CHANGE", [this] { InitQuest(); });
  // Filled once by hand, since the event reports only later changes. OnTick is called directly
  // below for the same reason, so the countdown is right before the first tick.
  InitQuest();
  tickListener_ = engine::Events::Listen(UIManager::EVENT_TIMER_TICK, [this] { OnTick(); });
  OnTick();
}

void PopupQuest::InitQuest() {
  // A copy, so sorting does not reorder the controller's own list.
  std::vector<QuestItem> items = IController<DailyQuestControllerLocal>::Instance().lstQuest;
  SortQuestItems(items);
  GrowQuestRows(lstItems, itemPrefab, itemParent.Get() ? itemParent.Get() : gameObject(), items.size());
  for (size_t i = 0; i < lstItems.size(); ++i) {
    UIQuestItem* row = lstItems[i].Get();
    if (!row) continue;
    if (i < items.size()) row->InitQuest(items[i], false);
    else row->gameObject()->SetActive(false);
  }
}

void PopupQuest::OnTick() {
  const DateTime next = IController<TimerSystem>::Instance().GetNextDay();
  TimeSpan left = next - DateTime::UtcNow();
  // Once the reset moment has passed, the countdown stays at zero instead of going negative.
  if (left.Ticks() < 0) left = TimeSpan{};
  if (txtDailyCountdown) txtDailyCountdown->SetText("Reset In: " + Helper::TimeToString(left));
}

void PopupQuest::OnDisable() {
  // Without this a closed popup would keep redrawing on quest changes and timer ticks. Show
  // subscribes again.
  questListener_ = {};
  tickListener_ = {};
  UIBase::OnDisable();
}

// ---- achievements

void PopupAchievement::Show() {
  UIBase::Show();
  achievementListener_ = engine::Events::Listen("EVENT_ON_ACHIEVEMENT_CHANGE", [this] { InitQuest(); });
  // Also does the first fill, through Select and InitQuest, so each opening starts on the progress
  // tab.
  SelectProgress();
}

void PopupAchievement::SelectProgress() { Select(EAchievementType::Progress); }
void PopupAchievement::SelectCooking() { Select(EAchievementType::Cooking); }

void PopupAchievement::Select(EAchievementType type) {
  achievementType = type;
  const bool progress = type == EAchievementType::Progress;
  // Each tab has an on and an off object, and one of each pair is shown. For Progress these are
  // btnProgessOn and btnCookingOff.
  if (engine::GameObject* go = btnProgessOn.Get()) go->SetActive(progress);
  if (engine::GameObject* go = btnProgessOff.Get()) go->SetActive(!progress);
  if (engine::GameObject* go = btnCookingOn.Get()) go->SetActive(!progress);
  if (engine::GameObject* go = btnCookingOff.Get()) go->SetActive(progress);
  InitQuest();
  // Set here and not in InitQuest, so a change event, such as one after a claim, refills the rows
  // without moving the player's scroll position.
  if (engine::ui::ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void PopupAchievement::InitQuest() {
  auto& achievements = IController<AchievementController>::Instance();
  // Both markers are refreshed whichever tab is open, so the other tab can still show that it has
  // something new.
  if (engine::GameObject* go = notiProgress.Get()) go->SetActive(achievements.GetNoti(EAchievementType::Progress));
  if (engine::GameObject* go = notiCooking.Get()) go->SetActive(achievements.GetNoti(EAchievementType::Cooking));
  std::vector<QuestItem> items = achievements.GetListQuest(achievementType);
  SortQuestItems(items);
  GrowQuestRows(lstItems, itemPrefab, itemParent.Get() ? itemParent.Get() : gameObject(), items.size());
  for (size_t i = 0; i < lstItems.size(); ++i) {
    UIQuestItem* row = lstItems[i].Get();
    if (!row) continue;
    if (i < items.size()) row->InitQuest(items[i], true);
    else row->gameObject()->SetActive(false);
  }
}

void PopupAchievement::OnDisable() {
  UIBase::OnDisable();
  achievementListener_ = {};
}
