/*
 * Draws the burger kitchen's state on screen and passes the player's taps back to the game.
 * Widgets read the gameplay manager, the kitchen's current order and the booster and tutorial
 * controllers when they refresh. The coin, day, booster and perfect-dish displays refresh on
 * events, while the patience bar and tutorial banner poll each frame. Event listeners are set up
 * once per component and survive being disabled and enabled again. Tween callbacks hold a checked
 * reference, because the widget may be gone when they run.
 */
#include "burger/hud/BurgerHud.h"

#include "app/data/IController.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/startup/DataSystem.h"
#include "burger/BoosterController.h"
#include "burger/BurgerOrder.h"
#include "burger/BurgerTutorialController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/hud/BurgerHudQueries.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/Helper.h"
#include "core/sound/AudioManager.h"
#include "core/ui/CommonFill.h"
#include "core/ui/DataSprites.h"
#include "core/ui/UIManager.h"
#include "engine/Camera.h"
#include "engine/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/CustomerData.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/scroller/SceneSelectButton.h"

using Quelt::BurgerMode::BurgerTutorialController;
using Quelt::BurgerMode::EBurgerTutorial;
using Quelt::CookingScene;

namespace {

bool DeveloperMode() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->hackMode;
}

BurgerTutorialController* Tutorial() { return BurgerTutorialController::_Instance(); }

// Without a tutorial controller this is false, so callers skip their hints.
bool TutOpen(EBurgerTutorial step) {
  BurgerTutorialController* t = Tutorial();
  return t && !t->GetTutComplete(step);
}

}  // namespace

// An ingredient missing from the map yields an empty sprite key.
std::string BurgerHud::Icon(const engine::OrderedMap<EBurgerIngredient, std::string>& map, EBurgerIngredient ing) {
  const std::string* s = map.TryGet(ing);
  return s ? *s : std::string();
}

// Converts the centre of a UI element to a world point: a rect at x 100 with width 50 is taken at
// 125. A null element gives the zero vector, and without a main camera the screen coordinates are
// returned unconverted.
engine::Vector2 BurgerHud::UiToWorld(engine::GameObject* ui) {
  if (!ui) return {};
  engine::Vector3 screen = ui->transform().position();
  if (auto* rt = engine::ui::RectTransform::Of(ui)) {
    engine::Rect r = rt->WorldRect();
    screen = {r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
  }
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {screen.x, screen.y};
  engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

// Completed steps and missing targets are ignored, so callers may ask for a hint on every tap.
void BurgerHud::ShowUiTutHand(EBurgerTutorial step, engine::GameObject* target) {
  BurgerTutorialController* t = Tutorial();
  if (!t || t->GetTutComplete(step) || !target) return;
  const engine::Vector2 at = UiToWorld(target);
  t->ActiveTutHand(step, Quelt::ETutHandAction::Tap, at, at, ESortingLayer::UIFx);
}

void BurgerHud::HideTutHand(EBurgerTutorial step) {
  if (BurgerTutorialController* t = Tutorial(); t && !t->GetTutComplete(step)) t->HideTutHand(step);
}

// ---- root

UIGameplayBurger* UIGameplayBurger::CurrentBurger() { return dynamic_cast<UIGameplayBurger*>(UiGameplay::Current()); }

// The order scene hides both controls. Coming back to the kitchen runs InitOrder, which shows the
// strip again and rewinds it to the first dish.
void UIGameplayBurger::OnChangeSceneDone(bool sceneOrderActive) {
  UiGameplay::OnChangeSceneDone(sceneOrderActive);
  if (sceneOrderActive) {
    if (btnToggleClock) btnToggleClock->SetActive(false);
    if (burgerOrderPreview) burgerOrderPreview->gameObject()->SetActive(false);
    return;
  }
  if (btnToggleClock) btnToggleClock->SetActive(DeveloperMode());
  if (burgerOrderPreview) burgerOrderPreview->InitOrder();
}

// The flag flips before the event goes out, so listeners that read hideClock() see the new value.
void UIGameplayBurger::ToggleHideClock() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->hackMode || !gm->creative) return;
  hideClock_ = !hideClock_;
  engine::Events::Emit(EVENT_ON_GAME_SETTING_CHANGE);
}

