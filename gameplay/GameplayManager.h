#pragma once
// The kitchen loop: runs one day in a kitchen scene. It starts once the
// scene's services exist, serves the day's customers one at a time through
// Ordering -> Cooking -> Delivering, counts the customer's patience and a
// one-second game tick, keeps the kitchen's running coin counter, stops game
// time while a pausing popup is open and ends the day when every customer is
// served. Each kitchen derives from it and fills the abstract steps; those
// steps and the virtual ones are the contract between the loop and a kitchen.
//
// Scoring (DeleveryDone, CompleteOrder, CompleteDay) turns a handed-over order
// into coins, fame, progress and analytics; every delay runs on game time.
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/Events.h"
#include "engine/Routine.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/OrderModel.h"

enum class EGameplayState : int { Ordering = 0, Cooking = 1, Delivering = 2, Pause = 3 };

class OrderScene;
class ITutorialSteps;
namespace Quelt {
class CookingScene;
class TutorialFocusMask;
}  // namespace Quelt

class GameplayManager : public Singleton<GameplayManager> {
 public:
  static constexpr const char* ON_GAME_STATE_CHANGE = "ON_GAME_STATE_CHANGE";
  static constexpr const char* EVENT_GAME_TICK = "EVENT_GAME_TICK";
  static constexpr const char* ON_LOCAL_COIN_UPDATE = "ON_LOCAL_COIN_UPDATE";
  static constexpr const char* ON_BURGER_NEXT_ORDER = "ON_BURGER_NEXT_ORDER";
  static constexpr const char* ON_BURGER_BOOSTER_UPDATE = "ON_BURGER_BOOSTER_UPDATE";

  EGameplayState currentState = EGameplayState::Pause;
  EGameplayState LastState = EGameplayState::Pause;  // the last state other than Pause
  // The scene's kitchen scroller, counter and tutorial focus mask, set when the
  // scene is built; the kitchens, touch and tutorial code read them.
  engine::Ref<Quelt::CookingScene> cookingScene;
  engine::Ref<OrderScene> orderScene;
  engine::Ref<Quelt::TutorialFocusMask> tutorialFocusMask;
  int DayId = 0;
  int OrderId = 0;
  float CookingTimer = 0.0f;  // seconds the current customer has waited
  float SessionTimer = 0.0f;  // seconds of play in this kitchen run
  bool canCountTimer = false;
  int LocalCoin = 0;
  int currentSuppliesUsed = 0;  // zero or negative
  int todayCustomerServed = 0;
  std::shared_ptr<OrderCompletionData> dayData;
  std::shared_ptr<DeliveryOrder> deliveryOrder = std::make_shared<DeliveryOrder>();
  bool initialized = false;
  int orderActionCount = 0;
  float supportActionCountDown = 0.0f;
  bool checkedPromoteIngredient = false;

  EGameplayState CurrentState() const { return currentState; }
  bool Initialized() const { return initialized; }
  bool CanCountTimer() const { return canCountTimer; }

  // ---- derived values
  int todayTotalCustomer();
  float GetTimeFill();
  bool CanTakeNextOrder();
  // Seconds; needs a current order.
  float GetMaxCustomerWaitTime();
  // The share of patience left: 1 at the start, below 0 once waited too long;
  // 1 (nothing to run out) when the order allows no waiting time at all.
  float GetWaitingPercent();
  float DelaySupportAction() const { return DayId < 4 ? 1.0f : 6.0f; }

  // ---- operations for the kitchens and the scene flow
  // The start-up routine; the scene flow starts it once the manager exists.
  engine::Routine IEInit();
  // Runs action after time seconds of game time (stopped with the manager).
  void DoWaitAction(float time, std::function<void()> action);
  void AcceptOrder();
  // The player rang for delivery with these dishes (only while Cooking).
  void DeleveryOrder(const std::vector<std::shared_ptr<DeliveryDish>>& deleveryDishes);
  // The kitchen's booster offer (the booster by number).
  void ShowPopupAdsBooster(int booster);
  void PlayCustomerTalk();
  // What a kitchen registers for its scene only: its boosters and tutorial
  // hook, and its tutorial's step progress. Both are taken back when the
  // manager goes with its scene (unless replaced since).
  void RegisterKitchenServices(std::shared_ptr<IKitchenServices> services);
  void RegisterTutorialSteps(std::shared_ptr<ITutorialSteps> steps);
  void StopTimer() { canCountTimer = false; }
  void ResetTimer() { CookingTimer = 0.0f; }

  // ---- the loop's steps; an override of a non-abstract one calls the base first
  virtual engine::Routine IEInitGame() = 0;
  virtual void OnInitDone();
  virtual void SetState(EGameplayState state);
  virtual void OnTick();
  virtual void StartTimer();
  virtual void AddLocalCoin(int coin);
  virtual float GetTipsBonus() = 0;
  virtual float GetBonusSatifying() = 0;
  virtual CookingDay* GetCookingDay() = 0;
  virtual CookingOrder* GetCurrentOrder() = 0;
  virtual void OnBoosterUpdate() {}
  // Must call callback exactly once.
  virtual void CheckPromoteIngredient(std::function<void()> callback);
  virtual void StartOrder();
  virtual bool ForceShowSupportAction() = 0;
  virtual void CheckSupportAction() = 0;
  virtual void OnActionOrder(engine::GameObject* actionTarget);
  // Makes the day's order number todayCustomerServed current.
  virtual void NewOrder() = 0;
  virtual void OnTimerEnd();
  virtual void DeleveryDone();
  virtual std::shared_ptr<OrderCompletionData> GetOrderCompletionData(int dayId, int suppliesUsed, int paidPrice,
                                                                      int refund, int tips, int profit, int fame,
                                                                      EEmotion emotion, float patient,
                                                                      EEmotion patientEmotion) = 0;
  virtual void CompleteOrder(std::shared_ptr<OrderCompletionData> data);
  virtual void NextOrder();
  virtual void CompleteDay();

 protected:
  // The per-frame step: the patience timer and the idle countdown.
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine IEGameTick();
  void BeginOrder();
  void LogStartOrder(ECustomer chosen);
  // The order's profit into the wallet (a loss no larger than the coins held),
  // then the counter set to the wallet's coins.
  void BookProfit(int profit);

  engine::EventSubscription boosterListener_;
  std::shared_ptr<IKitchenServices> registeredServices_;
  std::shared_ptr<ITutorialSteps> registeredSteps_;
  bool orderPending_ = false;  // an order is starting: StartOrder waits for Cooking
  bool orderScored_ = true;    // the current order has been scored (or there is none)
  bool dayCompleted_ = false;  // the day has been closed
};
