/*
 * Keeps a map from cell to a free flag and finds where an item can go, for rectangular grids,
 * frier baskets and loose slot points. A grid fills its map in a routine that first waits for
 * GameplayBurger, because the frier's version reaches into the kitchen to reset its baskets.
 * Searching and taking are separate steps: the lookups reserve nothing, so a caller picks a cell,
 * takes it and later releases it. Freeing a frier cell also idles the basket paired with it. A
 * search that finds nothing returns kNoCell, or -1 for slots.
 */
#include "burger/kitchen/BurgerGrid.h"

#include <cmath>
#include <string>

#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/GameplayBurger.h"
#include "engine/Log.h"

namespace Quelt::BurgerMode {

namespace {

std::string CellText(engine::Vector2Int c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

int SqrDistance(engine::Vector2Int a, engine::Vector2Int b) {
  const int dx = a.x - b.x;
  const int dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

// ---- BurgerGridObject

void BurgerGridObject::Start() { StartRoutine(IEInit()); }

// The wait is skipped when the kitchen already exists, and the generated_ test keeps a map that
// was built earlier, with its taken cells, from being reset to all free.
engine::Routine BurgerGridObject::IEInit() {
  auto kitchen = [] { return GameplayBurger::_Instance() != nullptr; };
  if (!kitchen()) co_await engine::WaitUntil(kitchen);
  if (!generated_) GenDic();
}

void BurgerGridObject::GenDic() {
  dicValidPos.clear();
  for (int x = 0; x < GridCount.x; ++x)
    for (int y = 0; y < GridCount.y; ++y) dicValidPos[{x, y}] = true;
  generated_ = true;
}

// Taking a cell that is already taken is accepted without a log, which lets a caller reserve a
// cell first and place the item in it later.
void BurgerGridObject::TakeGrid(engine::Vector2Int gridPos) {
  bool* cell = dicValidPos.TryGet(gridPos);
  if (!cell) {
    engine::Log::Error("Grid position " + CellText(gridPos) + " does not exist in the dictionary.");
    return;
  }
  *cell = false;
}

void BurgerGridObject::ReleaseGrid(engine::Vector2Int gridPos) {
  bool* cell = dicValidPos.TryGet(gridPos);
  if (!cell) {
    engine::Log::Error("Grid position " + CellText(gridPos) + " does not exist in the dictionary.");
    return;
  }
  *cell = true;
}

int BurgerGridObject::FreeCount() const {
  int n = 0;
  for (const auto& [cell, free] : dicValidPos)
    if (free) ++n;
  return n;
}

bool BurgerGridObject::EmptySlot(int slotCount) const { return FreeCount() >= slotCount; }

// A full grid makes GetValidPos return kNoCell, which is not a key of the map, so the contains
// test doubles as the full check.
bool BurgerGridObject::ValidDrop(bool doublePos) const {
  const engine::Vector2Int first = GetValidPos();
  if (!dicValidPos.contains(first)) return false;
  if (!doublePos) return true;
  return GetNearestValidPos(first) != kNoCell;
}

engine::Vector2Int BurgerGridObject::GetValidPos() const {
  for (const auto& [cell, free] : dicValidPos)
    if (free) return cell;
  return kNoCell;
}

// The point is turned into grid coordinates relative to the grid's position, then the free cells
// are compared with that rounded target. With the origin at 0 and a spacing of 1.5, x = 2.25 gives
// 1.5, which rounds to 2, while x = 0.75 gives 0.5, which rounds to 0. The target may fall outside
// the grid; the closest free cell still wins.
engine::Vector2Int BurgerGridObject::GetValidPos(engine::Vector2 pos) const {
  const engine::Vector3 origin = transform().position();
  const engine::Vector2Int target{static_cast<int>(std::nearbyint((pos.x - origin.x) / gridSpacing.x)),
                                  static_cast<int>(std::nearbyint((pos.y - origin.y) / gridSpacing.y))};
  engine::Vector2Int best = kNoCell;
  int bestDistance = 0;
  for (const auto& [cell, free] : dicValidPos) {
    if (!free) continue;
    const int d = SqrDistance(cell, target);
    if (best == kNoCell || d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  }
  return best;
}

// On an empty 3 by 3 grid, a start of (0, 0) yields (0, 1): both (0, 1) and (1, 0) are at squared
// distance 1, and the strict comparison keeps the first one met.
engine::Vector2Int BurgerGridObject::GetNearestValidPos(engine::Vector2Int gridPos) const {
  engine::Vector2Int best = kNoCell;
  int bestDistance = 0;
  for (const auto& [cell, free] : dicValidPos) {
    if (!free || cell == gridPos) continue;
    const int d = SqrDistance(cell, gridPos);
    if (best == kNoCell || d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  }
  return best;
}

// Works for taken cells as well as free ones, since it tests the key and not the flag. With a
// spacing of 1.5, cell (2, 1) lies at (3, 1.5).
engine::Vector2 BurgerGridObject::GetLocalPos(engine::Vector2Int gridPos) const {
  if (!dicValidPos.contains(gridPos)) {
    engine::Log::Error("Invalid grid position: " + CellText(gridPos));
    return {};
  }
  return {gridSpacing.x * static_cast<float>(gridPos.x), gridSpacing.y * static_cast<float>(gridPos.y)};
}

engine::Vector2 BurgerGridObject::GetWorldPos(engine::Vector2Int gridPos) const {
  if (!dicValidPos.contains(gridPos)) {
    engine::Log::Error("Invalid grid position: " + CellText(gridPos));
    return {};
  }
  const engine::Vector3 origin = transform().position();
  return engine::Vector2{origin.x, origin.y} + GetLocalPos(gridPos);
}

// ---- frier

void BurgerFrier::GenDic() {
  // The base call comes first because the pairing below walks the map it builds.
  BurgerGridObject::GenDic();
  dicGridFrierAnim.clear();
  const engine::Vector3 origin = transform().position();
  size_t i = 0;
  for (const auto& [cell, free] : dicValidPos) {
    if (i >= lstFrierAnim.size()) break;
    // An empty list entry still uses up its cell, so later baskets keep their own cells.
    if (BurgerFrierAnim* basket = lstFrierAnim[i].Get()) {
      dicGridFrierAnim[cell] = lstFrierAnim[i];
      const engine::Vector2 local = GetLocalPos(cell);
      basket->transform().SetPosition({origin.x + local.x, origin.y + local.y, basket->transform().position().z});
    }
    ++i;
  }
  for (const auto& basket : lstFrierAnim)
    if (BurgerFrierAnim* b = basket.Get()) b->RemoveLayer();
}

void BurgerFrier::ReleaseGrid(engine::Vector2Int gridPos) {
  BurgerGridObject::ReleaseGrid(gridPos);
  if (BurgerFrierAnim* basket = GetFrierAnim(gridPos)) basket->RemoveLayer();
}

BurgerFrierAnim* BurgerFrier::GetFrierAnim(engine::Vector2Int gridId) const {
  const engine::Ref<BurgerFrierAnim>* basket = dicGridFrierAnim.TryGet(gridId);
  return basket ? basket->Get() : nullptr;
}

void BurgerFrierAnim::SetIngredient(BurgerCookingLayer* layer) {
  cookingLayer = engine::Ref<BurgerCookingLayer>(layer);
  if (layer && layer->IngredientState() == EBurgerIngredientState::Burned) PlayIdleAnim();
  else PlayFryAnim();
}

// Idle baskets sort against the frier again. Without a kitchen or frier the sorting target is left
// as it was.
void BurgerFrierAnim::RemoveLayer() {
  cookingLayer = {};
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFrier* frier = kitchen ? kitchen->burgerFrier.Get() : nullptr;
  if (frier && sortingOrderController) sortingOrderController->SetTarget(frier->sortingOrderController.Get());
  PlayIdleAnim();
}

void BurgerFrierAnim::PlayFryAnim() {
  if (skeletonAnimation) skeletonAnimation->gameObject()->SetActive(true);
}

void BurgerFrierAnim::PlayIdleAnim() {
  if (skeletonAnimation) skeletonAnimation->gameObject()->SetActive(false);
}

bool BurgerFrierAnim::Frying() const { return skeletonAnimation && skeletonAnimation->gameObject()->activeSelf(); }

// ---- slot object

void BurgerSlotObject::Start() {
  GenDic();
  BurgerTouchObject::Start();
}

void BurgerSlotObject::GenDic() {
  dicValidPos.clear();
  for (int i = 0; i < static_cast<int>(lstSlot.size()); ++i) dicValidPos[i] = true;
}

// Testing the nearest free slot is enough: if it lies farther than slotSize, so do the others. A
// distance equal to slotSize is accepted.
bool BurgerSlotObject::ValidDrop(engine::Vector2 pos) {
  if (!ValidPosition(pos)) return false;
  const int slot = GetValidSlot(pos);
  if (slot < 0) return false;
  return (lstSlot[static_cast<size_t>(slot)] - pos).Magnitude() <= slotSize;
}

int BurgerSlotObject::GetValidSlot(engine::Vector2 pos) const {
  int best = -1;
  float bestDistance = 0.0f;
  for (const auto& [slot, free] : dicValidPos) {
    if (!free || slot < 0 || slot >= static_cast<int>(lstSlot.size())) continue;
    const float d = (lstSlot[static_cast<size_t>(slot)] - pos).Magnitude();
    if (best < 0 || d < bestDistance) {
      best = slot;
      bestDistance = d;
    }
  }
  return best;
}

engine::Vector2 BurgerSlotObject::GetWorldPos(int slotId) const {
  if (slotId < 0 || slotId >= static_cast<int>(lstSlot.size())) {
    engine::Log::Error("Slot ID " + std::to_string(slotId) + " is out of range.");
    return {};
  }
  const engine::Vector3 p = transform().position();
  return lstSlot[static_cast<size_t>(slotId)] + engine::Vector2{p.x, p.y};
}

void BurgerSlotObject::TakeSlot(int slotId) {
  bool* slot = dicValidPos.TryGet(slotId);
  if (!slot) {
    engine::Log::Error("Slot ID " + std::to_string(slotId) + " does not exist in the dictionary.");
    return;
  }
  *slot = false;
}

void BurgerSlotObject::ReleaseSlot(int slotId) {
  bool* slot = dicValidPos.TryGet(slotId);
  if (!slot) {
    engine::Log::Error("Slot ID " + std::to_string(slotId) + " does not exist in the dictionary.");
    return;
  }
  *slot = true;
}

}  // namespace Quelt::BurgerMode