bool BurgerHud::CookingClocksHidden() {
  UIGameplayBurger* hud = UIGameplayBurger::CurrentBurger();
  return hud && hud->hideClock();
}

namespace Quelt::BurgerMode {

// ---- coin counter

void BurgerCoinBar::OnEnable() {
  // started_ is never cleared, so enabling the bar again starts no second routine and adds no
  // second listener.
  if (started_) return;
  started_ = true;
  StartRoutine(IEInit());
}

void BurgerCoinBar::OnDisable() { engine::Tweens::Kill(gameObject()); }

engine::Routine BurgerCoinBar::IEInit() {
  if (icon) icon->SetSprite(UiData::Sprites().CommonSprite(EUIResourceResolution::x200, ECommonResource::Coin));
  // LocalCoin is read only once the manager exists and reports itself initialized. The listener
  // comes last, so lastCoin already holds a real amount when the first update arrives.
  co_await engine::WaitUntil([] { return GameplayManager::Instance() != nullptr; });
  co_await engine::WaitUntil([] {
    GameplayManager* gm = GameplayManager::Instance();
    return gm && gm->initialized;
  });
  lastCoin = GameplayManager::Instance()->LocalCoin;
  Write(lastCoin);
  coinListener_ = engine::Events::Listen(GameplayManager::ON_LOCAL_COIN_UPDATE, [this] { OnCoinUpdate(); });
}

void BurgerCoinBar::Write(int value) {
  if (txtCoin) txtCoin->SetText(std::to_string(value));
}

void BurgerCoinBar::OnCoinUpdate() {
  GameplayManager* gm = GameplayManager::Instance();
  if (!gm) return;
  const int next = gm->LocalCoin;
  // Finishing the running count first moves lastCoin to that count's target. If a count from 10 to
  // 50 is at 30 when the coins become 70, the new count runs from 50 to 70, not from 30.
  if (coinTween.IsActive()) coinTween.Complete();
  if (next == lastCoin) return;
  // Only a gain squashes the counter; spending just counts down.
  if (next > lastCoin) DoAnim();
  const int from = lastCoin;
  engine::Ref<BurgerCoinBar> self(this);
  coinTween = engine::Tweens::Float(static_cast<float>(from), static_cast<float>(next), kCountTime,
                                    [self](float v) {
                                      if (!self) return;
                                      // lastCoin follows the number on screen while the count
                                      // runs.
                                      self->lastCoin = static_cast<int>(std::lround(v));
                                      self->Write(self->lastCoin);
                                    })
                  .SetUpdate(true)
                  .SetTarget(this)
                  .OnComplete([self, next] {
                    if (!self) return;
                    // Writes the integer target itself, since a float cannot hold every integer
                    // above 16,777,216 exactly.
                    self->lastCoin = next;
                    self->Write(next);
                  });
}

// Drops a squash still in progress, then plays three steps of 0.1 s that end at normal scale.
void BurgerCoinBar::DoAnim() {
  engine::Transform& tr = transform();
  engine::Tweens::Kill(gameObject());
  engine::Tween seq = engine::Tweens::Sequence().SetTarget(gameObject());
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{0.8f, 1.2f, 0.0f}, kSquashStep).SetUpdate(true));
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{1.1f, 0.9f, 0.0f}, kSquashStep));
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{1.0f, 1.0f, 1.0f}, kSquashStep));
}

// ---- booster panel

void BurgerBoosterUI::Awake() {
  // This width is what OnClickExpand restores, so the panel has to be expanded when it awakes.
  if (collapseRect) startX = collapseRect->rect().width;
}

void BurgerBoosterUI::OnClickCollapse() {
  if (isMinimized || !collapseRect) return;
  // The flag changes at once but the buttons swap only when the tween ends, so further taps on the
  // collapse button during that half second return early.
  isMinimized = true;
  engine::Ref<BurgerBoosterUI> self(this);
  const float h = collapseRect->sizeDelta().y;
  engine::ui::UiTweens::SizeDelta(*collapseRect, {0.0f, h}, kTweenTime)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self] {
        if (!self) return;
        if (self->btnCollapse) self->btnCollapse->SetActive(false);
        if (self->btnExpand) self->btnExpand->SetActive(true);
      });
}

