#pragma once
// The pizza kitchen's manager: the shared kitchen loop's start-up, tick,
// pause and clock, but not its order flow. Each order runs through the pizza
// state (EPizzaState), which every station reads and several change, only
// through ChangeState. It also keeps the selected ingredient bin (at most
// one) and the stations' way back to their start before each new pizza.
//
// What is here is what the stations need; the order flow (the counter, the
// heads-up display and their transitions) builds on it:
//  - ChangeState: store, unselect the bin, tell OnPizzaStateChange, and on
//    Empty reset the stations and slide the kitchen in, on Order slide it out.
//  - ResetStations: every station back to its start (dough, pizza, board,
//    box, rack, wheel); run on every change to Empty, the start of a pizza.
#include <memory>

#include "core/CallbackList.h"
#include "engine/Object.h"
#include "gameplay/GameplayManager.h"
#include "pizza/PizzaEnums.h"
#include "pizza/PizzaState.h"

namespace Quelt::PizzaMode {

class PizzaScene;
class PizzaDough;
class PizzaBase;
class PizzaDoughTable;
class IngredientBox;

class GameplayPizza : public GameplayManager {
 public:
  // Scene references, set by the scene builder.
  engine::Ref<PizzaScene> scenePizza;
  engine::Ref<PizzaDough> pizzaDough;
  engine::Ref<PizzaBase> pizzaBase;
  engine::Ref<PizzaDoughTable> pizzaDoughTable;

  engine::Ref<IngredientBox> interactinIngredient;  // the selected bin, at most one
  CallbackList OnPizzaStateChange;                 // after every state change
  EPizzaState PizzaState = EPizzaState::Empty;

  // The kitchen's own instance, set when the object wakes.
  static GameplayPizza* Instance() { return instance_.Get(); }

  // The only way the pizza state changes (no check of the previous state).
  void ChangeState(EPizzaState state);
  // The dough is fully rolled: Rolled, and the dough fades out.
  void OnCompleteDough();
  // A tap on an unlocked bin, only in Rolled: the selected bin is dropped,
  // another one takes the selection.
  void OnTouchIngredient(IngredientBox* box);
  void UnSelectIngredient();
  void ResetPizza() { ChangeState(EPizzaState::Empty); }
  // Every station back to its start before a new pizza.
  void ResetStations();
  // The booster offers of this kitchen show nothing and never call onClose.
  void ShowPopupAdsBooster(EPizzaBooster, std::function<void()>) {}
  void ShowPopupPromoteBooster(std::function<void()>) {}

  // ---- the shared loop
  engine::Routine IEInitGame() override;
  void OnInitDone() override;
  float GetTipsBonus() override { return 0.0f; }
  float GetBonusSatifying() override { return 0.0f; }
  CookingDay* GetCookingDay() override { return nullptr; }
  CookingOrder* GetCurrentOrder() override { return nullptr; }
  void NewOrder() override {}
  // Never reached in this kitchen (no support countdown, no shared completion
  // record): logged as errors and nothing happens.
  bool ForceShowSupportAction() override;
  void CheckSupportAction() override;
  std::shared_ptr<OrderCompletionData> GetOrderCompletionData(int dayId, int suppliesUsed, int paidPrice, int refund,
                                                              int tips, int profit, int fame, EEmotion emotion,
                                                              float patient, EEmotion patientEmotion) override;

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<GameplayPizza> instance_;
};

}  // namespace Quelt::PizzaMode
