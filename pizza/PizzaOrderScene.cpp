/*
 * Runs the counter's half of the order loop, steered by the kitchen's state. Arriving at the
 * counter in state Order leads through a short delay to StartOrder, which passes its checks and
 * unlocks, walks a customer in, creates the order and moves the kitchen to Empty. Later the closed
 * box dropped on the delivery zone calls DeleveryDone, which pays, plays the reaction and, through
 * AfterReaction and CompleteOrder, returns the state to Order. Callbacks that may outlive an
 * object hold a reference and check it first.
 */
#include "pizza/PizzaOrderScene.h"

#include <algorithm>
#include <string>

#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "gameplay/CustomerData.h"
#include "gameplay/counter/GameplaySound.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIGameplay.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

PizzaPayout ComputePizzaPayout(int price, int supplies, bool extraTips, float extraTipsValue) {
  PizzaPayout p;
  // Both amounts are cut to whole coins. A price of 1850 gives 18 paid; with extra tips at 0.5 the
  // tip is 1.5 * 1850 / 100 = 27.75, so 27. Without the booster the factor is 1. Supplies are
  // added to the profit with the sign they come in.
  p.paid = static_cast<int>(static_cast<float>(price) / 100.0f);
  const float factor = extraTips ? 1.0f + extraTipsValue : 1.0f;
  p.tip = static_cast<int>(factor * static_cast<float>(price) / 100.0f);
  p.profit = supplies + p.paid + p.tip;
  p.refund = std::min(p.paid - price, 0);
  return p;
}

void PlayPizzaReaction(Customer& customer, EFeedback feedback, std::function<void()> done) {
  switch (feedback) {
    case EFeedback::Great: {
      // The happy animation is followed by the order animation, and done runs after the second. If
      // the customer is gone in between, done runs at once so the order loop does not stall.
      engine::Ref<Customer> self(&customer);
      customer.PlayHappyAnim([self, done = std::move(done)] {
        if (Customer* c = self.Get()) c->PlayOrderAnim(done);
        else if (done) done();
      });
      return;
    }
    case EFeedback::Good: customer.PlayOrderAnim(std::move(done)); return;
    case EFeedback::Bad: customer.PlayAngryAnim(std::move(done)); return;
  }
}

// ---------------------------------------------------------------- PizzaOrderScene

void PizzaOrderScene::Start() {
  OrderScene::Start();
  if (engine::GameObject* border = screenBorder.Get()) border->SetActive(false);
  // No one has visited yet, but IEWalkIn leaves out the last customer, so the one picked here will
  // not be the first to walk in.
  if (!lstCustomer.empty())
    lastCustomer_ = lstCustomer[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lstCustomer.size())))];
}

// Delays, walk-ins and waits for dough or coins end when the counter is disabled.
void PizzaOrderScene::OnDisable() { StopAllRoutines(); }

void PizzaOrderScene::StartChangeScene() {
  if (engine::GameObject* border = screenBorder.Get()) border->SetActive(true);
  GameplayPizza* kitchen = Kitchen();
  if (kitchen && kitchen->PizzaState == EPizzaState::Delevering) {
    if (FilledPizzaBox* box = filledPizzaBox.Get()) {
      // The order of these calls matters: ResetToStart ends by hiding the box, so it has to be
      // shown afterwards.
      box->ResetToStart();
      box->SetActive(true);
    }
  }
}

void PizzaOrderScene::ChangeSceneDone(bool active) {
  Helper::PlayHaptic();
  DebugCustom::Log("OrderScene ChangeSceneDone: " + std::string(active ? "True" : "False"));
  if (engine::GameObject* border = screenBorder.Get()) border->SetActive(false);
  if (UIGameplay* hud = UIGameplay::Instance()) hud->ShowKitchenLayout(!active);
  GameplayPizza* kitchen = Kitchen();
  // False means the view has moved to the kitchen, so the cooking clock starts. On the counter the
  // clock is stopped at the end of this method, whatever the state.
  if (!active) {
    if (kitchen) kitchen->StartTimer();
    return;
  }
  if (UIGameplay* hud = UIGameplay::Instance()) hud->HidePreviewOrder();
  PizzaTutorialController* tutorial = Tutorial();
  const EPizzaState state = kitchen ? kitchen->PizzaState : EPizzaState::Order;
  if (state == EPizzaState::Delevering) {
    FilledPizzaBox* box = filledPizzaBox.Get();
    if (tutorial && !tutorial->IsCompleteTutFirstPizzaComplete() && box && box->Active())
      if (engine::GameObject* hand = tutHandDelivery.Get()) hand->SetActive(true);
  } else if (state == EPizzaState::Order && kitchen) {
    // The counter's own routine: a second report replaces the first wait.
    StopAllRoutines();
    StartRoutine(IEOrderDelay());
  }
  if (kitchen) kitchen->StopTimer();
}

