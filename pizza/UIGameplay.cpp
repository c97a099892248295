/*
 * Runs the pizza kitchen's HUD: the counters, the booster panel, the popups and the splash,
 * together with the function that builds them all. BuildPizzaHud creates the objects, wires the
 * taps and adds UIGameplay last. Each part that needs kitchen data waits in its IESetup routine
 * for the kitchen to be ready, then subscribes to PizzaController events or, for the wallet,
 * polls. Handlers read fresh values from the controller and compare them with the last value shown
 * to decide whether to animate. Callbacks hold engine::Ref handles and check them, so a call that
 * arrives after a component is gone does nothing.
 */
#include "pizza/UIGameplay.h"

#include "app/data/IController.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/Helper.h"
#include "core/sound/AudioManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiStyle.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "app/startup/DataSystem.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/counter/GameplaySound.h"
#include "pizza/DataBooster.h"
#include "pizza/DataIngredient.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaOrderScene.h"
#include "pizza/PizzaText.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Text;

// The manager has to exist and report itself initialized; existing alone is not enough, because
// the HUD can start while the kitchen is still being set up.
bool KitchenReady() {
  GameplayManager* gm = GameplayManager::Instance();
  return gm && gm->Initialized();
}

// Awaited first by the IESetup routines here, so nothing below that await runs before KitchenReady
// holds. It has no timeout: if the kitchen never gets ready, the HUD stays in its starting state.
engine::Routine WaitKitchen() { co_await engine::WaitUntil([] { return KitchenReady(); }); }

// A label that was never assigned or is already destroyed is skipped, so callers need no check of
// their own.
void SetText(const engine::Ref<Text>& t, const std::string& s) {
  if (Text* text = t.Get()) text->SetText(s);
}

// The player's wallet coins, kept apart from PizzaController::localCoin, which is what
// LocalCoinBar shows.
int WalletCoins() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin); }

}  // namespace

// Plays a 0.3 second squash: tall and thin, short and wide, then back to scale 1.
void SquashCounter(engine::Transform& tr) {
  // Tweens still running on this object go first; otherwise two gains in quick succession would
  // leave two sequences writing the same scale. The last step targets 1 outright, so a restart in
  // mid-squash still ends at normal size.
  engine::Tweens::Kill(tr.gameObject());
  engine::Tween seq = engine::Tweens::Sequence();
  seq.SetTarget(tr.gameObject());
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{0.8f, 1.2f, 1.0f}, 0.1f));
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{1.1f, 0.9f, 1.0f}, 0.1f));
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.1f));
}

// ---------------------------------------------------------------- DoughBar

void DoughBar::Start() { StartRoutine(IESetup()); }

// Nothing suspends between subscribing and the first refresh, so no dough change can slip in
// between them.
engine::Routine DoughBar::IESetup() {
  co_await WaitKitchen();
  PizzaController* progress = Progress();
  if (!progress) co_return;
  engine::Ref<DoughBar> self(this);
  listener_ = progress->OnDoughUpdate.Add([self] {
    if (DoughBar* me = self.Get()) me->OnDoughUpdate();
  });
  // Seeded before the first refresh so that OnDoughUpdate finds no gain and the bar does not
  // squash merely for appearing.
  lastValidDough = progress->GetValidDough();
  OnDoughUpdate();
  OnTick();
}

// Also the OnDoughUpdate listener, so it must cope with being called when nothing has changed: it
// then rewrites the same text and plays no animation.
void DoughBar::OnDoughUpdate() {
  PizzaController* progress = Progress();
  if (!progress) return;
  // The plus icon follows the button: it shows only while the button can be tapped.
  if (GameObject* plus = plusIcon.Get()) plus->SetActive(btn && btn->interactable());
  const int valid = progress->GetValidDough();
  // Only a gain is animated. Going from 3 to 5 squashes the bar, while going from 5 to 4 just
  // rewrites the text.
  if (lastValidDough < valid) SquashCounter(transform());
  SetText(txtDough, std::to_string(valid) + "/" + std::to_string(PizzaController::maxValidDough));
  lastValidDough = valid;
}

// The refill countdown is kept current every second.
void DoughBar::Update() {
  tick_ += engine::Time::deltaTime();
  if (tick_ < 1.0f) return;
  // Reset to zero instead of subtracting a second: a tick at 1.02 drops the extra 0.02. The drift
  // does no harm, since OnTick reads the remaining time from the controller and counts nothing
  // itself.
  tick_ = 0.0f;
  if (KitchenReady()) OnTick();
}

// Shows the time to the next refill only while dough is below the maximum; a full stock clears the
// text.
void DoughBar::OnTick() {
  PizzaController* progress = Progress();
  if (!progress) return;
  SetText(txtCooldown, progress->GetValidDough() < PizzaController::maxValidDough ? progress->GetNextRefillTime() : "");
}

void DoughBar::OnClick() {
  PlayGameplaySfx(ESfx::ButtonSfx);
  if (GameplayPizza* kitchen = Kitchen()) kitchen->ShowPopupAdsBooster(EPizzaBooster::MoreDough, {});
}

void DoughBar::OnDisable() { engine::Tweens::Kill(gameObject()); }

// The controller may already be gone at teardown, and listener_ is still unset if the bar is
// destroyed before IESetup got as far as subscribing. Both are checked before the listener is
// removed.
void DoughBar::OnDestroy() {
  if (PizzaController* progress = PizzaController::Instance(); progress && listener_)
    progress->OnDoughUpdate.Remove(listener_);
}

// ---------------------------------------------------------------- CustomerCountBar

void CustomerCountBar::Start() { StartRoutine(IESetup()); }

// Same order as the dough bar: the last count is seeded before the first refresh, so opening the
// kitchen plays no squash.
engine::Routine CustomerCountBar::IESetup() {
  co_await WaitKitchen();
  PizzaController* progress = Progress();
  if (!progress) co_return;
  lastValidCount = progress->GetValidCustomer();
  engine::Ref<CustomerCountBar> self(this);
  // Listens to the dough event, as there is no separate one for customers here. A change in the
  // customer count therefore reaches this label when OnDoughUpdate is raised.
  listener_ = progress->OnDoughUpdate.Add([self] {
    if (CustomerCountBar* me = self.Get()) me->OnUpdateCustomer();
  });
  OnUpdateCustomer();
}

