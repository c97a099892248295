/*
 * Keeps the dough stock and the unlocked ingredients of the saved record. Dough lives in numbered
 * slots first and in pendingDough once those are full; the total counts both, while using dough
 * only empties slots. CheckInit has to run after loading, since it fills in what a new record
 * lacks.
 */
#include "pizza/PizzaCachedData.h"

#include <algorithm>

#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace Quelt::PizzaMode {

void PizzaCachedData::CheckInit() {
  // Tests for the slot's presence, not its value, so a slot saved as empty stays empty.
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (!dicPizzaDough.contains(slot)) dicPizzaDough[slot] = true;
  UnlockIngredient(EPizzaIngredient::TomatoSauce);
}

bool PizzaCachedData::IsIngredientUnlocked(EPizzaIngredient ingredient) const {
  // Ingredients are saved by name, so renaming an enumerator would make existing saves lose that
  // unlock.
  const std::string name = engine::EnumToString(ingredient);
  return std::find(lstUnlockedIngredient.begin(), lstUnlockedIngredient.end(), name) != lstUnlockedIngredient.end();
}

void PizzaCachedData::UnlockIngredient(EPizzaIngredient ingredient) {
  if (!IsIngredientUnlocked(ingredient)) lstUnlockedIngredient.push_back(engine::EnumToString(ingredient));
}

int PizzaCachedData::GetValidDough() const {
  int filled = 0;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (GetValidDough(slot)) ++filled;
  return filled + pendingDough;
}

bool PizzaCachedData::GetValidDough(int doughIndex) const {
  // A slot number missing from the map counts as empty, so UseDough with such a number returns
  // false and adds no entry.
  const bool* filled = dicPizzaDough.TryGet(doughIndex);
  return filled && *filled;
}

void PizzaCachedData::AddDoughCount(int count) {
  // Without this return a negative count would skip the loop and reduce pendingDough.
  if (count <= 0) return;
  for (int slot = 0; slot < kSlotCount && count > 0; ++slot) {
    if (GetValidDough(slot)) continue;
    dicPizzaDough[slot] = true;
    --count;
  }
  // With four slots filled and a count of 3, two go into slots and one becomes pending, for a
  // total of 7.
  pendingDough += count;
}

bool PizzaCachedData::UseDough() {
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (UseDough(slot)) return true;
  return false;
}

bool PizzaCachedData::UseDough(int doughIndex) {
  if (!GetValidDough(doughIndex)) return false;
  dicPizzaDough[doughIndex] = false;
  return true;
}

// The total stays the same: five filled slots and 2 pending become six filled and 1 pending, 7
// both times.
bool PizzaCachedData::CheckPendingDough() {
  bool moved = false;
  for (int slot = 0; slot < kSlotCount && pendingDough > 0; ++slot) {
    if (GetValidDough(slot)) continue;
    dicPizzaDough[slot] = true;
    --pendingDough;
    moved = true;
  }
  return moved;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(PizzaCachedData, lstUnlockedIngredient, dicPizzaDough, pendingDough, nextPizzaRefill,
                   totalPizzaMade, halfHalfUnlocked, boosterPromoted)

}  // namespace Quelt::PizzaMode
