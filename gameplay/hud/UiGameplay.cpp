/*
 * Runs the kitchen's heads-up display: it swaps widgets as counter and kitchen change places,
 * slides the bottom zone and opens the setting popups. Start registers the display as the current
 * one and with the UIManager, and creates the link through which the kitchen loop shows popups,
 * flying icons and booster items. OnChangeSceneDone, called by the counter, receives true when the
 * counter is in front. The bottom zone's slides both measure from the position stored in Start, so
 * Start has to come first.
 */
#include "gameplay/hud/UiGameplay.h"

#include "app/startup/GameManager.h"
#include "core/ui/UIManager.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/GameplayManager.h"
#include "engine/Services.h"
#include "gameplay/hud/GameplayPopups.h"
#include "gameplay/speech/PopupBoxChat.h"

namespace {

struct CurrentHud {
  engine::Ref<UiGameplay> hud;
};
engine::Ref<UiGameplay>& CurrentRef() { return engine::Services::Current().Get<CurrentHud>().hud; }

bool DeveloperMode() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->hackMode;
}

// The kitchen loop's popups and flying icons, through the popup manager.
// A popup the scene does not have runs its completion at once, so the loop
// goes on.
class GameplayUiLink : public IGameplayUi {
 public:
  explicit GameplayUiLink(UiGameplay* hud) : hud_(hud) {}

  void ShowBoxChat(const Convensation& convensation, std::function<void()> onClose) override {
    // Has already opens the popup to find out whether it exists; the return keeps onClose from
    // also running here.
    if (Has<IPopupBoxChat>(Quelt::PopupBoxChat::kTemplateName))
      return Popups::ShowBoxChat(convensation, std::move(onClose));
    if (onClose) onClose();
  }
  void ShowPopupProfit(std::shared_ptr<OrderCompletionData> data, std::function<void()> onClose) override {
    // onClose is handed over or run here, never both, and missing data counts like a missing
    // popup.
    if (data && Has<IPopupOrderProfit>(IPopupOrderProfit::kTemplateName))
      return Popups::ShowPopupProfit(*data, std::move(onClose));
    if (onClose) onClose();
  }
  void ShowPopupEndDaySummary(std::shared_ptr<OrderCompletionData> dayData) override {
    if (dayData) Popups::ShowPopupEndDaySummary(*dayData);
  }
  void ShowCommonObjectFly(ECommonResource type, int amount, engine::Vector2 fromWorld) override {
    UIManager* m = UIManager::Instance();
    if (!m) return;
    m->ShowCommonObjectFly(type, amount, Marker(fromWorld));
  }
  void ShowObjectFlyToEmojiBar(const std::string& sprite, int count, float scale) override {
    UIManager* m = UIManager::Instance();
    if (!m || !hud_) return;
    engine::Camera* cam = engine::Camera::main();
    // The camera's own x and y project to the middle of the screen, so these icons start there.
    engine::Vector2 centre = cam ? engine::Vector2{cam->transform().position().x, cam->transform().position().y}
                                 : engine::Vector2{};
    m->ShowObjectFly(sprite, count, Marker(centre), hud_->emojiBar.Get(), scale);
  }
  void ShowPopupWarning(std::function<void()> actionClose, const std::string& txtDesc, const std::string& txtTitle,
                        const std::string& txtBtnOk) override {
    if (Has<IPopupConfirmAction>(IPopupConfirmAction::kTemplateName))
      return Popups::ShowPopupWarning(std::move(actionClose), txtDesc, txtTitle, EButtonColor::Yellow, txtBtnOk);
    if (actionClose) actionClose();
  }
  void ShowBoosterStatus(int booster) override {
    if (!hud_) return;
    if (BoosterStatusItem* item = hud_->GetBoosterStatus(booster)) item->Show();
  }

 private:
  // The scene has the popup (it is then created, hidden, for the show).
  template <typename I>
  static bool Has(const char* name) {
    UIManager* m = UIManager::Instance();
    return m && m->Open<I>(name);
  }

  // A screen-space point of the display where icons start, over a world point.
  engine::GameObject* Marker(engine::Vector2 world) {
    if (!hud_) return nullptr;
    // One marker is made on first use and then only moved, so flights do not pile up objects under
    // the display.
    if (!marker_) {
      marker_ = engine::Ref<engine::GameObject>(engine::GameObject::Create("FlyStart", hud_->gameObject()));
    }
    engine::Vector3 screen{world.x, world.y, 0};
    // Without a camera the world numbers are used as screen pixels unchanged.
    if (engine::Camera* cam = engine::Camera::main()) screen = cam->WorldToScreenPoint({world.x, world.y, 0});
    marker_->transform().SetPosition({screen.x, screen.y, 0});
    return marker_.Get();
  }