engine::Routine PizzaOrderScene::IEOrderDelay() {
  co_await engine::WaitSeconds(orderStartDelay);
  PizzaTutorialController* tutorial = Tutorial();
  // On the very first visit the step is marked complete before the extra second, making the
  // customer come later only that once.
  if (tutorial && !tutorial->IsCompleteTutFirstJoin()) {
    tutorial->SetCompleteTutFirstJoin();
    co_await engine::WaitSeconds(1.0f);
  }
  // StartOrder stops this object's routines, including this one, so it has to stay the last step.
  StartOrder(false);
}

// Holds the order loop until the condition is met, then runs StartOrder again from the top, so the
// other checks are repeated too. The condition is taken by value because it must live as long as
// the wait.
engine::Routine PizzaOrderScene::IEWait(std::function<bool()> until) {
  waiting_ = true;
  co_await engine::WaitUntil(until);
  waiting_ = false;
  HideBanner();
  StartOrder(false);
}

bool PizzaOrderScene::CheckEnoughDoughPlay() {
  PizzaController* progress = Progress();
  // True means the order is held back and a wait is running. Without a controller the check does
  // not block.
  if (!progress || progress->GetValidDough() > 0) return false;
  StartRoutine(IEWait([] {
    PizzaController* p = Progress();
    return p && p->GetValidDough() > 0;
  }));
  if (GameplayPizza* kitchen = Kitchen()) kitchen->ShowPopupAdsBooster(EPizzaBooster::MoreDough, {});
  return true;
}

bool PizzaOrderScene::CheckMaxLevelPlay() {
  PizzaController* progress = Progress();
  if (!progress || !progress->IsMaxLevelPlay()) return false;
  StartRoutine(IEWait([] {
    PizzaController* p = Progress();
    return p && !p->IsMaxLevelPlay();
  }));
  GameplayPizza* kitchen = Kitchen();
  // The first time the level limit is reached, the promotion is shown and remembered; later times
  // go straight to the booster offer.
  if (progress->GetBoosterPromoted()) {
    if (kitchen) kitchen->ShowPopupAdsBooster(EPizzaBooster::MoreCustomer, {});
  } else {
    if (kitchen) kitchen->ShowPopupPromoteBooster({});
    progress->SetBoosterPromoted();
  }
  return true;
}

bool PizzaOrderScene::CheckEnoughCoinPlay() {
  PizzaController* progress = Progress();
  // Zero or negative coins block the order. Unlike the other two checks, this one opens no popup
  // itself and only waits.
  if (!progress || progress->localCoin > 0) return false;
  StartRoutine(IEWait([] {
    PizzaController* p = Progress();
    return p && p->localCoin > 0;
  }));
  return true;
}