// Squashes on a rise only. The label comes ready-formatted from GetCustomerCountText, while the
// comparison uses the plain number from GetValidCustomer.
void CustomerCountBar::OnUpdateCustomer() {
  PizzaController* progress = Progress();
  if (!progress) return;
  if (lastValidCount < progress->GetValidCustomer()) SquashCounter(transform());
  SetText(txtCount, progress->GetCustomerCountText());
  lastValidCount = progress->GetValidCustomer();
}

void CustomerCountBar::OnClick() {
  PlayGameplaySfx(ESfx::ButtonSfx);
  if (GameplayPizza* kitchen = Kitchen()) kitchen->ShowPopupAdsBooster(EPizzaBooster::MoreCustomer, {});
}

void CustomerCountBar::OnDisable() { engine::Tweens::Kill(gameObject()); }

// Must remove from OnDoughUpdate, the event IESetup subscribed to, and not from a customer event.
void CustomerCountBar::OnDestroy() {
  if (PizzaController* progress = PizzaController::Instance(); progress && listener_)
    progress->OnDoughUpdate.Remove(listener_);
}

// ---------------------------------------------------------------- LocalCoinBar

void LocalCoinBar::Start() { StartRoutine(IESetup()); }

// Writes the opening total directly, without counting up to it. lastCoin and shown_ start equal,
// which is the resting state between two counts.
engine::Routine LocalCoinBar::IESetup() {
  co_await WaitKitchen();
  PizzaController* progress = Progress();
  if (!progress) co_return;
  lastCoin = progress->localCoin;
  shown_ = lastCoin;
  SetText(txtCoin, std::to_string(lastCoin));
  engine::Ref<LocalCoinBar> self(this);
  listener_ = progress->onCoinUpdate.Add([self] {
    if (LocalCoinBar* me = self.Get()) me->OnCoinUpdate();
  });
}

// Counts the label from the previous total to the new one. lastCoin holds the total being counted
// to, shown_ the number on screen at this moment.
void LocalCoinBar::OnCoinUpdate() {
  PizzaController* progress = Progress();
  if (!progress) return;
  // Finishes a running count before starting another. If 50 to 80 is still counting when the total
  // becomes 100, the label jumps to 80 and then counts from 80 to 100. This comes before the
  // equality check, so a repeated event with the same total also ends the count.
  if (coinTween_.IsActive()) coinTween_.Complete();
  const int target = progress->localCoin;
  if (target == lastCoin) return;
  // Spending counts down without a squash; only earning gets one.
  if (target > lastCoin) SquashCounter(transform());
  const int from = lastCoin;
  lastCoin = target;
  // The tween takes its starting number from shown_ through the getter below, so this has to be
  // set before the tween is made.
  shown_ = from;
  engine::Ref<LocalCoinBar> self(this);
  coinTween_ = engine::Tweens::To([self] { return self ? self->shown_ : 0; },
                                  [self](int v) {
                                    // The label is written on every step, and the Ref is checked
                                    // each time because the tween can outlast the bar.
                                    if (LocalCoinBar* me = self.Get()) {
                                      me->shown_ = v;
                                      SetText(me->txtCoin, std::to_string(v));
                                    }
                                  },
                                  target, countTime);
  coinTween_.SetTarget(this);
}

void LocalCoinBar::OnDisable() { engine::Tweens::Kill(gameObject()); }

void LocalCoinBar::OnDestroy() {
  if (PizzaController* progress = PizzaController::Instance(); progress && listener_)
    progress->onCoinUpdate.Remove(listener_);
}

// ---------------------------------------------------------------- GlobalCoinBar

void GlobalCoinBar::Start() { StartRoutine(IESetup()); }

// Polls the wallet instead of listening for a change, so a new amount shows up to about a second
// late. The loop ends when the bar is no longer active in the hierarchy.
engine::Routine GlobalCoinBar::IESetup() {
  co_await WaitKitchen();
  lastCoin = WalletCoins();
  SetText(txtCoin, std::to_string(lastCoin));
  while (gameObject()->activeInHierarchy()) {
    co_await engine::WaitSeconds(1.0f);
    CheckCoinUpdate();
  }
}

// Does nothing while the amount is unchanged, which is the usual case for a once-a-second poll.
// Otherwise it counts to the new amount in 0.2 seconds, well inside the polling interval.
void GlobalCoinBar::CheckCoinUpdate() {
  const int coins = WalletCoins();
  if (coins == lastCoin) return;
  if (coinTween_.IsActive()) coinTween_.Complete();
  const int from = lastCoin;
  lastCoin = coins;
  // The number on screen lives in shared storage because the getter and the setter both need it
  // after this function has returned.
  auto shown = std::make_shared<int>(from);
  engine::Ref<GlobalCoinBar> self(this);
  coinTween_ = engine::Tweens::To([shown] { return *shown; },
                                  [self, shown](int v) {
                                    *shown = v;
                                    if (GlobalCoinBar* me = self.Get()) SetText(me->txtCoin, std::to_string(v));
                                  },
                                  coins, 0.2f);
  coinTween_.SetTarget(this);
}

void GlobalCoinBar::OnDisable() { engine::Tweens::Kill(gameObject()); }

// ---------------------------------------------------------------- BoosterStatus

void BoosterStatus::Init(EPizzaBooster booster) {
  boosterType = booster;
  const DataBooster& data = DataSystem::Get<DataBooster>();
  if (Image* i = icon.Get())
    if (const std::string* sprite = data.dicBoosterIcon.TryGet(booster)) i->SetSprite(*sprite);
  // The two boosters hidden here are offered through the dough and customer bars instead, so their
  // rows stay out of the panel.
  gameObject()->SetActive(booster != EPizzaBooster::MoreDough && booster != EPizzaBooster::MoreCustomer);
}

// False when there is no controller, so a row without data behaves like a booster that is not
// running.
bool BoosterStatus::IsActive() const {
  PizzaController* progress = Progress();
  return progress && progress->IsBoosterActive(boosterType);
}