// Mirrors OnClickCollapse, widening back to startX and keeping the current height.
void BurgerBoosterUI::OnClickExpand() {
  if (!isMinimized || !collapseRect) return;
  isMinimized = false;
  engine::Ref<BurgerBoosterUI> self(this);
  const float h = collapseRect->sizeDelta().y;
  engine::ui::UiTweens::SizeDelta(*collapseRect, {startX, h}, kTweenTime)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self] {
        if (!self) return;
        if (self->btnCollapse) self->btnCollapse->SetActive(true);
        if (self->btnExpand) self->btnExpand->SetActive(false);
      });
}

// ---- tutorial banner

void BurgerTutorialBanner::Update() {
  // Chooses the text key afresh each frame. A visible hand that is not targeting a support action
  // takes priority and shows its own step, or nothing if that step is complete. Otherwise the
  // first cooking text shows while its step is open and the cooking scene is active.
  BurgerTutorialController* t = Tutorial();
  std::string key;
  if (t) {
    if (t->tutHand && t->tutHand->gameObject()->activeSelf() && !t->targetSupportAction) {
      if (!t->GetTutComplete(t->currentHandTut)) key = "burger_tut_" + engine::EnumToString(t->currentHandTut);
    } else if (!t->GetTutComplete(EBurgerTutorial::CookingActive)) {
      GameplayManager* gm = GameplayManager::Instance();
      CookingScene* scene = CookingScene::Current();
      if (gm && gm->CurrentState() == EGameplayState::Cooking && scene && scene->SceneActive())
        key = "burger_tut_CookingActive";
    }
  }
  // The box and the translation are touched only when the key changes, not every frame.
  if (key == shownKey_) return;
  shownKey_ = key;
  if (box) box->SetActive(!key.empty());
  if (txtTut && !key.empty()) txtTut->SetText(Helper::GetI2Translation(key));
}

}  // namespace Quelt::BurgerMode

// ---- day bar

void TimeBar::OnEnable() {
  if (!listening_) listening_ = true, nextOrder_ = engine::Events::Listen(GameplayManager::ON_BURGER_NEXT_ORDER, [this] { UpdateTime(); });
}

// The day and the fill are brought up to date before the base class shows the bar.
void TimeBar::Show() {
  GameplayManager* gm = GameplayManager::Instance();
  if (txtDay) txtDay->SetText("Day " + std::to_string(gm ? gm->DayId : 0));
  UpdateTime();
  HudTimeBar::Show();
}

void TimeBar::UpdateTime() {
  GameplayManager* gm = GameplayManager::Instance();
  if (!gm) return;
  // The bar shows the share of customers still to come. With 8 customers and 2 served, rest is
  // 0.75 and the day icon shows; at 4 served it is 0.5 and still day; at 5 it is 0.375 and the
  // night icon takes over.
  const int total = gm->todayTotalCustomer();
  const int served = gm->todayCustomerServed;
  // A day without customers shows an empty bar.
  const float rest = total > 0 ? static_cast<float>(total - served) / static_cast<float>(total) : 0.0f;
  if (imageFill) imageFill->SetSizeDelta({rest * fillSizeX, imageFill->sizeDelta().y});
  if (iconCurrentTime) iconCurrentTime->SetSprite(rest < 0.5f ? sprNight : sprDay);
}