void PizzaOrderScene::StartOrder(bool reTake) {
  GameplayPizza* kitchen = Kitchen();
  PizzaController* progress = Progress();
  // Orders begin only in state Order, so a late callback from a popup or wait cannot disturb a
  // pizza already under way.
  if (!kitchen || !progress || kitchen->PizzaState != EPizzaState::Order) return;
  // Clears an earlier wait, delay or walk-in, so that at most one path to the next order is
  // running.
  StopAllRoutines();
  // A walk-in cut short leaves nobody half shown.
  if (Customer* walker = walking_.Get(); walker && walker != lastCustomer_.Get() && !walker->IsActive())
    walker->gameObject()->SetActive(false);
  walking_ = {};
  waiting_ = false;
  // The first check that blocks ends the call, so a single wait is started even when both dough
  // and coins are short.
  if (CheckEnoughDoughPlay()) return;
  if (CheckMaxLevelPlay()) return;
  if (CheckEnoughCoinPlay()) return;
  engine::Ref<PizzaOrderScene> self(this);
  auto again = [self] {
    if (PizzaOrderScene* me = self.Get()) me->StartOrder(false);
  };
  const EPizzaIngredient unlock = progress->CheckUnlockIngredient();
  // TomatoSauce stands for "nothing to unlock" in this result.
  if (unlock != EPizzaIngredient::TomatoSauce) {
    DebugCustom::Log("Unlock Ingredient: " + engine::EnumToString(unlock));
    // Recorded before the popup opens. When the popup calls back, StartOrder runs again and finds
    // the next unlock, if there is one, until it reaches the walk-in.
    progress->UnlockIngredient(unlock);
    if (UIGameplay* hud = UIGameplay::Instance(); hud && hud->popupUnlockIngredient)
      hud->popupUnlockIngredient->ShowUnlockIngredient(unlock, again);
    else
      again();
    return;
  }
  if (!progress->HalfHalfUnlock() && progress->CanUnlockHalfHalf()) {
    DebugCustom::Log("Unlock Half Half");
    progress->UnlockHalfHalf();
    if (UIGameplay* hud = UIGameplay::Instance(); hud && hud->popupUnlockIngredient)
      hud->popupUnlockIngredient->ShowUnlockHalfHalfRecipe(again);
    else
      again();
    return;
  }
  StartRoutine(IEWalkIn(reTake));
}

void PizzaOrderScene::LetLeave(Customer* customer, std::function<void()> done) {
  // The hiding step is skipped if the customer has become active again in the meantime; done runs
  // in either case.
  engine::Ref<Customer> ref(customer);
  customer->DeactiveCustomer([ref, done] {
    // Only the customer at the counter is shown.
    if (Customer* c = ref.Get(); c && !c->IsActive()) c->gameObject()->SetActive(false);
    if (done) done();
  });
}

engine::Routine PizzaOrderScene::IEWalkIn(bool reTake) {
  Customer* leaving = lastCustomer_.Get();
  // A customer still at the counter is sent off without waiting, and the new one's entry overlaps
  // with the leaving.
  if (leaving && leaving->IsActive()) {
    DebugCustom::Log("Last Customer is still active");
    LetLeave(leaving, nullptr);
  }
  PlayGameplaySfx(ESfx::SoundCustomerWalkIn);
  // Leaving out the last customer prevents the same one from coming twice in a row. With nobody
  // else to choose, the routine ends without an order.
  std::vector<Customer*> others;
  for (auto& c : lstCustomer)
    if (c && c.Get() != lastCustomer_.Get()) others.push_back(c.Get());
  if (others.empty()) co_return;
  Customer* next = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
  // Shown (and started) ahead of its walk-in.
  next->gameObject()->SetActive(true);
  // For the next second the customer is shown but not yet active. StartOrder uses walking_ to hide
  // them again if the routine is stopped in that gap.
  walking_ = engine::Ref<Customer>(next);
  co_await engine::WaitSeconds(1.0f);
  lastCustomer_ = engine::Ref<Customer>(next);
  walking_ = {};
  bool arrived = false;
  next->ActiveCustomer([&arrived] { arrived = true; });
  co_await engine::WaitUntil([&arrived] { return arrived; });
  // The order is created only after the customer has arrived, and reTake is passed through to the
  // controller.
  if (PizzaController* progress = Progress()) progress->GetNewOrder(reTake);
  AcceptOrder();
}

void PizzaOrderScene::AcceptOrder() {
  PizzaController* progress = Progress();
  DebugCustom::Log("Accept Order", progress ? progress->GetOrderPrice() : 0);
  if (UIGameplay* hud = UIGameplay::Instance()) hud->OnNewOrder();
  // The delay is started on the kitchen, not with this counter's own routines, and the state stays
  // Order until it ends.
  if (GameplayPizza* kitchen = Kitchen())
    kitchen->DoWaitAction(acceptDelay, [] {
      if (GameplayPizza* k = Kitchen()) k->ChangeState(EPizzaState::Empty);
    });
}