// A row shows either the remaining time or the ad icon, never both: a running booster fills the
// timer and hides the icon, and an idle one does the reverse.
void BoosterStatus::OnTick() {
  const bool running = IsActive();
  PizzaController* progress = Progress();
  SetText(txtTimer, running && progress ? progress->GetBoosterCooldown(boosterType) : "");
  if (GameObject* ads = adsIcon.Get()) ads->SetActive(!running);
}

void BoosterStatus::OnClick() {
  // A running booster cannot be offered again from here; the tap is dropped before the sound
  // plays.
  if (IsActive()) return;
  PlayGameplaySfx(ESfx::ButtonSfx);
  if (GameplayPizza* kitchen = Kitchen()) kitchen->ShowPopupAdsBooster(boosterType, {});
}

// ---------------------------------------------------------------- BoosterUI

void BoosterUI::Start() {
  if (GameObject* b = btnCollapse.Get()) b->SetActive(false);
  if (GameObject* b = btnExpand.Get()) b->SetActive(false);
  // Remembers the full width the panel was built with, which is what OnClickExpand returns to. It
  // has to be read before IESetup shrinks the panel to 0, or expanding would have no width to go
  // to.
  if (GameObject* r = collapseRect.Get()) startX = engine::ui::RectTransform::Of(r)->sizeDelta().x;
  StartRoutine(IESetup());
}

// Sets the width at once and keeps the height. A width of 1 or less also switches the panel off,
// so a collapsed panel leaves nothing behind.
void BoosterUI::SetWidth(float w) {
  if (GameObject* r = collapseRect.Get()) {
    auto* rt = engine::ui::RectTransform::Of(r);
    rt->SetSizeDelta({w, rt->sizeDelta().y});
    r->SetActive(w > 1.0f);
  }
}

// Starts collapsed without animation and gives each row its icon before subscribing. The two
// direct calls at the end bring the buttons and timers up to date without waiting for an event.
engine::Routine BoosterUI::IESetup() {
  co_await WaitKitchen();
  isMinimized = true;
  SetWidth(0.0f);
  for (auto& s : lstBoosterStatus)
    if (BoosterStatus* status = s.Get()) status->Init(status->boosterType);
  PizzaController* progress = Progress();
  if (!progress) co_return;
  engine::Ref<BoosterUI> self(this);
  doughListener_ = progress->OnDoughUpdate.Add([self] {
    if (BoosterUI* me = self.Get()) me->OnDoughUpdate();
  });
  boosterListener_ = progress->onBoosterUpdate.Add([self] {
    if (BoosterUI* me = self.Get()) me->OnBoosterUpdate();
  });
  OnDoughUpdate();
  OnGameTick();
}

void BoosterUI::OnGameTick() {
  for (auto& s : lstBoosterStatus)
    if (BoosterStatus* status = s.Get()) status->OnTick();
}

// Decides which arrow is visible. Until the tutorial allows boosters, both are hidden; after that
// exactly one shows, picked by isMinimized. It hangs on the dough event, so the arrows appear at
// the first such event after the tutorial gives way.
void BoosterUI::OnDoughUpdate() {
  PizzaTutorialController* tutorial = Tutorial();
  const bool allowed = tutorial && tutorial->ActiveBooster();
  if (GameObject* b = btnCollapse.Get()) b->SetActive(allowed && !isMinimized);
  if (GameObject* b = btnExpand.Get()) b->SetActive(allowed && isMinimized);
}

// Opens the panel when at least one of the three boosters tested is running, so the player sees
// its timer. OnClickExpand does nothing if the panel is already open, and the rows are refreshed
// either way.
void BoosterUI::OnBoosterUpdate() {
  PizzaController* progress = Progress();
  if (!progress) return;
  if (!progress->IsBoosterActive(EPizzaBooster::AutoToping) && !progress->IsBoosterActive(EPizzaBooster::FastBake) &&
      !progress->IsBoosterActive(EPizzaBooster::ExtraTips))
    return;
  OnClickExpand();
  OnGameTick();
}

// Animates the panel to a width in half a second. Callers flip isMinimized first, because
// OnDoughUpdate reads it at the end to choose the arrow.
void BoosterUI::TweenWidth(float to) {
  GameObject* r = collapseRect.Get();
  if (!r) return;
  // Both arrows go away for the length of the animation; OnDoughUpdate in the completion step
  // brings the right one back.
  if (GameObject* b = btnCollapse.Get()) b->SetActive(false);
  if (GameObject* b = btnExpand.Get()) b->SetActive(false);
  // A collapsed panel was switched off by SetWidth, so it must be switched on again for the
  // widening to be seen.
  r->SetActive(true);
  auto* rt = engine::ui::RectTransform::Of(r);
  engine::Ref<BoosterUI> self(this);
  // Stops an earlier width animation on the same panel, so that only one tween writes its size.
  engine::Tweens::Kill(r);
  // The tween writes the size directly and not through SetWidth. OutBack runs past its target
  // before settling, so a collapse from 240 to 0 dips below zero on the way. SetWidth then fixes
  // the exact value on completion and hides the panel if that is 0.
  engine::Tweens::To([rt] { return rt->sizeDelta().x; }, [rt](float w) { rt->SetSizeDelta({w, rt->sizeDelta().y}); },
                     to, 0.5f)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(r)
      .OnComplete([self, to] {
        BoosterUI* me = self.Get();
        if (!me) return;
        me->SetWidth(to);
        me->OnDoughUpdate();
      });
}

// The flag doubles as a guard: a second call while collapsing, or when already collapsed, returns
// without restarting the animation.
void BoosterUI::OnClickCollapse() {
  if (isMinimized) return;
  isMinimized = true;
  TweenWidth(0.0f);
}

void BoosterUI::OnClickExpand() {
  if (!isMinimized) return;
  isMinimized = false;
  TweenWidth(startX);
}

// The two listeners belong to different events and are checked one by one, as either is unset if
// setup never reached it.
void BoosterUI::OnDestroy() {
  if (PizzaController* progress = PizzaController::Instance()) {
    if (doughListener_) progress->OnDoughUpdate.Remove(doughListener_);
    if (boosterListener_) progress->onBoosterUpdate.Remove(boosterListener_);
  }
}

// ---------------------------------------------------------------- PopupAdsBooster