namespace Quelt {

// ---- patience bar

void EmojiBar::Update() {
  GameplayManager* gm = GameplayManager::Instance();
  // While the timer may not count, the bar keeps its last face and fill.
  if (!gm || !gm->canCountTimer) return;
  float p = gm->GetWaitingPercent();
  // Overdue waiting is held at zero, and the face and the fill both use this same value.
  if (p < 0.0f) p = 0.0f;
  const DataCustomerEmotion& emotions = GetDataCustomerEmotion();
  const EEmotion emotion = emotions.GetEmotion(p);
  if (icon) icon->SetSprite(emotions.GetEmojiSprite(emotion));
  if (fill) fill->SetFill(p, false);
}

void EmojiBar::OnClick() {
  if (GameplayManager* gm = GameplayManager::Instance()) gm->ShowPopupAdsBooster(static_cast<int>(EBooster::ChillCustomer));
}

// ---- booster status

bool BoosterStatusUiItem::IsActive() const {
  return IController<BoosterController>::Instance().IsBoosterActive(Booster());
}

// Subscribes once and calls each handler directly as well, because events report only later
// changes and the item must be right from the start.
void BoosterStatusUiItem::OnEnable() {
  if (started_) return;
  started_ = true;
  if (icon) icon->SetSprite(DataSystem::Get<DataBooster>().GetBoosterIcon(Booster()));
  boosterListener_ = engine::Events::Listen(GameplayManager::ON_BURGER_BOOSTER_UPDATE, [this] { OnBoosterUpdate(); });
  OnBoosterUpdate();
  tickListener_ = engine::Events::Listen(UIManager::EVENT_TIMER_TICK, [this] { OnTick(); });
  OnTick();
}

void BoosterStatusUiItem::OnBoosterUpdate() {
  const bool active = IsActive();
  for (auto& obj : lstActivedIcon)
    if (obj) obj->SetActive(active);
  // Refreshes the text at once, so it does not lag behind the icons until the next timer tick.
  OnTick();
}

// An active booster shows its cooldown text, an inactive one the amount owned, such as "x3".
void BoosterStatusUiItem::OnTick() {
  if (!txtCount) return;
  if (IsActive()) {
    txtCount->SetText(IController<BoosterController>::Instance().GetBoosterCooldown(Booster()));
  } else {
    txtCount->SetText("x" + std::to_string(IController<PlayerResourceLocal>::Instance().GetBoosterResource(Booster())));
  }
}

void BoosterStatusUiItem::OnClick() {
  // Tapping a running booster gives neither sound nor popup.
  if (IsActive()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::ButtonSfx);
  if (GameplayManager* gm = GameplayManager::Instance()) gm->ShowPopupAdsBooster(boosterType);
}

}  // namespace Quelt

// ---- order strip

void OrderPreviewPanel::OnEnable() {
  if (started_) return;
  started_ = true;
  perfectListener_ = engine::Events::Listen("ON_PERFECT_DISH_ADDED", [this] { CheckPerfectDish(); });
}

// Keeps a borrowed pointer to the dish for later perfect-dish events, so the dish must stay alive
// until another dish or null is passed in.
void OrderPreviewPanel::PreviewDish(const BurgerDish* dish) {
  currentDish = dish;
  const DataBurgerIngredient& data = DataSystem::Get<DataBurgerIngredient>();
  // Walks the image slots, not the layers: with 8 slots and 5 layers, slots 0 to 4 are filled and
  // 5 to 7 hidden. Layers beyond the last slot are not drawn.
  for (size_t i = 0; i < lstOverviewImgs.size(); ++i) {
    engine::ui::Image* overview = lstOverviewImgs[i].Get();
    engine::ui::Image* preview = i < lstIngredientImgs.size() ? lstIngredientImgs[i].Get() : nullptr;
    const bool shown = dish && i < dish->lstIngredient.size();
    if (overview) overview->gameObject()->SetActive(shown);
    if (preview) preview->gameObject()->SetActive(shown);
    // A hidden slot has no layer to read, and dish itself may be null here.
    if (!shown) continue;
    const EBurgerIngredient ing = dish->lstIngredient[i];
    if (overview) overview->SetSprite(BurgerHud::Icon(data.dicFinishedIcon, ing));
    if (preview) preview->SetSprite(BurgerHud::Icon(data.dicPreviewIcon, ing));
  }
  CheckPerfectDish();
}

// Runs on a new dish as well as on the event; without a dish the tick is hidden.
void OrderPreviewPanel::CheckPerfectDish() {
  if (!checkObj) return;
  checkObj->SetActive(currentDish && BurgerHud::IsDishPerfectOnTray(currentDish));
}