  engine::Ref<UiGameplay> hud_;
  engine::Ref<engine::GameObject> marker_;
};

}  // namespace

UiGameplay* UiGameplay::Current() { return CurrentRef().Get(); }

void UiGameplay::Start() {
  if (bottomZone) bottomZoneStartY = bottomZone->anchoredPosition().y;
  // The first item listed for a booster number wins; later duplicates are ignored.
  for (const auto& item : lstBoosterStatus)
    if (item && !dicBoosterStatus.count(item->boosterType)) dicBoosterStatus[item->boosterType] = item;
  CurrentRef() = engine::Ref<UiGameplay>(this);
  if (UIManager* m = UIManager::Instance()) m->uIGameplay = ScreenRef<IGameplayScreen>(this);
  link_ = std::make_shared<GameplayUiLink>(this);
  GameManager* gm = GameManager::Instance();
  std::string testParam = gm ? gm->GetRemoteConfig("test_param", "") : std::string();
  engine::Log::Info("Remote Config UI Booster: " + testParam);
}

void UiGameplay::OnDestroy() {
  // A newer display may have taken the slot, so only its current holder clears it.
  if (CurrentRef().Get() == this) CurrentRef().Reset();
}

BoosterStatusItem* UiGameplay::GetBoosterStatus(int boosterType) const {
  auto it = dicBoosterStatus.find(boosterType);
  return it == dicBoosterStatus.end() ? nullptr : it->second.Get();
}

void UiGameplay::OnChangeSceneDone(bool sceneOrderActive) {
  auto show = [](auto& ref, bool v) {
    if (ref) ref->gameObject()->SetActive(v);
  };
  show(btnPreview, !sceneOrderActive);
  show(btnHack, sceneOrderActive && DeveloperMode());
  if (emojiBar) emojiBar->SetActive(!sceneOrderActive);
  if (fameBar) fameBar->SetActive(sceneOrderActive);
  // A kitchen may name no tips booster, and a named one may have no item; in both cases nothing is
  // shown or hidden.
  std::optional<int> tipsBooster = GameplayHooks::Kitchen().TipsBooster();
  if (BoosterStatusItem* tips = tipsBooster ? GetBoosterStatus(*tipsBooster) : nullptr) {
    if (sceneOrderActive && GameplayHooks::Kitchen().IsBoosterOn(*tipsBooster))
      tips->Show();
    else
      tips->Hide();
  }
  if (timeBar) {
    if (sceneOrderActive)
      timeBar->Show();
    else
      timeBar->Hide();
  }
}

void UiGameplay::HideBottomZone() {
  // The block goes on before the slide and even without a bottom zone; ShowBottomZone takes it off
  // once its slide has ended.
  if (bottomZoneBlock) bottomZoneBlock->SetActive(true);
  if (!bottomZone) return;
  engine::Tweens::Kill(bottomZone.Get());
  const float height = bottomZone->rect().height;
  // A start of 20 and a height of 200 give a target of -(20 + 200) = -220.
  engine::ui::UiTweens::AnchorPosY(*bottomZone, -(bottomZoneStartY + height), kBottomZoneTime).SetUpdate(true);
}

void UiGameplay::ShowBottomZone() {
  if (!bottomZone) return;
  engine::Tweens::Kill(bottomZone.Get());
  // The completion holds its own reference and checks it, since the block may be destroyed while
  // the slide runs.
  engine::Ref<engine::GameObject> block = bottomZoneBlock;
  engine::ui::UiTweens::AnchorPosY(*bottomZone, bottomZoneStartY, kBottomZoneTime).SetUpdate(true).OnComplete([block] {
    if (block) block->SetActive(false);
  });
}

void UiGameplay::ToggleCanvasGroup() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->hackMode || !gm->creative || !canvasGroup) return;
  // Any visible alpha, 0.4 as well as 1, goes to 0, and an alpha of 0 goes back to 1.
  canvasGroup->SetAlpha(canvasGroup->alpha() > 0.0f ? 0.0f : 1.0f);
}

void UiGameplay::OnClickSetting() {
  ToggleCanvasGroup();
  // A press that has just hidden the display opens no popup; the next one shows it again and goes
  // on to the popup.
  if (canvasGroup && canvasGroup->alpha() <= 0.0f) return;
  GameplayManager* kitchen = GameplayManager::Instance();
  // No kitchen counts like day 1 and opens the setting popup.
  if (kitchen && kitchen->DayId >= 2)
    Popups::ShowPopupPauseGame();
  else
    Popups::ShowPopupSetting();
}

void UiGameplay::OnClickPreview() { Popups::ShowPopupPreviewOrder(); }