void PopupAdsBooster::ShowPopup(EPizzaBooster booster, std::function<void(std::vector<BoosterConfig>)> onUse,
                                std::function<void()> onClose) {
  boosterType = booster;
  engine::Ref<PopupAdsBooster> self(this);
  actionOnUseBoostert = [self, onUse](EPizzaBooster b) {
    PopupAdsBooster* me = self.Get();
    if (!me) return;
    // Cleared before onUse runs, so a second tap during the callback finds nothing to call.
    me->actionOnUseBoostert = nullptr;
    if (onUse) {
      // Holds one config, or none when the booster has no entry; onUse has to accept an empty
      // list.
      std::vector<BoosterConfig> configs;
      if (const BoosterConfig* c = DataSystem::Get<DataBooster>().GetBoosterConfig(b)) configs.push_back(*c);
      onUse(std::move(configs));
    }
    me->Hide();
  };
  actionOnClose = [self, onClose] {
    if (PopupAdsBooster* me = self.Get()) me->actionOnClose = nullptr;
    if (onClose) onClose();
  };
  const DataBooster& data = DataSystem::Get<DataBooster>();
  if (Image* i = icon.Get())
    if (const std::string* sprite = data.dicBoosterIcon.TryGet(booster)) i->SetSprite(*sprite);
  SetText(txtTile, data.GetBoosterName(booster));
  SetText(txtDesc, data.GetGetBoosterDesc(booster));
  gameObject()->SetActive(true);
}

void PopupAdsBooster::OnClickAds() {
  // Calls a copy, because the wrapped action sets the member to null while it runs. Calling the
  // member directly would destroy the function in the middle of its own execution.
  if (auto use = actionOnUseBoostert) use(boosterType);
}