// The order belongs to the kitchen and is fetched anew on each call, so the strip never holds on
// to an old one.
BurgerOrder* BurgerOrderPreview::order() const {
  Quelt::BurgerMode::GameplayBurger* kitchen = Quelt::BurgerMode::GameplayBurger::_Instance();
  return kitchen ? kitchen->currentOrder.get() : nullptr;
}

void BurgerOrderPreview::Refresh() {
  BurgerOrder* o = order();
  const int n = o ? static_cast<int>(o->lstDishes.size()) : 0;
  // The remainder wraps the index: with 3 dishes and currentId 2, the next panel shows dish 0.
  // With a single dish both panels show the same one.
  const BurgerDish* current = n > 0 ? o->lstDishes[currentId % n].get() : nullptr;
  const BurgerDish* next = n > 0 ? o->lstDishes[(currentId + 1) % n].get() : nullptr;
  if (currentPanel) currentPanel->PreviewDish(current);
  if (nextPanel) nextPanel->PreviewDish(next);
  if (txtOrder) txtOrder->SetText(Helper::GetI2Translation("txt_dish") + " " + std::to_string(currentId + 1));
}

void BurgerOrderPreview::InitOrder() {
  gameObject()->SetActive(true);
  currentId = 0;
  BurgerOrder* o = order();
  const int n = o ? static_cast<int>(o->lstDishes.size()) : 0;
  // With one dish or none there is nothing to switch to, so the button, arrow and notice are all
  // turned off.
  if (btnInteract) btnInteract->SetInteractable(n > 1);
  if (nextArrow) nextArrow->SetActive(n > 1);
  if (notiObj) notiObj->SetActive(n > 1);
  Refresh();
}

// Advances the strip by one dish with a slide and moves the tutorial hand along. currentId changes
// at once, while the panels are redrawn only after the slide.
void BurgerOrderPreview::OnClickNextOrder() {
  BurgerOrder* o = order();
  const int n = o ? static_cast<int>(o->lstDishes.size()) : 0;
  if (n == 0) return;
  CookingScene* scene = CookingScene::Current();
  BurgerHud::HideTutHand(EBurgerTutorial::ScrollSecondDish);
  // The hint needs an icon to point at, so every link to the scene button is checked first.
  if (TutOpen(EBurgerTutorial::NextScene) && scene && scene->nextSelectedButton && scene->nextSelectedButton->icon)
    BurgerHud::ShowUiTutHand(EBurgerTutorial::NextScene, scene->nextSelectedButton->icon->gameObject());

  // With 3 dishes the index runs 0, 1, 2 and back to 0; that wrap also clears the notice, since
  // the whole order has been viewed.
  currentId += 1;
  if (currentId >= n) {
    currentId = 0;
    if (notiObj) notiObj->SetActive(false);
  }
  // Taps are blocked during the slide so that a second one cannot advance the index before the
  // panels catch up.
  if (btnInteract) btnInteract->SetInteractable(false);
  if (scroll) {
    engine::Tweens::Kill(scroll.Get());
    engine::Ref<BurgerOrderPreview> self(this);
    // Slides to scrollNext. On arrival Refresh puts the new dish in the current panel and the
    // strip jumps back to its origin, ready for the next slide.
    engine::ui::UiTweens::AnchorPosY(*scroll, scrollNext, kSlideTime).OnComplete([self] {
      if (!self) return;
      if (self->btnInteract) self->btnInteract->SetInteractable(true);
      self->Refresh();
      if (self->scroll) self->scroll->SetAnchoredPosition({0, 0});
    });
  } else {
    // Without a scroll rect the same end state is reached immediately.
    if (btnInteract) btnInteract->SetInteractable(true);
    Refresh();
  }
  // After the increment, zero can only mean a wrap, so the player has seen every dish and is
  // pointed back to the cooking scene.
  if (currentId == 0) {
    BurgerHud::HideTutHand(EBurgerTutorial::ScrollFirstDish);
    if (TutOpen(EBurgerTutorial::BackToCookingScene) && scene && scene->previousSelectedButton &&
        scene->previousSelectedButton->icon)
      BurgerHud::ShowUiTutHand(EBurgerTutorial::BackToCookingScene, scene->previousSelectedButton->icon->gameObject());
  }
}
