#include "burger/kitchen/BurgerStack.h"

#include "app/player/PlayerInfoController.h"
#include "app/startup/DataSystem.h"
#include "burger/BurgerTutorialController.h"
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/DebugCustom.h"
#include "core/pooling/ObjectPooler.h"
#include "gameplay/tutorial/TutCircle.h"

namespace Quelt::BurgerMode {

namespace {

bool IsBottomBun(EBurgerIngredient i) {
  return i == EBurgerIngredient::BurgerBunBottom || i == EBurgerIngredient::BlackBurgerBunBottom;
}
bool IsTopBun(EBurgerIngredient i) {
  return i == EBurgerIngredient::BurgerBunTop || i == EBurgerIngredient::BlackBurgerBunTop;
}

void FirstAction(EFirstAction action) { IController<PlayerInfoController>::Instance().SetFirstAction(action); }

}  // namespace

// ---- burger

void BurgerBase::OnSpawn() {
  spawned_ = true;
  gameObject()->SetActive(true);
  lstIngredient.clear();
  SetActive(true);
  if (BurgerIngredientLayer* v = visualLayer.Get()) v->ClearMesh();
}

void BurgerBase::SetGrid(engine::Vector2Int cell) {
  gridId = cell;
  onGrid_ = true;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerSortingGrid* grid = kitchen ? kitchen->burgerSortingGrid.Get() : nullptr;
  if (grid) {
    grid->TakeGrid(cell);
    const engine::Vector2 world = grid->GetWorldPos(cell);
    engine::GameObject* parent = gameObject()->parent();
    const engine::Vector3 local =
        parent ? parent->transform().InverseTransformPoint({world.x, world.y, 0}) : engine::Vector3{world.x, world.y, 0};
    startPos = {local.x, local.y};
    transform().SetLocalPosition({local.x, local.y, 0});
    positionStatus.position = startPos;
  }
  rectangleTopRight = {1.0f, 1.0f};
  FirstAction(EFirstAction::firstBunOnSorting);
}

void BurgerBase::SetEmptyBox(BurgerEmptyBox* box) {
  emptyBox = engine::Ref<BurgerEmptyBox>(box);
  onGrid_ = false;
  if (box) gameObject()->SetParent(box->gameObject(), true);
  transform().SetLocalScale({1, 1, 1});
  startPos = {0, 0};
  transform().SetLocalPosition({0, 0, 0});
  positionStatus.position = {0, 0};
  rectangleTopRight = {1.0f, 1.0f};
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetOffset(1);
    sorting->SetTarget(box ? box->sortingOrderController.Get() : nullptr);
  }
  FirstAction(EFirstAction::firstBunOnSorting);
}

bool BurgerBase::CanPlaceIngredient(EBurgerIngredient ingredient) const {
  if (!spawned_ || !isActive) return false;
  if (IsBottomBun(ingredient)) return false;
  return lstIngredient.empty() || !IsTopBun(lstIngredient.back().ingredient);
}

bool BurgerBase::CanPlaceIngredient(const BurgerBase* target) const {
  if (!target || target->lstIngredient.empty()) return false;
  return CanPlaceIngredient(target->lstIngredient.front().ingredient);
}

bool BurgerBase::IsCompleteBurger() const { return !lstIngredient.empty() && IsTopBun(lstIngredient.back().ingredient); }

engine::Vector2 BurgerBase::GetNextIngredientPosition() const {
  const engine::Vector3 p = visualLayer ? visualLayer->transform().position() : transform().position();
  return {p.x, p.y + layerOffset + 0.1f};
}

void BurgerBase::ApplyIngredient(EBurgerIngredient ingredient, EBurgerIngredientState state,
                                 BurgerCookingLayer* cookingLayer) {
  lstIngredient.push_back({ingredient, state});
  const DataBurgerIngredient& data = DataSystem::Get<DataBurgerIngredient>();
  const float* thickness = data.dicIngredientLayerOffset.TryGet(ingredient);
  const float half = (thickness ? *thickness : 0.0f) * 0.5f;
  if (lstIngredient.size() > 1) layerOffset += half;
  const engine::Vector2 anchor{0.0f, layerOffset};
  if (lstIngredient.size() == 1)
    if (BurgerIngredientLayer* v = visualLayer.Get()) v->SetIngredient(ingredient, state, false);
  DebugCustom::Log(std::string("Apply CookingLayer: ") + (cookingLayer ? "True" : "False"));
  engine::Ref<BurgerBase> self(this);
  auto landing = [self, ingredient, state, anchor] {
    if (BurgerBase* me = self.Get()) me->PlayLanding(ingredient, state, anchor);
  };
  if (cookingLayer) cookingLayer->SetBurgerBase(this, landing);
  else landing();
  layerOffset += half;
  rectangleTopRight = {1.0f, layerOffset + 1.0f};
  if (data.IsOfType(ingredient, EBurgerIngredientType::Salad)) FirstAction(EFirstAction::firstGreenOnBurger);
  if (data.IsOfType(ingredient, EBurgerIngredientType::Sauce)) FirstAction(EFirstAction::firstSauceOnBurger);
}

void BurgerBase::PlayLanding(EBurgerIngredient ingredient, EBurgerIngredientState state, engine::Vector2 anchor) {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) return;
  BurgerIngredientLayer* v = visualLayer.Get();
  const int offset = static_cast<int>(lstIngredient.size()) + 1;
  engine::Ref<BurgerBase> self(this);
  kitchen->PlayDropAnim(ingredient, state, false, v ? v->sortingOrderController.Get() : nullptr, offset, gameObject(),
                        anchor, [self, ingredient, state, anchor] {
                          BurgerBase* me = self.Get();
                          if (!me || !me->spawned_) return;
                          BurgerIngredientLayer* layer = me->visualLayer.Get();
                          if (!layer) return;
                          layer->SetAlpha(1.0f);
                          if (me->lstIngredient.size() > 1) layer->AddIngredient(ingredient, state, false, anchor);
                        });
}