// Reached from the close button and also after an accepted offer. onClose runs while the popup is
// still active, and the copy is needed for the same reason as in OnClickAds.
void PopupAdsBooster::Hide() {
  if (auto close = actionOnClose) close();
  gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- PopupUnlockIngredient

void PopupUnlockIngredient::Open(std::function<void()> onHide) {
  PlayGameplaySfx(ESfx::RewardedSfx);
  engine::Ref<PopupUnlockIngredient> self(this);
  actionOnHide = [self, onHide] {
    if (PopupUnlockIngredient* me = self.Get()) me->actionOnHide = nullptr;
    if (onHide) onHide();
  };
  gameObject()->SetActive(true);
  canClose = false;
  // Without a GameplayManager there is no one to run the delay, so closing is allowed at once;
  // otherwise the popup could never be tapped away.
  if (GameplayManager* gm = GameplayManager::Instance())
    gm->DoWaitAction(closeDelay, [self] {
      if (PopupUnlockIngredient* me = self.Get()) me->canClose = true;
    });
  else
    canClose = true;
}

// An ingredient without a config still opens the popup, with an empty name in the title and an
// empty description, so onHide still gets its turn.
void PopupUnlockIngredient::ShowUnlockIngredient(EPizzaIngredient ingredient, std::function<void()> onHide) {
  const DataIngredient& data = DataSystem::Get<DataIngredient>();
  const IngredientConfig* config = data.GetConfig(ingredient);
  Open(std::move(onHide));
  if (Image* img = ingredientImage.Get()) {
    img->gameObject()->SetActive(true);
    // The sprite path is built from the enum name, so the art under pizza/bins must carry exactly
    // the names of the EPizzaIngredient values.
    img->SetSprite("pizza/bins/" + engine::EnumToString(ingredient));
  }
  // The popup is reused and both pictures occupy the same spot, so each announcement must hide the
  // picture the other one shows.
  if (Image* half = halfHalfImage.Get()) half->gameObject()->SetActive(false);
  SetText(txtTitle, FormatIndexed(Helper::GetI2Translation("unlock_lb"), {config ? config->GetName() : ""}));
  SetText(txtDesc, config ? config->GetDesc() : "");
}

// Takes its name and description keys from DataIngredient itself, since half-and-half is a recipe
// and has no ingredient config. The picture was set when the popup was built and is only switched
// on here.
void PopupUnlockIngredient::ShowUnlockHalfHalfRecipe(std::function<void()> onHide) {
  const DataIngredient& data = DataSystem::Get<DataIngredient>();
  Open(std::move(onHide));
  if (Image* img = ingredientImage.Get()) img->gameObject()->SetActive(false);
  if (Image* half = halfHalfImage.Get()) half->gameObject()->SetActive(true);
  SetText(txtTitle,
          FormatIndexed(Helper::GetI2Translation("unlock_lb"), {Helper::GetI2Translation(data.halfHalfName)}));
  SetText(txtDesc, Helper::GetI2Translation(data.halfHalfDesc));
}

// The delay is enforced here only; a direct call to Hide closes the popup at any time.
void PopupUnlockIngredient::OnClick() {
  if (canClose) Hide();
}

// Switches the popup off before running the action, and the action clears its member before
// calling onHide. A callback can therefore open the next announcement on this same popup, and
// neither its visibility nor its new action is undone afterwards.
void PopupUnlockIngredient::Hide() {
  gameObject()->SetActive(false);
  if (auto hide = actionOnHide) hide();
}

// ---------------------------------------------------------------- PopupPreviewPizzaOrder

void PopupPreviewPizzaOrder::Show() {
  PizzaController* progress = Progress();
  const PizzaOrder* order = progress ? progress->currentOrder.get() : nullptr;
  if (!order) return;
  const DataIngredient& data = DataSystem::Get<DataIngredient>();
  std::string toppings;
  // The separator goes in front of every name but the first: two toppings A and B give "A, B", and
  // no toppings give an empty line.
  for (EPizzaIngredient t : order->lstToping) toppings += (toppings.empty() ? "" : ", ") + data.GetName(t);
  std::string text = order->GetTextFull(data);
  // A scripted order has no wording of its own: what the customer said.
  if (text.empty())
    for (const std::string& line : order->lstFixedOrder)
      text += (text.empty() ? "" : " ") + Helper::GetI2Translation(line);
  SetText(txtOrder, text);
  SetText(txtDetails, toppings);
  gameObject()->SetActive(true);
}

void PopupPreviewPizzaOrder::Hide() { gameObject()->SetActive(false); }
bool PopupPreviewPizzaOrder::IsOpen() const { return gameObject()->activeSelf(); }

// ---------------------------------------------------------------- UIGameplay

void UIGameplay::Start() {
  // The popup manager's screen for flying icons; its kitchen start-up waits for one.
  if (UIManager* m = UIManager::Instance()) m->uIGameplay = ScreenRef<IGameplayScreen>(this);
  // Full white from the first frame; IESetup fades it out once the kitchen is ready.
  if (Image* s = splash.Get()) {
    s->SetColor({1, 1, 1, 1});
    s->gameObject()->SetActive(true);
  }
  StartRoutine(IESetup());
}

// Removes the listener first, then lets the singleton base do its own teardown. This override
// replaces the base version, so leaving out the call would skip that teardown.
void UIGameplay::OnDestroy() {
  if (PizzaController* progress = PizzaController::Instance(); progress && listener_)
    progress->OnDoughUpdate.Remove(listener_);
  Singleton<UIGameplay>::OnDestroy();
}

engine::Routine UIGameplay::IESetup() {
  co_await WaitKitchen();
  // The banner is a separate object that may be created later than this HUD, so its instance is
  // awaited as well.
  co_await engine::WaitUntil([] { return UIBaner::Instance() != nullptr; });
  // Hiding the banner also runs any on-hide actions already given to it.
  if (UIBaner* banner = UIBaner::Instance()) banner->HideBaner();
  if (PizzaController* progress = Progress()) {
    engine::Ref<UIGameplay> self(this);
    listener_ = progress->OnDoughUpdate.Add([self] {
      if (UIGameplay* me = self.Get()) me->OnPizzaUpdate();
    });
  }
  OnPizzaUpdate();
  GameManager* game = GameManager::Instance();
  // The developer button appears only in a build that is not Publish and has hackMode set. With no
  // GameManager it stays hidden.
  if (GameObject* hack = btnHack.Get())
    hack->SetActive(game && game->BuildType() != EBuildType::Publish && game->hackMode);
  engine::Ref<UIGameplay> self(this);
  // The splash stays up for splashHold more seconds and then fades over one second.
  if (GameplayManager* gm = GameplayManager::Instance())
    gm->DoWaitAction(splashHold, [self] {
      if (UIGameplay* me = self.Get()) me->FadeSplash(0.0f, 1.0f, nullptr);
    });
}

// Stays true throughout a fade-out, because FadeSplash switches the image off only when the fade
// has ended.
bool UIGameplay::SplashShown() const {
  Image* s = splash.Get();
  return s && s->gameObject()->activeSelf();
}

// Fades from whatever alpha the splash has now to the given one, then calls done. Callers that
// need a fixed start, such as ResetPizza, set the alpha beforehand.
void UIGameplay::FadeSplash(float to, float time, std::function<void()> done) {
  Image* s = splash.Get();
  if (!s) {
    // Without a splash the callback still runs, at once, so a chain such as ResetPizza goes on to
    // do its work.
    if (done) done();
    return;
  }
  s->gameObject()->SetActive(true);
  // A new fade takes over from a running one, so that two do not pull the alpha in different
  // directions.
  engine::Tweens::Kill(s);
  engine::Tweens::To([s] { return s->color().a; },
                     [s](float a) {
                       engine::Color c = s->color();
                       c.a = a;
                       s->SetColor(c);
                     },
                     to, time)
      .SetTarget(s)
      .OnComplete([s, to, done] {
        // A fully faded splash is switched off, not left as an invisible sheet over the HUD;
        // SplashShown relies on this too.
        if (to <= 0.0f) s->gameObject()->SetActive(false);
        if (done) done();
      });
}

void UIGameplay::OnPizzaUpdate() {
  PizzaController* progress = Progress();
  if (!progress) return;
  SetText(txtPizzaCount, "No." + std::to_string(progress->GetCompletedPizza()));
}

// Spends one use of dough before telling the counter that the order is done. Reached from the
// developer panel and from JumpToOder, without a pizza having been made.
void UIGameplay::CompleteOrder() {
  if (PizzaController* progress = Progress()) progress->UseDough();
  if (GameplayPizza* kitchen = Kitchen())
    if (PizzaOrderScene* counter = kitchen->scenePizzaOrder.Get()) counter->CompleteOrder(0, 0, 0, 0, 0);
}

void UIGameplay::NewOrder() {
  if (GameplayPizza* kitchen = Kitchen())
    if (PizzaOrderScene* counter = kitchen->scenePizzaOrder.Get()) counter->StartOrder(false);
}

// Differs from NewOrder only in the flag passed to StartOrder.
void UIGameplay::ReTakeOrder() {
  if (GameplayPizza* kitchen = Kitchen())
    if (PizzaOrderScene* counter = kitchen->scenePizzaOrder.Get()) counter->StartOrder(true);
}

// Changes the kitchen state behind a fully opaque splash: half a second to cover, the change, then
// half a second to reveal.
void UIGameplay::ResetPizza() {
  // The splash may have been left at any alpha, so it starts from clear; otherwise a splash still
  // at 1 would appear suddenly instead of fading in.
  if (Image* s = splash.Get()) s->SetColor({1, 1, 1, 0});
  engine::Ref<UIGameplay> self(this);
  FadeSplash(1.0f, 0.5f, [self] {
    // A reset with no order drawn yet has no pizza to start.
    PizzaController* progress = Progress();
    GameplayPizza* kitchen = Kitchen();
    if (kitchen && progress && progress->currentOrder) kitchen->ChangeState(EPizzaState::Empty);
    else engine::Log::Warning("UIGameplay: no current order to reset the pizza for");
    // Uncovers the kitchen whether or not there was a pizza to reset, so the splash cannot stay
    // stuck over the screen.
    if (UIGameplay* me = self.Get()) me->FadeSplash(0.0f, 0.5f, nullptr);
  });
}

// If the popup is missing, neither callback runs.
void UIGameplay::ShowPopupAdsBooster(EPizzaBooster booster, std::function<void(std::vector<BoosterConfig>)> onUse,
                                     std::function<void()> onClose) {
  if (PopupAdsBooster* popup = popupAdsBooster.Get()) popup->ShowPopup(booster, std::move(onUse), std::move(onClose));
}

void UIGameplay::OnClickPreview() {
  if (PopupPreviewPizzaOrder* popup = popupPreviewOrder.Get()) popup->Show();
}

void UIGameplay::AddDough() {
  if (PizzaController* progress = Progress()) progress->AddDoughCount(6);
}

void UIGameplay::UnlockIngredient() {
  if (PizzaController* progress = Progress()) progress->UnlockIngredient();
}

// Sets the number of completed pizzas and then finishes the current order through CompleteOrder,
// dough use included. Empty input and numbers below 1 are ignored.
void UIGameplay::JumpToOder(const std::string& input) {
  if (input.empty()) return;
  const int n = Helper::ParseInt(input);
  if (n <= 0) return;
  if (PizzaController* progress = Progress()) progress->SetCompletePizza(n);
  CompleteOrder();
}

// Takes text, as JumpToOder does, with the same filter: empty input or a number below 1 changes
// nothing.
void UIGameplay::HackCoin(const std::string& input) {
  if (input.empty()) return;
  const int n = Helper::ParseInt(input);
  if (n <= 0) return;
  if (PizzaController* progress = Progress()) progress->HackCoin(n);
}

void UIGameplay::ToggleHackPanel() {
  if (GameObject* panel = hackPanel.Get()) panel->SetActive(!panel->activeSelf());
}

// Swaps the buttons between the two views: the kitchen gets the order preview, the counter gets
// the dough bar and the quest button. The emoji bar is hidden in both; the coin and customer bars
// are left alone.
void UIGameplay::ShowKitchenLayout(bool kitchenInFront) {
  if (GameObject* b = btnPreview.Get()) b->SetActive(kitchenInFront);
  if (GameObject* e = emojiBar.Get()) e->SetActive(false);
  if (DoughBar* d = doughBar.Get()) d->gameObject()->SetActive(!kitchenInFront);
  if (GameObject* q = btnQuest.Get()) q->SetActive(!kitchenInFront);
}

void UIGameplay::HidePreviewOrder() {
  if (PopupPreviewPizzaOrder* popup = popupPreviewOrder.Get()) popup->Hide();
}

void UIGameplay::OnNewOrder() { OnPizzaUpdate(); }

// ---------------------------------------------------------------- the build

namespace {

// Labels do not take taps, so a text lying on a button lets the tap through to that button.
Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float font,
            engine::Color color = UiStyle::White()) {
  Text* t = UiStyle::MakeText(name, parent, pos, size, font, color);
  t->SetRaycastTarget(false);
  return t;
}

// Puts both anchors and the pivot at one point, so the element's position reads as an offset from
// that point of its parent. With {0.5, 1} and a y of -170, the element's top edge lies 170 below
// the parent's top.
engine::ui::RectTransform* Anchored(GameObject* go, Vector2 anchor) {
  auto* rt = engine::ui::RectTransform::Of(go);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  return rt;
}

// Connects a button to a member function without arguments. The listener keeps a Ref and not the
// raw pointer, so a tap after the target is destroyed does nothing.
template <typename T>
void OnClick(engine::ui::Button* b, T* target, void (T::*fn)()) {
  engine::Ref<T> ref(target);
  b->onClick.AddListener([ref, fn] {
    if (T* t = ref.Get()) (t->*fn)();
  });
}

}  // namespace

