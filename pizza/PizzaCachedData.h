#pragma once
// The pizza kitchen's saved progress (key "pizza_mode_data"): unlocked
// ingredients, the six dough slots and the dough received beyond them, the
// refill clock, completed pizzas and two one-time flags.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"
#include "pizza/PizzaEnums.h"

namespace Quelt::PizzaMode {

struct PizzaCachedData {
  static constexpr int kSlotCount = 6;

  std::vector<std::string> lstUnlockedIngredient;  // EPizzaIngredient names, in unlock order
  engine::OrderedMap<int, bool> dicPizzaDough;     // slot 0..5 -> holds a dough
  int pendingDough = 0;                            // dough beyond the six slots
  int64_t nextPizzaRefill = 0;                     // Unix seconds (UTC) of the next dough
  int totalPizzaMade = 0;
  bool halfHalfUnlocked = false;
  bool boosterPromoted = false;

  // Missing slots are added holding a dough; the tomato sauce is unlocked.
  void CheckInit();
  bool IsIngredientUnlocked(EPizzaIngredient ingredient) const;
  // Adds the name once.
  void UnlockIngredient(EPizzaIngredient ingredient);
  int GetUnlockIngredientCount() const { return static_cast<int>(lstUnlockedIngredient.size()); }

  // Filled slots (0..5) plus pending dough.
  int GetValidDough() const;
  bool GetValidDough(int doughIndex) const;
  // Fills empty slots in slot order, one dough each; the rest goes pending.
  void AddDoughCount(int count);
  // Empties the first filled slot; false when none is filled.
  bool UseDough();
  // Empties that slot; false when it holds no dough.
  bool UseDough(int doughIndex);
  // Moves pending dough into empty slots in slot order; true when any moved.
  bool CheckPendingDough();
  void CompletePizza() { ++totalPizzaMade; }

  bool GetHalfHalfUnlock() const { return halfHalfUnlocked; }
  void UnlockHalfHalf() { halfHalfUnlocked = true; }

  JSON_RECORD_DECL(PizzaCachedData)
};

// The timing constants, made new at every load.
struct PizzaConstant {
  float pizzaRefillTime = 2.0f;    // minutes per refilled dough
  float customerWaitTime = 180.0f;  // seconds
  float bakerBaseTime = 15.0f;      // seconds of an oven pass
};

}  // namespace Quelt::PizzaMode