void BurgerBase::ApplyBurger(BurgerBase* target) {
  if (!target) return;
  const std::vector<BurgerIngredientObject> layers = target->lstIngredient;
  for (const BurgerIngredientObject& layer : layers) ApplyIngredient(layer.ingredient, layer.ingredientState, nullptr);
}

bool BurgerBase::ValidInteraction() {
  return BurgerDragingObject::ValidInteraction() && !emptyBox.Get() && !fading;
}

void BurgerBase::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting() || fading) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) {
    EndDrag();
    return;
  }
  if (BurgerBase* other = kitchen->GetBurgerBase(pos, this); other && other->CanPlaceIngredient(this)) {
    other->ApplyBurger(this);
    EndDrag();
    Despawn();
    return;
  }
  if (BurgerTrashBin* bin = kitchen->GetTrashBin(pos)) {
    const engine::Vector3 binWorld = bin->transform().position();
    engine::GameObject* parent = gameObject()->parent();
    const engine::Vector3 local = parent ? parent->transform().InverseTransformPoint(binWorld) : binWorld;
    startPos = {local.x, local.y};
    EndDrag();
    engine::Ref<BurgerBase> self(this);
    FadeOut([self] {
      if (BurgerBase* me = self.Get()) me->Despawn();
    });
    if (BurgerTutorialController* tutorial = BurgerTutorialController::_Instance())
      if (!tutorial->GetTutComplete(EBurgerTutorial::BurntItem)) tutorial->HideTutHand(EBurgerTutorial::BurntItem);
    return;
  }
  if (BurgerEmptyBox* box = kitchen->GetEmptyBoxForBurger(pos, this)) {
    box->AddBurgerBase(this);
    EndDrag();
    Despawn();
    return;
  }
  if (BurgerCookingScene* scene = kitchen->burgerCookingScene.Get())
    if (scene->TutCircle) scene->TutCircle->DeactiveTut();
  EndDrag();
}

void BurgerBase::FadeOut(std::function<void()> actionComplete) {
  fading = true;
  if (BurgerIngredientLayer* v = visualLayer.Get()) v->FadeOut(0.5f, std::move(actionComplete));
  else if (actionComplete) engine::Tweens::DelayedCall(0.5f, std::move(actionComplete));
}

void BurgerBase::Despawn() {
  if (!spawned_) return;
  spawned_ = false;
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  emptyBox = {};
  lstIngredient.clear();
  layerOffset = 0.0f;
  rectangleTopRight = {1.0f, 1.0f};
  fading = false;
  dragging = false;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (onGrid_ && kitchen)
    if (BurgerSortingGrid* grid = kitchen->burgerSortingGrid.Get()) grid->ReleaseGrid(gridId);
  onGrid_ = false;
  gridId = kNoCell;
  if (kitchen) kitchen->RemoveBurgerBase(this);
  // A landing still under way goes back to the pool without its callback.
  for (BurgerDropAnim* landing : gameObject()->GetComponentsInChildren<BurgerDropAnim>()) landing->Despawn();
  gameObject()->SetActive(false);
  SetActive(false);
  ObjectPooler::Despawn(this);
}

// ---- box

void BurgerEmptyBox::OnSpawn() {
  spawned_ = true;
  gameObject()->SetActive(true);
  burgerBase = {};
  fading = false;
  SetActive(true);
  if (GameplayBurger* kitchen = GameplayBurger::_Instance()) kitchen->AddEmptyBox(this);
}

void BurgerEmptyBox::SetTable(BurgerTable* t) {
  table = engine::Ref<BurgerTable>(t);
  intray = false;
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  const engine::Vector3 local = transform().localPosition();
  startPos = {local.x, local.y};
}

bool BurgerEmptyBox::CanPlaceBurger(const BurgerBase* burger) const {
  if (BurgerBase* own = burgerBase.Get()) return own->CanPlaceIngredient(burger);
  return true;
}

bool BurgerEmptyBox::CanPlaceIngerdient(EBurgerIngredient ingredient) const {
  if (BurgerBase* own = burgerBase.Get()) return own->CanPlaceIngredient(ingredient);
  return !DataSystem::Get<DataBurgerIngredient>().IsOfType(ingredient, EBurgerIngredientType::Sauce);
}

void BurgerEmptyBox::EnsureBurger() {
  if (burgerBase.Get()) return;
  if (GameplayBurger* kitchen = GameplayBurger::_Instance())
    burgerBase = engine::Ref<BurgerBase>(kitchen->SpawnBurgerBase(this));
}

void BurgerEmptyBox::AddIngredient(EBurgerIngredient ingredient, EBurgerIngredientState state) {
  EnsureBurger();
  if (BurgerBase* own = burgerBase.Get()) own->ApplyIngredient(ingredient, state, nullptr);
}

void BurgerEmptyBox::AddBurgerBase(BurgerBase* target) {
  EnsureBurger();
  if (BurgerBase* own = burgerBase.Get()) own->ApplyBurger(target);
  FirstAction(EFirstAction::firstBurgerInBox);
}

void BurgerEmptyBox::Despawn() {
  if (!spawned_) return;
  spawned_ = false;
  if (BurgerBase* own = burgerBase.Get()) own->Despawn();
  burgerBase = {};
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  fading = false;
  gameObject()->SetActive(false);
  SetActive(false);
  if (GameplayBurger* kitchen = GameplayBurger::_Instance()) kitchen->RemoveEmptyBox(this);
  ObjectPooler::Despawn(this);
}

}  // namespace Quelt::BurgerMode