// Builds the whole HUD under the canvas and returns its UIGameplay component. Popups are filled
// with their references while active and only then switched off, waiting for their first showing.
UIGameplay* BuildPizzaHud(GameObject* canvas) {
  GameObject* root = UiStyle::MakeStretched("Pizza Hud", canvas)->gameObject();
  GameObject* hudGo = root;

  // Top bar: pizza count, kitchen coins, wallet coins.
  Image* top = UiStyle::MakePanel("Top Bar", root, {0, -20}, {1040, 130}, UiStyle::kPanelDark);
  Anchored(top->gameObject(), {0.5f, 1.0f});
  top->SetRaycastTarget(false);
  Text* count = Label("TxtPizzaCount", top->gameObject(), {-380, 0}, {240, 100}, 52);

  Image* local = UiStyle::MakePanel("LocalCoinBar", top->gameObject(), {-40, 0}, {300, 96}, "hud/pill");
  Image* localIcon = UiStyle::MakeImage("Icon", local->gameObject(), {-112, 2}, {96, 96}, "hud/coin");
  auto* localBar = local->gameObject()->AddComponent<LocalCoinBar>();
  localBar->icon = engine::Ref<Image>(localIcon);
  localBar->txtCoin = engine::Ref<Text>(Label("TxtCoin", local->gameObject(), {30, 2}, {200, 80}, 46, UiStyle::TextBrown()));

  Image* global = UiStyle::MakePanel("GlobalCoinBar", top->gameObject(), {300, 0}, {300, 96}, "hud/pill");
  Image* globalIcon = UiStyle::MakeImage("Icon", global->gameObject(), {-112, 2}, {96, 96}, "hud/coin");
  auto* globalBar = global->gameObject()->AddComponent<GlobalCoinBar>();
  globalBar->icon = engine::Ref<Image>(globalIcon);
  globalBar->txtCoin = engine::Ref<Text>(Label("TxtCoin", global->gameObject(), {30, 2}, {200, 80}, 46, UiStyle::TextBrown()));

  // Counter layout: dough bar and customers under the top bar; quest button.
  engine::ui::Button* doughBtn =
      UiStyle::MakeButton("DoughBar", root, {-330, -170}, {300, 100}, "ui/button_yellow", "");
  Anchored(doughBtn->gameObject(), {0.5f, 1.0f});
  UiStyle::MakeImage("Icon", doughBtn->gameObject(), {-105, 0}, {80, 80}, "pizza/booster_more_dough")
      ->SetRaycastTarget(false);
  auto* dough = doughBtn->gameObject()->AddComponent<DoughBar>();
  dough->btn = engine::Ref<engine::ui::Button>(doughBtn);
  dough->txtDough = engine::Ref<Text>(Label("TxtDough", doughBtn->gameObject(), {30, 8}, {180, 60}, 44));
  dough->txtCooldown = engine::Ref<Text>(Label("TxtCooldown", doughBtn->gameObject(), {30, -34}, {180, 34}, 28));
  // The dough button starts out not tappable, which also keeps the plus icon off in OnDoughUpdate.
  // The click is wired all the same, for when the button is made interactable.
  doughBtn->SetInteractable(false);
  OnClick(doughBtn, dough, &DoughBar::OnClick);

  engine::ui::Button* customerBtn =
      UiStyle::MakeButton("CustomerCountBar", root, {0, -170}, {220, 100}, "ui/button_blue", "");
  Anchored(customerBtn->gameObject(), {0.5f, 1.0f});
  auto* customers = customerBtn->gameObject()->AddComponent<CustomerCountBar>();
  customers->txtCount = engine::Ref<Text>(Label("TxtCount", customerBtn->gameObject(), {30, 0}, {140, 80}, 48));
  UiStyle::MakeImage("Icon", customerBtn->gameObject(), {-60, 0}, {70, 70}, "pizza/booster_more_customer")
      ->SetRaycastTarget(false);
  OnClick(customerBtn, customers, &CustomerCountBar::OnClick);

  engine::ui::Button* quest = UiStyle::MakeButton("BtnQuest", root, {400, -170}, {200, 100}, "ui/button_green", "");
  Anchored(quest->gameObject(), {0.5f, 1.0f});
  UiStyle::MakeImage("Icon", quest->gameObject(), {0, 0}, {80, 80}, "home/icon_quest")->SetRaycastTarget(false);

  // Kitchen layout: the order preview button.
  engine::ui::Button* preview =
      UiStyle::MakeButton("BtnPreview", root, {-420, -170}, {170, 120}, "ui/button_yellow", "");
  Anchored(preview->gameObject(), {0.5f, 1.0f});
  UiStyle::MakeImage("Icon", preview->gameObject(), {0, 0}, {90, 90}, "hud/receipt")->SetRaycastTarget(false);
  preview->gameObject()->SetActive(false);

  // The booster panel on the left edge.
  GameObject* boosterGo = UiStyle::MakeRect("BoosterUI", root, {20, -320}, {10, 10})->gameObject();
  Anchored(boosterGo, {0.0f, 1.0f});
  auto* boosters = boosterGo->AddComponent<BoosterUI>();
  engine::ui::Button* expand = UiStyle::MakeButton("BtnExpand", boosterGo, {50, -50}, {100, 100}, "ui/button_blue", ">");
  engine::ui::Button* collapse =
      UiStyle::MakeButton("BtnCollapse", boosterGo, {50, -50}, {100, 100}, "ui/button_blue", "<");
  // The width of 240 given here is what BoosterUI::Start records as its expanded width.
  Image* rect = UiStyle::MakePanel("CollapseRect", boosterGo, {160, -170}, {240, 340}, UiStyle::kPanel);
  Anchored(rect->gameObject(), {0.0f, 1.0f});
  boosters->btnExpand = engine::Ref<GameObject>(expand->gameObject());
  boosters->btnCollapse = engine::Ref<GameObject>(collapse->gameObject());
  boosters->collapseRect = engine::Ref<GameObject>(rect->gameObject());
  boosters->boosterStatusParent = engine::Ref<GameObject>(rect->gameObject());
  OnClick(expand, boosters, &BoosterUI::OnClickExpand);
  OnClick(collapse, boosters, &BoosterUI::OnClickCollapse);
  // Rows are 100 high and 110 apart. Three visible rows sit at 110, 0 and -110 and span 160 to
  // -160, which fits the panel's height of 340.
  float y = 110.0f;
  for (EPizzaBooster b : Helper::GetListEnum<EPizzaBooster>()) {
    Image* item = UiStyle::MakePanel("Booster " + engine::EnumToString(b), rect->gameObject(), {0, y}, {220, 100},
                                     UiStyle::kBarBg);
    auto* status = item->gameObject()->AddComponent<BoosterStatus>();
    // Stored now because BoosterUI::IESetup passes it back to Init once the kitchen is ready.
    status->boosterType = b;
    status->icon = engine::Ref<Image>(UiStyle::MakeImage("Icon", item->gameObject(), {-60, 0}, {80, 80}, ""));
    status->txtTimer = engine::Ref<Text>(Label("TxtTimer", item->gameObject(), {40, 0}, {120, 60}, 32));
    status->adsIcon = engine::Ref<GameObject>(
        UiStyle::MakeImage("AdsIcon", item->gameObject(), {50, 0}, {60, 60}, "ui/icon_ads")->gameObject());
    auto* button = item->gameObject()->AddComponent<engine::ui::Button>();
    button->SetTargetGraphic(item);
    OnClick(button, status, &BoosterStatus::OnClick);
    boosters->lstBoosterStatus.push_back(engine::Ref<BoosterStatus>(status));
    // The rows that BoosterStatus::Init hides do not move y on, so the next visible row takes the
    // same place and no gap appears. This condition has to match the one in Init.
    if (b != EPizzaBooster::MoreDough && b != EPizzaBooster::MoreCustomer) y -= 110.0f;
  }

  // The order preview panel.
  Image* previewPanel = UiStyle::MakePanel("Popup Preview Pizza Order", root, {0, 200}, {800, 360});
  auto* previewPopup = previewPanel->gameObject()->AddComponent<PopupPreviewPizzaOrder>();
  previewPopup->txtOrder =
      engine::Ref<Text>(Label("TxtOrder", previewPanel->gameObject(), {0, 60}, {740, 160}, 44, UiStyle::TextBrown()));
  previewPopup->txtDetails = engine::Ref<Text>(
      Label("TxtDetails", previewPanel->gameObject(), {0, -90}, {740, 80}, 38, UiStyle::TextBrown()));
  // The panel itself is the button: a tap on it closes the preview.
  auto* previewClose = previewPanel->gameObject()->AddComponent<engine::ui::Button>();
  previewClose->SetTargetGraphic(previewPanel);
  OnClick(previewClose, previewPopup, &PopupPreviewPizzaOrder::Hide);
  previewPanel->gameObject()->SetActive(false);

  // The booster offer.
  Image* adsPanel = UiStyle::MakePanel("Popup Ads Booster", root, {0, 0}, {800, 560});
  auto* ads = adsPanel->gameObject()->AddComponent<PopupAdsBooster>();
  ads->icon = engine::Ref<Image>(UiStyle::MakeImage("Icon", adsPanel->gameObject(), {0, 120}, {160, 160}, ""));
  ads->txtTile = engine::Ref<Text>(Label("TxtTitle", adsPanel->gameObject(), {0, 240}, {700, 70}, 52, UiStyle::TextBrown()));
  ads->txtDesc = engine::Ref<Text>(Label("TxtDesc", adsPanel->gameObject(), {0, -30}, {700, 120}, 36, UiStyle::TextBrown()));
  OnClick(UiStyle::MakeButton("BtnAds", adsPanel->gameObject(), {0, -190}, {300, 110}, "ui/button_green", "OK"), ads,
          &PopupAdsBooster::OnClickAds);
  // Closing goes straight to Hide, so onUse is not called; only the OK button reaches OnClickAds.
  OnClick(UiStyle::MakeButton("BtnClose", adsPanel->gameObject(), {350, 240}, {90, 90}, UiStyle::kButtonClose, ""), ads,
          &PopupAdsBooster::Hide);
  adsPanel->gameObject()->SetActive(false);

  // The unlock announcement: a full-screen tap target.
  GameObject* unlockGo = UiStyle::MakeStretched("Popup Unlock Ingredient", root)->gameObject();
  Image* dim = unlockGo->AddComponent<Image>();
  dim->SetColor(UiStyle::Dim());
  auto* unlockButton = unlockGo->AddComponent<engine::ui::Button>();
  unlockButton->SetTargetGraphic(dim);
  Image* unlockPanel = UiStyle::MakePanel("Panel", unlockGo, {0, 0}, {860, 760});
  // The panel lets taps pass to the dimmed background, which is the button's graphic, so tapping
  // on the panel closes the popup too.
  unlockPanel->SetRaycastTarget(false);
  auto* unlock = unlockGo->AddComponent<PopupUnlockIngredient>();
  unlock->txtTitle =
      engine::Ref<Text>(Label("TxtTitle", unlockPanel->gameObject(), {0, 290}, {780, 90}, 56, UiStyle::TextBrown()));
  unlock->txtDesc =
      engine::Ref<Text>(Label("TxtDesc", unlockPanel->gameObject(), {0, -230}, {780, 160}, 38, UiStyle::TextBrown()));
  unlock->ingredientImage =
      engine::Ref<Image>(UiStyle::MakeImage("Ingredient", unlockPanel->gameObject(), {0, 30}, {320, 320}, ""));
  unlock->halfHalfImage = engine::Ref<Image>(
      UiStyle::MakeImage("HalfHalf", unlockPanel->gameObject(), {0, 30}, {320, 320}, "pizza/kitchen/pizza_base_1"));
  OnClick(unlockButton, unlock, &PopupUnlockIngredient::OnClick);
  unlockGo->SetActive(false);

  // The splash covers everything until the kitchen is up.
  GameObject* splashGo = UiStyle::MakeStretched("Splash", root)->gameObject();
  Image* splash = splashGo->AddComponent<Image>();
  splash->SetColor({1, 1, 1, 1});

  // Added once the parts it refers to exist, so its references can be filled in directly.
  auto* hud = hudGo->AddComponent<UIGameplay>();
  hud->splash = engine::Ref<Image>(splash);
  hud->popupUnlockIngredient = engine::Ref<PopupUnlockIngredient>(unlock);
  hud->btnPreview = engine::Ref<GameObject>(preview->gameObject());
  hud->customerCountBar = engine::Ref<GameObject>(customerBtn->gameObject());
  hud->btnQuest = engine::Ref<GameObject>(quest->gameObject());
  hud->doughBar = engine::Ref<DoughBar>(dough);
  hud->popupAdsBooster = engine::Ref<PopupAdsBooster>(ads);
  hud->popupPreviewOrder = engine::Ref<PopupPreviewPizzaOrder>(previewPopup);
  hud->txtPizzaCount = engine::Ref<Text>(count);
  hud->coinBar = engine::Ref<GameObject>(local->gameObject());
  hud->walletBar = engine::Ref<GameObject>(global->gameObject());
  OnClick(preview, hud, &UIGameplay::OnClickPreview);

  // The developer panel: more dough, the next unlock, coins, the next pizza.
  engine::ui::Button* hack = UiStyle::MakeButton("BtnHack", root, {440, -320}, {120, 90}, "ui/button_grey", "Dev");
  Anchored(hack->gameObject(), {0.5f, 1.0f});
  Image* panel = UiStyle::MakePanel("Hack Panel", root, {0, -420}, {980, 130}, UiStyle::kPanelDark);
  Anchored(panel->gameObject(), {0.5f, 1.0f});
  engine::Ref<UIGameplay> ref(hud);
  // The builder captures by reference because it is used only within this function. The listener
  // inside copies ref and action, since it lives on after the build.
  auto hackButton = [&](const std::string& caption, float x, std::function<void(UIGameplay&)> action) {
    engine::ui::Button* b = UiStyle::MakeButton("Btn" + caption, panel->gameObject(), {x, 0}, {220, 100},
                                                "ui/button_blue", caption, 36);
    b->onClick.AddListener([ref, action] {
      if (UIGameplay* h = ref.Get()) action(*h);
    });
  };
  // The four buttons are 220 wide and 240 apart, leaving gaps of 20. They reach from -470 to 470,
  // inside the panel's 980.
  hackButton("Dough", -360, [](UIGameplay& h) { h.AddDough(); });
  hackButton("Unlock", -120, [](UIGameplay& h) { h.UnlockIngredient(); });
  hackButton("Coin", 120, [](UIGameplay& h) { h.HackCoin("1000"); });
  hackButton("Done", 360, [](UIGameplay& h) { h.CompleteOrder(); });
  panel->gameObject()->SetActive(false);
  // Hidden until UIGameplay::IESetup decides whether this build may show it; the panel then opens
  // and closes through ToggleHackPanel.
  hack->gameObject()->SetActive(false);
  OnClick(hack, hud, &UIGameplay::ToggleHackPanel);
  hud->btnHack = engine::Ref<GameObject>(hack->gameObject());
  hud->hackPanel = engine::Ref<GameObject>(panel->gameObject());
  return hud;
}

}  // namespace Quelt::PizzaMode