void PizzaOrderScene::DeleveryDone() {
  GameplayPizza* kitchen = Kitchen();
  PizzaController* progress = Progress();
  if (!kitchen || !progress) return;
  // The state changes before anything else because AfterReaction continues only from Delevered.
  kitchen->ChangeState(EPizzaState::Delevered);
  DebugCustom::Log("Delevery Done");
  const int price = progress->GetOrderPrice();
  const int supplies = progress->GetSuppliesUsed();
  PizzaBase* pizza = kitchen->pizzaBase.Get();
  // A missing pizza scores 0. The accuracy chooses the customer's reaction; the payout below is
  // worked out from price, supplies and tips.
  const float accuracy = pizza ? progress->GetOrderAccuracy(pizza->CurrentStatus) : 0.0f;
  DebugCustom::Log("Accury: " + std::to_string(accuracy));
  const BoosterConfig* tips = progress->GetBoosterConfig(EPizzaBooster::ExtraTips);
  const bool extraTips = progress->IsBoosterActive(EPizzaBooster::ExtraTips);
  // Only paid plus tip is credited below. Ingredient costs already left the coins in
  // PizzaStatus::AddIngredient, so the profit is kept for the books in CompleteOrder.
  lastPayout_ = ComputePizzaPayout(price, supplies, extraTips, tips ? tips->effectValue : 0.0f);
  DebugCustom::Log("Tip: " + std::to_string(lastPayout_.tip));
  DebugCustom::Log("Profit: " + std::to_string(lastPayout_.profit) + " - Paid: " + std::to_string(lastPayout_.paid) +
                   " - Cost: " + std::to_string(supplies) + " - Refund: " + std::to_string(lastPayout_.refund));
  // The payout reaches the kitchen's coins through the pizza register.
  if (MoneyMachine* machine = pizzaMoneyMachine.Get()) machine->AddMoney(lastPayout_.paid + lastPayout_.tip);
  else if (PizzaController* p = Progress()) p->AddCoin(lastPayout_.paid + lastPayout_.tip);
  lastFeedback_ = GetDataConvensation().GetFeedBack(accuracy);
  ++deliveries_;
  if (engine::GameObject* hand = tutHandDelivery.Get()) hand->SetActive(false);
  engine::Ref<PizzaOrderScene> self(this);
  auto after = [self] {
    if (PizzaOrderScene* me = self.Get()) me->AfterReaction();
  };
  // With no customer to react, the loop continues directly.
  if (Customer* customer = lastCustomer_.Get()) PlayPizzaReaction(*customer, lastFeedback_, after);
  else after();
}

void PizzaOrderScene::AfterReaction() {
  GameplayPizza* kitchen = Kitchen();
  if (!kitchen || kitchen->PizzaState != EPizzaState::Delevered) return;
  CompleteOrder(0, 0, 0, 0, lastPayout_.profit);
}

void PizzaOrderScene::CompleteOrder(int, int, int, int, int profit) {
  DebugCustom::Log("Complete Order");
  GameplayPizza* kitchen = Kitchen();
  // completing_ stays set until the customer has left, so a second call during the walk-out does
  // not count the pizza twice.
  if (!kitchen || completing_) return;
  const EPizzaState state = kitchen->PizzaState;
  if (state != EPizzaState::Delevered && state != EPizzaState::Order) return;
  // In Order no pizza was made: nothing to count or book.
  if (state == EPizzaState::Order) return;
  completing_ = true;
  engine::Ref<PizzaOrderScene> self(this);
  auto done = [self, profit] {
    PizzaOrderScene* me = self.Get();
    if (!me) return;
    // The flag is released first and the state goes back to Order last: StartOrder works only in
    // that state, so the pizza is counted and booked before the next order can begin.
    me->completing_ = false;
    if (PizzaController* progress = Progress()) progress->CompletePizza(profit);
    if (GameplayPizza* k = Kitchen()) {
      k->BookOrderProfit(profit);
      k->ChangeState(EPizzaState::Order);
    }
  };
  if (Customer* customer = lastCustomer_.Get()) LetLeave(customer, done);
  else done();
}

// ---------------------------------------------------------------- FilledPizzaBox

