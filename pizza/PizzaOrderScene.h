#pragma once
// The pizza counter: the customer at the counter, the closed box the player
// hands over and the pizza cash register.
//  - StartOrder serves the next customer when the kitchen waits in Order:
//    it holds while dough or the kitchen's coins are missing (waits tested
//    every frame), shows due unlocks one after another, swaps the customer,
//    draws the order and, 2 s after accepting it, starts the pizza (Empty).
//  - DeleveryDone scores the delivered box (Delevered), pays the payout into
//    the kitchen's coins through the pizza register and lets the customer
//    react; after the reaction the order completes by itself.
//  - CompleteOrder (Delevered or Order only): the customer leaves, the
//    pizza is counted, the order's profit is booked into the wallet, Order.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gameplay/GameplayEnums.h"
#include "gameplay/counter/MoneyMachine.h"
#include "gameplay/counter/OrderScene.h"
#include "gameplay/counter/WorldText.h"
#include "pizza/PizzaTouch.h"

namespace Quelt::PizzaMode {

class FilledPizzaBox;
class DeliveryZone;
class MoneyMachine;

// What a delivery pays: paid = price / 100, tip = factor x price / 100
// (whole parts; factor 1, or 1 + the extra-tips value while it runs).
struct PizzaPayout {
  int paid = 0;
  int tip = 0;
  int profit = 0;  // supplies + paid + tip
  int refund = 0;  // min(paid - price, 0)
};
PizzaPayout ComputePizzaPayout(int price, int supplies, bool extraTips, float extraTipsValue);

// The customer's reaction by feedback: Great happy then ordering, Good
// ordering, Bad angry.
void PlayPizzaReaction(Customer& customer, EFeedback feedback, std::function<void()> done);

class PizzaOrderScene : public OrderScene {
 public:
  std::vector<engine::Ref<Customer>> lstCustomer;  // at least two
  engine::Ref<FilledPizzaBox> filledPizzaBox;
  engine::Ref<engine::GameObject> tutHandDelivery;
  engine::Ref<MoneyMachine> pizzaMoneyMachine;  // the pizza register (the shared one is unused)
  float orderStartDelay = 1.0f;  // the counter in view to the next StartOrder
  float acceptDelay = 2.0f;      // the order accepted to the pizza's start

  Customer* lastCustomer() const { return lastCustomer_.Get(); }

  void StartOrder(bool reTake);
  void AcceptOrder();
  void DeleveryDone();
  void CompleteOrder(int suppliesUsed, int paidPrice, int refund, int tips, int profit);
  void StartChangeScene() override;
  void ChangeSceneDone(bool active) override;
  // The holds; each returns true when the order must wait (and starts the wait).
  bool CheckEnoughDoughPlay();
  bool CheckMaxLevelPlay();
  bool CheckEnoughCoinPlay();
  void NewCustomer() override {}

  // The last delivery's numbers, for the completion.
  const PizzaPayout& LastPayout() const { return lastPayout_; }
  EFeedback LastFeedback() const { return lastFeedback_; }
  int DeliveriesScored() const { return deliveries_; }
  bool Waiting() const { return waiting_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine IEWait(std::function<bool()> until);
  engine::Routine IEWalkIn(bool reTake);
  engine::Routine IEOrderDelay();
  void LetLeave(Customer* customer, std::function<void()> done);
  void AfterReaction();

  engine::Ref<Customer> lastCustomer_;
  engine::Ref<Customer> walking_;  // shown for its walk-in, not yet at the counter
  PizzaPayout lastPayout_;
  EFeedback lastFeedback_ = EFeedback::Good;
  int deliveries_ = 0;
  bool waiting_ = false;
  bool completing_ = false;
};

// The closed box at the counter, dragged to the customer.
class FilledPizzaBox : public PizzaDragingObject {
 public:
  engine::Ref<DeliveryZone> deliveryZone;
  engine::Ref<engine::SpriteRenderer> boxRenderer;
  float fadeTime = 0.5f;

  bool Active() const { return active_; }
  engine::Routine IEInit() override;
  void OnEndTouch(engine::Vector2 pos) override;
  bool ValidTouch(engine::Vector2 pos) override;
  void ResetToStart() override;
  void SetActive(bool active) override;
  void StartDrag() override;

 private:
  bool active_ = false;
};

// The drop area of the filled box; it takes no touch itself.
class DeliveryZone : public PizzaTouchObject {
 public:
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
};

// The pizza cash register: credits the kitchen's coins and shows the amount.
class MoneyMachine : public ::MoneyMachine {
 public:
  // Every change counts, also while cooking, and no coins fly.
  void AddMoney(int money);
};

}  // namespace Quelt::PizzaMode
