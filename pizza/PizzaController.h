#pragma once
// The pizza kitchen's progress keeper (one per pizza scene): the dough stock
// and its refill clock, unlocks and completed pizzas (saved under
// "pizza_mode_data", written at once on each save), the pizza boosters
// (saved under "pizza_mode_booster_data_v4"), the kitchen's own coin counter
// and the supplies spent on the current order (in memory only), and the
// current order. Nothing here touches the player's wallet.
//
// The dough clock runs on the wall clock (engine::Clock): taking a dough
// from a full stock starts it, and every game tick of the kitchen adds the
// dough that has come due, one per two minutes, up to six.
#include <cstdint>
#include <memory>
#include <string>

#include "core/CallbackList.h"
#include "core/DateTime.h"
#include "core/Singleton.h"
#include "engine/Events.h"
#include "pizza/BoosterCachedData.h"
#include "pizza/PizzaCachedData.h"
#include "pizza/PizzaEnums.h"
#include "pizza/PizzaOrder.h"

namespace Quelt::PizzaMode {

class PizzaController : public Singleton<PizzaController> {
 public:
  static constexpr int maxValidDough = 6;
  static constexpr int toppingApplyRequire = 18;  // applications per ingredient on a whole pizza
  static constexpr int halfHalfUnlock = 2;        // completed pizzas before the half-and-half recipe
  static constexpr const char* key_data = "pizza_mode_data";
  static constexpr const char* key_data_booster = "pizza_mode_booster_data_v4";

  PizzaConstant pizzaConstant;
  PizzaCachedData cachedData;
  BoosterCachedData boosterCachedData;
  DateTime nextRefillTime = DateTime::UnixEpoch();  // mirrors cachedData.nextPizzaRefill
  CallbackList OnDoughUpdate;    // after every save of the progress and every dough change
  CallbackList onCoinUpdate;     // after every coin change
  CallbackList onBoosterUpdate;  // after every save of the booster state
  std::shared_ptr<PizzaOrder> currentOrder;
  std::shared_ptr<PizzaOrder> lastOrder;  // the order served last, for a re-take
  int localCoin = 0;
  int sessionPizzaCount = 0;  // pizzas completed since this controller was made
  int suppliesUsed = 0;       // zero or negative: coins spent since the order was drawn

  float PizzaRefillTime() const { return pizzaConstant.pizzaRefillTime; }
  float CustomerWaitTime() const { return pizzaConstant.customerWaitTime; }
  float BakerBaseTime() const { return pizzaConstant.bakerBaseTime; }

  // ---- progress and dough
  // Once per start of the kitchen: reads both records, completes them, adds
  // the dough that came due while away and saves.
  void InitFirstTime();
  bool Loaded() const { return loaded_; }
  void SaveData();
  void SaveBoosterData();
  // The kitchen's game tick: the dough refill.
  void OnTick();
  void CheckRefillPizza();
  // The dough count for an order: pending dough moves into empty slots first
  // (telling OnDoughUpdate when any moved), so a count above 0 always has a
  // ball on the table.
  int GetValidDough();
  bool GetValidDough(int doughIndex) const;
  void AddDoughCount(int count);
  // A ball taken from a slot: charges the dough cost, starts the refill clock
  // when the stock was full and empties the slot. An empty slot does nothing.
  void UseDough(int doughIndex);
  // The same without the charge, on the first filled slot; nothing without one.
  void UseDough();
  // Time until the next dough, as a countdown text.
  std::string GetNextRefillTime() const;
  // The completed pizzas; also remembers the current order as the last one.
  int GetCompletedPizza();
  // One more completed pizza; saves the tutorial and the progress.
  void CompletePizza(int profit);
  // Developer tool: the completed count becomes count - 1.
  void SetCompletePizza(int count);
  // The first locked ingredient, in the asset's order, whose level is
  // reached; TomatoSauce when none is due.
  EPizzaIngredient CheckUnlockIngredient();
  bool IsIngredientUnlocked(EPizzaIngredient ingredient) const { return cachedData.IsIngredientUnlocked(ingredient); }
  void UnlockIngredient(EPizzaIngredient ingredient);
  // Developer tool: unlocks the first locked ingredient whatever its level.
  void UnlockIngredient();
  int GetUnlockIngredientCount() const { return cachedData.GetUnlockIngredientCount(); }
  bool CanUnlockHalfHalf() const { return cachedData.totalPizzaMade >= halfHalfUnlock; }
  bool HalfHalfUnlock() const { return cachedData.halfHalfUnlocked; }
  void UnlockHalfHalf();
  bool GetBoosterPromoted() const { return cachedData.boosterPromoted; }
  void SetBoosterPromoted();
  int GetValidCustomer() const { return 5; }
  std::string GetCustomerCountText() const { return "5"; }
  bool IsMaxLevelPlay() const { return false; }

  // ---- coins
  // localCoin += amount, not below 0; a cost also counts whole into suppliesUsed.
  void AddCoin(int amount);
  void HackCoin(int coin) { AddCoin(coin); }
  int GetCoin() const { return localCoin; }

  // ---- boosters
  bool IsBoosterActive(EPizzaBooster booster) const;
  // The player's override, else the asset's record; nullptr without either.
  const BoosterConfig* GetBoosterConfig(EPizzaBooster booster) const;
  void UseAutoToping();
  // FastBake: the time left; AutoToping and ExtraTips: "<left>/<uses or
  // pizzas one activation gives>"; other boosters "".
  std::string GetBoosterCooldown(EPizzaBooster booster) const;
  int GetBoosterActive() const;
  void ActiveBooster(const BoosterConfig&) {}

  // ---- orders
  // Draws the next order into currentOrder: a re-take of the last order, the
  // scripted order of the completed count, or a random one; its price is set
  // by the ingredient asset's price rule.
  void GetNewOrder(bool reTake);
  // The current order scored against the made pizza (0 without an order).
  float GetOrderAccuracy(const PizzaStatus& made) const;
  bool IsOrderBurned(const PizzaStatus& made) const;
  bool IsOrderOvertime() const;
  int GetOrderPrice() const { return currentOrder ? currentOrder->price : 0; }
  int GetSuppliesUsed() const { return suppliesUsed; }
  bool IsHalfHalfOrder() const { return currentOrder && currentOrder->halfHalf; }

 protected:
  void OnDestroy() override;

 private:
  int64_t NowUnix() const;
  // Starts the refill clock when the stock is full, before a dough is taken.
  void StartRefillClockIfFull();
  std::shared_ptr<PizzaOrder> DrawRandomOrder();

  bool loaded_ = false;
  engine::EventSubscription gameTick_;
};

}  // namespace Quelt::PizzaMode
