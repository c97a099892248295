#include "burger/kitchen/BurgerKitchenParts.h"

#include <algorithm>

#include "app/player/PlayerInfoController.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "core/pooling/PoolingObject.h"
#include "engine/Tween.h"

namespace Quelt::BurgerMode {

// ---- tables

void BurgerTable::SetActive(bool active) {
  CookingTable::SetActive(active);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  const engine::Vector2 pos = kitchen && kitchen->IsAllTableExpand() ? fullExpandPos : collapsedPos;
  transform().SetLocalPosition({pos.x, pos.y, transform().localPosition().z});
}

BurgerEmptyBox* BurgerTable::GetEmptyBox() const { return currentEmptyBox.Get(); }

void BurgerCookingScene::BuildTables() {
  dicBurgerTable.clear();
  for (const auto& ref : lstCookingTable) {
    auto* table = dynamic_cast<BurgerTable*>(ref.Get());
    if (!table) continue;
    if (dicBurgerTable.contains(table->table)) {
      engine::Log::Error("Duplicate table: " + engine::EnumToString(table->table) + " in " + gameObject()->name());
      continue;
    }
    dicBurgerTable[table->table] = engine::Ref<BurgerTable>(table);
  }
}

engine::Routine BurgerCookingScene::IEInit() {
  co_await CookingScene::IEInit();
  BuildTables();
  GameplayManager* gm = GameplayManager::Instance();
  if (gm && gm->DayId < 2) {
    BurgerTable* sorting = GetBurgerTable(EBurgerTable::Sorting);
    lstActiveTable.erase(std::remove_if(lstActiveTable.begin(), lstActiveTable.end(),
                                        [sorting](const engine::Ref<CookingTable>& t) { return t.Get() == sorting; }),
                         lstActiveTable.end());
    OnResolutionChange();
  }
}

void BurgerCookingScene::StartSceneDone() {
  CookingScene::StartSceneDone();
  SnapToTable(EBurgerTable::Cooking, 0.3f);
}

BurgerTable* BurgerCookingScene::GetBurgerTable(EBurgerTable tableType) const {
  const engine::Ref<BurgerTable>* t = dicBurgerTable.TryGet(tableType);
  return t ? t->Get() : nullptr;
}

int BurgerCookingScene::ActiveIndex(EBurgerTable table) const {
  BurgerTable* t = GetBurgerTable(table);
  if (!t) return -1;
  for (size_t i = 0; i < lstActiveTable.size(); ++i)
    if (lstActiveTable[i].Get() == t) return static_cast<int>(i);
  return -1;
}

void BurgerCookingScene::SnapToTable(EBurgerTable table, float timeMove) {
  if (!GetBurgerTable(table)) {
    engine::Log::Error("No table: " + engine::EnumToString(table) + " in " + gameObject()->name());
    return;
  }
  CookingScene::SnapToTable(ActiveIndex(table), timeMove);
}

void BurgerCookingScene::SetNotiTable(EBurgerTable table) {
  const int index = ActiveIndex(table);
  if (index >= 0) CookingScene::SetNotiTable(index);
}

std::string BurgerCookingScene::GetButtonSprite(int id) {
  if (id < 0 || id >= static_cast<int>(lstActiveTable.size())) return "";
  auto* table = dynamic_cast<BurgerTable*>(lstActiveTable[static_cast<size_t>(id)].Get());
  if (!table) return "";
  switch (table->table) {
    case EBurgerTable::Cooking: return cookingSprite;
    case EBurgerTable::Sorting: return sortingSprite;
    case EBurgerTable::Serving: return servingSprite;
    default: return "";
  }
}

// ---- tray

const std::vector<engine::Vector2>& BurgerFinishTray::Layout(int count) const {
  static const std::vector<engine::Vector2> none;
  switch (count) {
    case 1: return lstPos1;
    case 2: return lstPos2;
    case 3: return lstPos3;
    case 4: return lstPos4;
    case 5: return lstPos5;
    default: return none;
  }
}

int BurgerFinishTray::Count() const {
  return static_cast<int>(std::count_if(lstObject.begin(), lstObject.end(), [](const auto& r) { return r.Get(); }));
}

bool BurgerFinishTray::Contains(const engine::Component* obj) const {
  return std::any_of(lstObject.begin(), lstObject.end(), [obj](const auto& r) { return r.Get() == obj; });
}

engine::Vector2 BurgerFinishTray::GetWorldPos(int slotId) const {
  if (!CanAddObject()) return {};
  const std::vector<engine::Vector2>& layout = Layout(Count() + 1);
  const engine::Vector3 p = transform().position();
  const engine::Vector2 local =
      slotId >= 0 && slotId < static_cast<int>(layout.size()) ? layout[static_cast<size_t>(slotId)] : engine::Vector2{};
  return engine::Vector2{p.x, p.y} + local;
}

engine::Vector2 BurgerFinishTray::GetLocalPos(int slotId) const {
  const std::vector<engine::Vector2>& layout = Layout(Count());
  if (slotId < 0 || slotId >= static_cast<int>(layout.size())) return {};
  return layout[static_cast<size_t>(slotId)];
}

void BurgerFinishTray::AddObject(engine::Component* obj) {
  if (!obj || Contains(obj)) return;
  lstObject.erase(std::remove_if(lstObject.begin(), lstObject.end(), [](const auto& r) { return !r.Get(); }),
                  lstObject.end());
  lstObject.emplace_back(obj);
  OnObjectChange();
}

void BurgerFinishTray::RemoveObject(engine::Component* obj) {
  if (!Contains(obj)) return;
  lstObject.erase(std::remove_if(lstObject.begin(), lstObject.end(),
                                 [obj](const auto& r) { return !r.Get() || r.Get() == obj; }),
                  lstObject.end());
  OnObjectChange();
}

void BurgerFinishTray::ResetTray(bool clearAll) {
  SetStartLayer(ESortingLayer::CookingSceneObject);
  if (clearAll) {
    std::vector<engine::Ref<engine::Component>> objects;
    objects.swap(lstObject);
    for (const auto& ref : objects)
      if (auto* pooled = dynamic_cast<IPoolingObject*>(ref.Get())) pooled->Despawn();
  }
  ResetToStart();
}

void BurgerFinishTray::OnObjectChange() {
  const std::vector<engine::Vector2>& layout = Layout(Count());
  int i = 0;
  for (const auto& ref : lstObject) {
    engine::Component* obj = ref.Get();
    if (!obj) continue;
    const engine::Vector2 p = i < static_cast<int>(layout.size()) ? layout[static_cast<size_t>(i)] : engine::Vector2{};
    engine::Tweens::LocalMove(obj->transform(), {p.x, p.y, 0.0f}, 0.35f).SetEase(engine::Ease::OutBack);
    if (auto* glass = dynamic_cast<BurgerFilledGlass*>(obj)) {
      glass->OnUpdateSlot(i);
      IController<PlayerInfoController>::Instance().SetFirstAction(EFirstAction::firstDrinkInTray);
    }
    ++i;
  }
}

}  // namespace Quelt::BurgerMode
