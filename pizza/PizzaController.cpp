/*
 * Holds the player's pizza progress while the kitchen runs: dough and its refill clock, coins,
 * boosters and the current order. InitFirstTime loads both records and then listens to the game
 * tick, which drives the refill. Changes go through the cached records, and the methods that
 * finish with SaveData or SaveBoosterData store them and notify listeners, while dough and coin
 * changes only notify. GetNewOrder takes a scripted order while there is one and a random one
 * afterwards, priced by the ingredient data.
 */
#include "pizza/PizzaController.h"

#include "app/startup/DataSystem.h"
#include "core/DateTimeHelper.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/tutorial/TutorialController.h"
#include "pizza/DataBooster.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataPizzaConvensation.h"
#include "pizza/PizzaRecordStore.h"

namespace Quelt::PizzaMode {

// ---------------------------------------------------------------- progress and dough

void PizzaController::InitFirstTime() {
  pizzaConstant = PizzaConstant{};
  cachedData = LoadPizzaRecord<PizzaCachedData>(key_data);
  boosterCachedData = LoadPizzaRecord<BoosterCachedData>(key_data_booster);
  // Both records are completed before the refill check, which counts the dough slots and would see
  // missing ones as empty.
  cachedData.CheckInit();
  boosterCachedData.CheckInit();
  // The saved seconds and nextRefillTime are two forms of the same moment and have to be changed
  // together.
  nextRefillTime = DateTimeHelper::ParseUnixTimestampNormal(cachedData.nextPizzaRefill);
  loaded_ = true;
  CheckRefillPizza();
  SaveData();
  gameTick_ = engine::Events::Listen(GameplayManager::EVENT_GAME_TICK, [this] { OnTick(); });
}

void PizzaController::SaveData() {
  SavePizzaRecord(key_data, cachedData);
  OnDoughUpdate.Invoke();
}

void PizzaController::SaveBoosterData() {
  SavePizzaRecord(key_data_booster, boosterCachedData);
  onBoosterUpdate.Invoke();
}

void PizzaController::OnTick() {
  if (loaded_) CheckRefillPizza();
}

void PizzaController::CheckRefillPizza() {
  // Pending dough counts too, so no refill happens while the stock is at or above maxValidDough.
  if (cachedData.GetValidDough() >= maxValidDough) return;
  const DateTime now = DateTime::UtcNow();
  const int64_t stepSeconds = static_cast<int64_t>(pizzaConstant.pizzaRefillTime) * 60;
  const TimeSpan step = TimeSpan::FromMinutes(pizzaConstant.pizzaRefillTime);
  // The clock advances from the due time, not from now, so time away is credited and the remainder
  // kept. With 2-minute steps and a refill due 5 minutes ago, three doughs arrive if there is room
  // and the next is due in 1 minute. Once the stock is full the clock stays behind until
  // StartRefillClockIfFull sets it again.
  while (now >= nextRefillTime && cachedData.GetValidDough() < maxValidDough) {
    AddDoughCount(1);
    cachedData.nextPizzaRefill += stepSeconds;
    nextRefillTime = nextRefillTime + step;
  }
}

int PizzaController::GetValidDough() {
  // Reading the total also moves pending dough into free slots, so a call can trigger
  // OnDoughUpdate.
  if (cachedData.CheckPendingDough()) OnDoughUpdate.Invoke();
  return cachedData.GetValidDough();
}

bool PizzaController::GetValidDough(int doughIndex) const { return cachedData.GetValidDough(doughIndex); }

void PizzaController::AddDoughCount(int count) {
  cachedData.AddDoughCount(count);
  OnDoughUpdate.Invoke();
}

void PizzaController::StartRefillClockIfFull() {
  // Has to run before the dough is taken, while the count still equals maxValidDough. Below that
  // the clock is already running and a restart would lose waiting time; above it, the stock is
  // still full after one use.
  if (cachedData.GetValidDough() != maxValidDough) return;
  nextRefillTime = DateTime::UtcNow() + TimeSpan::FromMinutes(pizzaConstant.pizzaRefillTime);
  cachedData.nextPizzaRefill = DateTimeHelper::ToUnixTimestamp(nextRefillTime);
}

void PizzaController::UseDough(int doughIndex) {
  if (!cachedData.GetValidDough(doughIndex)) return;
  // Taking dough from a chosen slot charges its base cost, whereas the overload without an index
  // takes the first filled slot free of charge.
  AddCoin(-DataSystem::Get<DataIngredient>().pizzaCostConfig.baseDoughCost);
  StartRefillClockIfFull();
  cachedData.UseDough(doughIndex);
  OnDoughUpdate.Invoke();
}

void PizzaController::UseDough() {
  for (int slot = 0; slot < maxValidDough; ++slot) {
    if (!cachedData.GetValidDough(slot)) continue;
    StartRefillClockIfFull();
    cachedData.UseDough(slot);
    OnDoughUpdate.Invoke();
    return;
  }
}

std::string PizzaController::GetNextRefillTime() const { return Helper::TimeToString(nextRefillTime - DateTime::UtcNow()); }

int PizzaController::GetCompletedPizza() {
  // Besides returning the count, this remembers the current order as lastOrder, which GetNewOrder
  // brings back on a re-take. Calling it just to read the number therefore changes what a re-take
  // returns.
  lastOrder = currentOrder;
  return cachedData.totalPizzaMade;
}

void PizzaController::CompletePizza(int /*profit*/) {
  ++sessionPizzaCount;
  cachedData.CompletePizza();
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->SaveData();
  SaveData();
}

void PizzaController::SetCompletePizza(int count) {
  // Stores one less than the given number, so SetCompletePizza(5) leaves totalPizzaMade at 4.
  cachedData.totalPizzaMade = count - 1;
  SaveData();
}

EPizzaIngredient PizzaController::CheckUnlockIngredient() {
  const int completed = GetCompletedPizza();
  for (const auto& [ingredient, config] : DataSystem::Get<DataIngredient>().dicIngredientConfigs) {
    if (cachedData.IsIngredientUnlocked(ingredient)) continue;
    // The first locked ingredient in configuration order whose level is reached is returned,
    // without unlocking it.
    if (config.unlockLevel <= completed) return ingredient;
  }
  // The sauce stands for nothing to unlock; CheckInit always unlocks it, so it can never be a real
  // result.
  return EPizzaIngredient::TomatoSauce;
}

void PizzaController::UnlockIngredient(EPizzaIngredient ingredient) {
  cachedData.UnlockIngredient(ingredient);
  SaveData();
}

void PizzaController::UnlockIngredient() {
  // Unlocks the next locked ingredient in configuration order and ignores its unlockLevel.
  for (const auto& [ingredient, config] : DataSystem::Get<DataIngredient>().dicIngredientConfigs) {
    (void)config;
    if (cachedData.IsIngredientUnlocked(ingredient)) continue;
    cachedData.UnlockIngredient(ingredient);
    break;
  }
  SaveData();
}

void PizzaController::UnlockHalfHalf() {
  cachedData.UnlockHalfHalf();
  SaveData();
}

void PizzaController::SetBoosterPromoted() {
  cachedData.boosterPromoted = true;
  SaveData();
}

// ---------------------------------------------------------------- coins

void PizzaController::AddCoin(int amount) {
  // The balance stops at 0, but suppliesUsed takes the full expense as a negative sum. With 2
  // coins, an amount of -5 leaves 0 coins and lowers suppliesUsed by 5.
  localCoin += amount;
  if (localCoin < 0) localCoin = 0;
  if (amount < 0) suppliesUsed += amount;
  onCoinUpdate.Invoke();
}

// ---------------------------------------------------------------- boosters

int64_t PizzaController::NowUnix() const { return engine::Clock::UtcNowSeconds(); }

bool PizzaController::IsBoosterActive(EPizzaBooster booster) const {
  // Both the pizza total and the time are passed because boosters are measured in different units,
  // as GetBoosterCooldown shows.
  return boosterCachedData.IsBoosterActive(booster, cachedData.totalPizzaMade, NowUnix());
}

const BoosterConfig* PizzaController::GetBoosterConfig(EPizzaBooster booster) const {
  return boosterCachedData.GetBoosterConfig(booster, DataSystem::Get<DataBooster>());
}

void PizzaController::UseAutoToping() {
  DebugCustom::Log("Use auto topping booster");
  boosterCachedData.UseAutoTopping();
  SaveBoosterData();
}

std::string PizzaController::GetBoosterCooldown(EPizzaBooster booster) const {
  // The stored number differs by booster: an end time in Unix seconds for FastBake, the uses left
  // for AutoToping, and a pizza total for ExtraTips. With 12 stored, 10 pizzas made and 3 per
  // activation, ExtraTips shows "2/3".
  const int64_t stored = boosterCachedData.GetTimerBooster(booster);
  // What one activation gives: uses of the auto topping, pizzas of the extra tips.
  const BoosterConfig* config = GetBoosterConfig(booster);
  const std::string perActivation = std::to_string(config ? static_cast<int>(config->effectDuration) : 0);
  switch (booster) {
    case EPizzaBooster::FastBake:
      return Helper::TimeToString(DateTimeHelper::ParseUnixTimestampNormal(stored) - DateTime::UtcNow());
    case EPizzaBooster::AutoToping: return std::to_string(stored) + "/" + perActivation;
    case EPizzaBooster::ExtraTips:
      return std::to_string(stored - cachedData.totalPizzaMade) + "/" + perActivation;
    default: return std::string();
  }
}

int PizzaController::GetBoosterActive() const {
  int active = 0;
  for (EPizzaBooster booster : Helper::GetListEnum<EPizzaBooster>())
    if (IsBoosterActive(booster)) ++active;
  return active;
}

// ---------------------------------------------------------------- orders

void PizzaController::GetNewOrder(bool reTake) {
  suppliesUsed = 0;
  // A re-take takes one completed pizza off the total and brings the previous order back with the
  // price it had. Without a remembered order the call goes on as a normal new order.
  if (reTake && lastOrder) {
    cachedData.totalPizzaMade -= 1;
    OnDoughUpdate.Invoke();
    currentOrder = lastOrder;
    DebugCustom::Log("Re-take order: " + currentOrder->ToJsonText());
    return;
  }
  const DataIngredient& ingredients = DataSystem::Get<DataIngredient>();
  // GetCompletedPizza runs before currentOrder is replaced, so the outgoing order is kept as
  // lastOrder.
  if (const FixedOrderConfig* fixed = DataSystem::Get<DataPizzaConvensation>().GetFixedOrder(GetCompletedPizza())) {
    auto order = std::make_shared<PizzaOrder>(*fixed);
    order->price = ingredients.GetOrderPrice(*order);
    currentOrder = std::move(order);
    return;
  }
  auto order = DrawRandomOrder();
  order->price = ingredients.GetOrderPrice(*order);
  currentOrder = std::move(order);
  if (cachedData.CheckPendingDough()) OnDoughUpdate.Invoke();
  DebugCustom::Log("Get new order: " + currentOrder->ToJsonText());
}

std::shared_ptr<PizzaOrder> PizzaController::DrawRandomOrder() {
  const DataIngredient& ingredients = DataSystem::Get<DataIngredient>();
  const DataPizzaConvensation& talk = DataSystem::Get<DataPizzaConvensation>();
  std::vector<EPizzaIngredient> candidates;
  for (const auto& [ingredient, config] : ingredients.dicIngredientConfigs) {
    (void)config;
    if (IsTopping(ingredient) && cachedData.IsIngredientUnlocked(ingredient)) candidates.push_back(ingredient);
  }
  const OrderTextConfig* orderConfig = talk.GetRandomOrderConfig(GetUnlockIngredientCount());
  const CutTextConfig* cutConfig = talk.GetRandomCut();
  const BakeTextConfig* bakeConfig = talk.GetRandomBake();
  // The fallback keeps sauce and cheese, since both flags default to false, and asks for 8 slices
  // and one oven pass.
  if (!orderConfig || !cutConfig || !bakeConfig) {
    engine::Log::Error("DataPizzaConvensation.json: no order, cut or bake wording to draw from; a plain pizza is ordered");
    return std::make_shared<PizzaOrder>(OrderTextConfig{}, CutTextConfig{8, "", ""}, BakeTextConfig{1, "", ""},
                                        std::vector<EPizzaIngredient>{});
  }
  std::vector<EPizzaIngredient> toppings;
  // Each drawn topping leaves the candidates, so none repeats. If the wording wants three and two
  // are unlocked, the order gets two.
  for (int i = 0; i < orderConfig->toppingCount && !candidates.empty(); ++i) {
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    toppings.push_back(candidates[at]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
  }
  auto order = std::make_shared<PizzaOrder>(*orderConfig, *cutConfig, *bakeConfig, std::move(toppings));
  if (order->dicIngredient.empty()) {
    // No topping was left to draw for a wording without sauce and cheese: keep the sauce.
    engine::Log::Error("DataPizzaConvensation.json: a wording without sauce and cheese found no unlocked topping; "
                       "the order keeps its sauce");
    order->noSauce = false;
    // The flag changed after the order was built, so the requirement has to be generated again to
    // include the sauce.
    order->GenerateIngredientRequirement();
  }
  return order;
}

float PizzaController::GetOrderAccuracy(const PizzaStatus& made) const {
  // Without a current order the accuracy is 0.
  return currentOrder ? currentOrder->GetOrderAccuracy(made.GetDeleveryOrder()) : 0.0f;
}

bool PizzaController::IsOrderBurned(const PizzaStatus& made) const {
  // Reaching burnedBakeCount is already burnt, not only passing it.
  return made.bakeTime >= DataSystem::Get<DataIngredient>().burnedBakeCount;
}

bool PizzaController::IsOrderOvertime() const {
  const GameplayManager* kitchen = GameplayManager::Instance();
  // A timer at exactly 0 counts as overtime; without a kitchen manager the order is never late.
  return kitchen && kitchen->CookingTimer <= 0.0f;
}

void PizzaController::OnDestroy() {
  // The tick listener captures this object, so it is released before the object goes away.
  gameTick_.Dispose();
  Singleton<PizzaController>::OnDestroy();
}

}  // namespace Quelt::PizzaMode