engine::Routine FilledPizzaBox::IEInit() {
  // The base class sets itself up before the box is hidden.
  co_await PizzaDragingObject::IEInit();
  SetActive(false);
}

bool FilledPizzaBox::ValidTouch(engine::Vector2 pos) { return active_ && PizzaDragingObject::ValidTouch(pos); }

void FilledPizzaBox::SetActive(bool active) {
  DebugCustom::Log("SetActive: " + std::string(active ? "True" : "False") + " " + gameObject()->name());
  // The box is shown and hidden through its alpha, and active_ decides whether it takes touches. A
  // running fade is stopped first, or it would overwrite the colour set here.
  active_ = active;
  PizzaDragingObject::SetActive(active);
  if (engine::SpriteRenderer* sr = boxRenderer.Get()) {
    engine::Tweens::Kill(sr);
    sr->SetColor({1, 1, 1, active ? 1.0f : 0.0f});
  }
}

void FilledPizzaBox::ResetToStart() {
  PizzaDragingObject::ResetToStart();
  if (engine::SpriteRenderer* sr = boxRenderer.Get()) {
    engine::Tweens::Kill(sr);
    sr->SetColor({1, 1, 1, 1});
  }
  // The box ends up back at its start, invisible and untouchable; callers that want it shown must
  // activate it afterwards.
  SetActive(false);
}

void FilledPizzaBox::StartDrag() {
  PizzaDragingObject::StartDrag();
  PizzaTutorialController* tutorial = Tutorial();
  if (tutorial && !tutorial->IsCompleteTutFirstPizzaComplete()) {
    // SetAllComplete would mark the pepperoni step as well, so its earlier value is read first and
    // put back.
    const bool peperoni = tutorial->IsCompleteTutPeperoni();
    // Every step but the pepperoni one is done (in memory; saved with the pizza).
    tutorial->SetAllComplete();
    tutorial->cachedData.tutPeperoni = peperoni;
    if (auto* counter = engine::FindObjectOfType<PizzaOrderScene>())
      if (engine::GameObject* hand = counter->tutHandDelivery.Get()) hand->SetActive(false);
  }
}

void FilledPizzaBox::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  DeliveryZone* zone = deliveryZone.Get();
  // A drop outside the zone, or with no zone set, is left to the base class. The zone's check is
  // called on TouchObject by name, which bypasses any override.
  if (!active_ || !zone || !zone->TouchObject::ValidPosition(pos)) {
    PizzaDragingObject::OnEndTouch(pos);
    return;
  }
  // Untouchable from the drop on: one box is scored once.
  dragging = false;
  // The flags are cleared one by one because this class's SetActive(false) would set the alpha to
  // 0 at once and leave nothing to fade.
  active_ = false;
  PizzaDragingObject::SetActive(false);
  engine::Ref<FilledPizzaBox> self(this);
  // Runs after the fade, or immediately without a renderer, so payment and reaction come once the
  // box has vanished.
  auto finish = [self] {
    FilledPizzaBox* me = self.Get();
    if (!me) return;
    if (auto* counter = engine::FindObjectOfType<PizzaOrderScene>()) counter->DeleveryDone();
    me->SetActive(false);
  };
  engine::SpriteRenderer* sr = boxRenderer.Get();
  if (!sr) {
    finish();
    return;
  }
  // The new fade is tied to the renderer, which lets SetActive and ResetToStart stop it.
  engine::Tweens::Kill(sr);
  engine::Tweens::To([sr] { return sr->color().a; },
                     [sr](float a) {
                       engine::Color c = sr->color();
                       c.a = a;
                       sr->SetColor(c);
                     },
                     0.0f, fadeTime)
      .SetTarget(sr)
      .OnComplete(finish);
}

// ---------------------------------------------------------------- MoneyMachine

void MoneyMachine::AddMoney(int money) {
  PlayGameplaySfx(ESfx::SoundReceiveCoin);
  // The coins are credited here, so a caller must not add them again; DeleveryDone adds them
  // directly only when there is no register.
  if (PizzaController* progress = Progress()) progress->AddCoin(money);
  ShowChange(money);
}

}  // namespace Quelt::PizzaMode
