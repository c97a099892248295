#pragma once
// The quest and achievement screens: "Popup Quest" (today's quests with the
// countdown to the daily reset) and "Popup Achievement" (two tabs, progress
// and cooking achievements), both listing UIQuestItem rows, claimable rows
// first, then rows in progress, then claimed ones.
#include <string>
#include <vector>

#include "app/quests/QuestConfig.h"
#include "core/ui/UIBase.h"
#include "engine/Events.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui
class CommonFill;
class UiResourceItem;

class UIQuestItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> btnClaim;
  engine::Ref<engine::GameObject> btnGo;
  engine::Ref<engine::GameObject> checkObj;
  engine::Ref<CommonFill> questFill;
  engine::Ref<engine::ui::Text> txtDesc;
  engine::Ref<engine::ui::Text> txtProgress;
  engine::Ref<UiResourceItem> uiResourceItem;
  QuestItem questItem;
  bool isAchievement = false;

  void InitQuest(const QuestItem& item, bool achievement);
  void OnClickClaim();
  void OnClickGo();
};

// Claimable first, then in progress, then claimed; each group keeps its order.
void SortQuestItems(std::vector<QuestItem>& items);

// Rows under `parent` from the template, grown to `count`, never shrunk.
void GrowQuestRows(std::vector<engine::Ref<UIQuestItem>>& rows, const std::string& prefab, engine::GameObject* parent,
                   size_t count);

class PopupQuest : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Quest";
  engine::Ref<engine::ui::Text> txtDailyCountdown;
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<UIQuestItem>> lstItems;

  void Show() override;
  void InitQuest();
  void OnTick();

 protected:
  void OnDisable() override;

 private:
  engine::EventSubscription questListener_;
  engine::EventSubscription tickListener_;
};

class PopupAchievement : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Achievement";
  engine::Ref<engine::GameObject> btnProgessOn;
  engine::Ref<engine::GameObject> btnProgessOff;
  engine::Ref<engine::GameObject> btnCookingOn;
  engine::Ref<engine::GameObject> btnCookingOff;
  engine::Ref<engine::GameObject> notiProgress;
  engine::Ref<engine::GameObject> notiCooking;
  EAchievementType achievementType = EAchievementType::Progress;
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<UIQuestItem>> lstItems;
  engine::Ref<engine::ui::ScrollRect> scrollRect;

  void Show() override;
  void SelectProgress();
  void SelectCooking();
  void InitQuest();

 protected:
  void OnDisable() override;

 private:
  void Select(EAchievementType type);
  engine::EventSubscription achievementListener_;
};
