/*
 * Keeps burgers and their boxes in step from the first layer until they go back to the pool.
 * ApplyIngredient is the path by which layers reach a burger here: it records the layer at once,
 * works out its height and starts a drop animation whose callback updates the picture. Releasing a
 * dragged burger or box decides where it goes, and merging copies layers into the receiving burger
 * before the source is despawned. Both types are pooled, so Despawn has to undo the state that one
 * use leaves behind, and delayed callbacks hold a Ref and check it before touching the object. The
 * tutorial checks hang on these same steps, each completed step pointing the player to the next.
 */
#include "burger/kitchen/BurgerStack.h"

#include "app/player/PlayerInfoController.h"
#include "burger/BurgerTutorialController.h"
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerKitchenUtil.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/DebugCustom.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sorting/ShadowObject.h"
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

::TutCircle* KitchenCircle() {
  // A missing kitchen, scene or circle gives null, so callers test the result before they use it.
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerCookingScene* scene = kitchen ? kitchen->burgerCookingScene.Get() : nullptr;
  return scene ? scene->TutCircle.Get() : nullptr;
}

// A tutorial drag hand between two points, and the circle on `at` with the ingredient's icon.
void Guide(EBurgerTutorial step, engine::Vector2 from, engine::Vector2 to, engine::Vector2 at, EBurgerIngredient icon,
           SortingOrderOverride* sorting, engine::GameObject* parent) {
  // The hand and the circle are tested separately, so either can appear without the other.
  if (BurgerTutorialController* tutorial = KitchenTutorial())
    tutorial->ActiveTutHand(step, ETutHandAction::Drag, from, to, ESortingLayer::CookingSceneFly);
  if (::TutCircle* circle = KitchenCircle())
    circle->ActiveTut(static_cast<int>(step), at, FinishedIcon(icon), sorting, parent);
}

engine::Vector2 ToParent(engine::GameObject* self, engine::Vector3 world) { return InParentSpace(self, world); }

}  // namespace

// ---- burger

void BurgerBase::OnSpawn() {
  spawned_ = true;
  gameObject()->SetActive(true);
  lstIngredient = std::make_shared<BurgerLayers>();
  if (MeshShadow* shadow = meshShadow.Get()) shadow->followAlpha = false;
  SetActive(true);
  if (BurgerIngredientLayer* v = visualLayer.Get()) v->ClearMesh();
}

// Claims the cell and places the burger at its centre point, turned from world space into the
// parent's space. Setting onGrid_ is what makes Despawn release the cell again.
void BurgerBase::SetGrid(engine::Vector2Int cell) {
  gridId = cell;
  onGrid_ = true;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerSortingGrid* grid = kitchen ? kitchen->burgerSortingGrid.Get() : nullptr;
  if (grid) {
    grid->TakeGrid(cell);
    const engine::Vector2 world = grid->GetWorldPos(cell);
    const engine::Vector2 local = ToParent(gameObject(), {world.x, world.y, 0});
    startPos = local;
    transform().SetLocalPosition({local.x, local.y, 0});
    positionStatus.position = startPos;
  }
  rectangleTopRight = {1.0f, 1.0f};
  FirstAction(EFirstAction::firstBunOnSorting);
}

// Puts the burger at the box's origin. It clears onGrid_ without releasing a cell, so it expects a
// burger that holds none. Parenting comes first because the scale and position set afterwards are
// meant in the box's space.
void BurgerBase::SetEmptyBox(BurgerEmptyBox* box) {
  emptyBox = engine::Ref<BurgerEmptyBox>(box);
  onGrid_ = false;
  if (box) gameObject()->SetParent(box->gameObject(), true);
  transform().SetLocalScale({1, 1, 1});
  startPos = {0, 0};
  transform().SetLocalPosition({0, 0, 0});
  positionStatus.position = {0, 0};
  if (box) {
    positionStatus.parent = engine::Ref<engine::GameObject>(box->gameObject());
    positionStatus.hasParent = true;
  }
  rectangleTopRight = {1.0f, 1.0f};
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    // Offset 1 keeps the burger behind the box's front face, whose own offset starts at
    // kFrontOffset.
    sorting->SetOffset(1);
    sorting->SetTarget(box ? box->sortingOrderController.Get() : nullptr);
  }
  FirstAction(EFirstAction::firstBunOnSorting);
}

// A bottom bun is refused even while the list is empty. This test guards additions to an existing
// burger; ApplyIngredient itself checks nothing, so a caller can still start a burger with a
// bottom bun.
bool BurgerBase::CanPlaceIngredient(EBurgerIngredient ingredient) const {
  if (!spawned_ || !isActive) return false;
  if (IsBottomBun(ingredient)) return false;
  return lstIngredient->empty() || !IsTopBun(lstIngredient->back().ingredient);
}

// Only the other burger's lowest layer is tested, since that is the one that would touch this
// burger's top. A stack of patty and cheese may go onto a bare bottom bun, while bottom bun and
// patty may not. A null or empty burger is refused.
bool BurgerBase::CanPlaceIngredient(const BurgerBase* target) const {
  if (!target || target->lstIngredient->empty()) return false;
  return CanPlaceIngredient(target->lstIngredient->front().ingredient);
}

bool BurgerBase::IsCompleteBurger() const {
  return !lstIngredient->empty() && IsTopBun(lstIngredient->back().ingredient);
}

engine::Vector2 BurgerBase::GetNextIngredientPosition() const {
  const engine::Vector3 p = visualLayer ? visualLayer->transform().position() : transform().position();
  return {p.x, p.y + layerOffset + 0.1f};
}

// Adds one layer without checking whether it is allowed; callers ask CanPlaceIngredient where the
// rule matters. The list grows before any animation, so the layer count, a dish sharing the list
// and the touch area are already up to date while the layer is still falling.
void BurgerBase::ApplyIngredient(EBurgerIngredient ingredient, EBurgerIngredientState state,
                                 BurgerCookingLayer* cookingLayer) {
  lstIngredient->push_back({ingredient, state});
  const DataBurgerIngredient& data = KitchenIngredients();
  const float* thickness = data.dicIngredientLayerOffset.TryGet(ingredient);
  const float half = (thickness ? *thickness : 0.0f) * 0.5f;
  // The anchor is the new layer's middle, and layerOffset ends up at the top of the stack. The
  // first layer is centred on 0, so only later ones add their lower half here. With thicknesses
  // 0.4 and 0.2, the first layer gets anchor 0 and leaves layerOffset at 0.2; the second gets
  // anchor 0.3 and leaves 0.4, which makes the touch area's top 1.4. An ingredient without a
  // listed thickness counts as 0.
  if (LayerCount() > 1) layerOffset += half;
  const engine::Vector2 anchor{0.0f, layerOffset};
  // The first layer goes into the visual layer right away instead of waiting for its landing.
  if (LayerCount() == 1)
    if (BurgerIngredientLayer* v = visualLayer.Get()) v->SetIngredient(ingredient, state, false);
  DebugCustom::Log(std::string("Apply CookingLayer: ") + (cookingLayer ? "True" : "False"));
  engine::Ref<BurgerBase> self(this);
  auto landing = [self, ingredient, state, anchor] {
    if (BurgerBase* me = self.Get()) me->PlayLanding(ingredient, state, anchor);
  };
  // With a cooking layer the landing is handed over to it; otherwise the drop starts here at once.
  if (cookingLayer) cookingLayer->SetBurgerBase(this, landing);
  else landing();
  layerOffset += half;
  rectangleTopRight = {1.0f, layerOffset + 1.0f};
  if (data.IsOfType(ingredient, EBurgerIngredientType::Salad)) FirstAction(EFirstAction::firstGreenOnBurger);
  if (data.IsOfType(ingredient, EBurgerIngredientType::Sauce)) FirstAction(EFirstAction::firstSauceOnBurger);
  // Runs after the push, so the front face is set for a count that includes the new layer.
  if (BurgerEmptyBox* box = emptyBox.Get()) box->UpdateFront();
  CheckTutBeefOnBun();
  CheckTutAddCheese(ingredient);
  CheckTutTopBun(ingredient);
}

// Starts the drop onto this burger. The drawing offset is one above the current layer count, so
// the second layer falls with offset 3. The picture changes in the callback, when the drop reports
// back.
void BurgerBase::PlayLanding(EBurgerIngredient ingredient, EBurgerIngredientState state, engine::Vector2 anchor) {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) return;
  BurgerIngredientLayer* v = visualLayer.Get();
  const int offset = LayerCount() + 1;
  engine::Ref<BurgerBase> self(this);
  kitchen->PlayDropAnim(ingredient, state, false, v ? v->sortingOrderController.Get() : nullptr, offset, gameObject(),
                        anchor, [self, ingredient, state, anchor] {
                          BurgerBase* me = self.Get();
                          // The Ref can still be valid when the burger has already gone back to
                          // the pool, so spawned_ is tested as well.
                          if (!me || !me->spawned_) return;
                          BurgerIngredientLayer* layer = me->visualLayer.Get();
                          if (!layer) return;
                          layer->SetAlpha(1.0f);
                          if (MeshShadow* shadow = me->meshShadow.Get()) shadow->followAlpha = true;
                          if (me->LayerCount() > 1) layer->AddIngredient(ingredient, state, false, anchor);
                        });
}

// Adds the other burger's layers from bottom to top, keeping their cooking states. The target
// keeps its own list, and it is up to the caller to despawn it.
void BurgerBase::ApplyBurger(BurgerBase* target) {
  if (!target) return;
  // Works on a copy because ApplyIngredient appends to a list: if target were this burger, looping
  // over the live list would break as it grows.
  const BurgerLayers layers = *target->lstIngredient;
  for (const BurgerIngredientObject& layer : layers) ApplyIngredient(layer.ingredient, layer.ingredientState, nullptr);
}

// Called for every added layer until the step is complete. The hint needs a top bun, a bottom bun
// and a patty in the kitchen at the same time. The step itself completes once a burger has two
// layers, whatever the second one is, and then the hint moves on to the cheese.
void BurgerBase::CheckTutBeefOnBun() {
  BurgerTutorialController* tutorial = KitchenTutorial();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!tutorial || !kitchen || tutorial->GetTutComplete(EBurgerTutorial::BeefOnBun)) return;
  BurgerBase* top = kitchen->GetBurgerBase(EBurgerIngredient::BurgerBunTop);
  BurgerBase* bottom = kitchen->GetBurgerBase(EBurgerIngredient::BurgerBunBottom);
  BurgerBase* patty = kitchen->GetBurgerBase(EBurgerIngredient::BeefPatty);
  if (top && bottom && patty)
    Guide(EBurgerTutorial::BeefOnBun, patty->GetInteractionCenter(), bottom->GetInteractionCenter(),
          bottom->GetNextIngredientPosition(), EBurgerIngredient::BeefPatty, bottom->sortingOrderController.Get(),
          bottom->gameObject());
  if (LayerCount() < 2) return;
  CompleteTutorial(EBurgerTutorial::BeefOnBun);
  if (tutorial->GetTutComplete(EBurgerTutorial::AddCheese)) return;
  Guide(EBurgerTutorial::AddCheese, kitchen->GetIngredientPosition(EBurgerIngredient::Cheese),
        GetNextIngredientPosition(), GetNextIngredientPosition(), EBurgerIngredient::Cheese,
        sortingOrderController.Get(), gameObject());
}

void BurgerBase::CheckTutAddCheese(EBurgerIngredient added) {
  BurgerTutorialController* tutorial = KitchenTutorial();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!tutorial || !kitchen || tutorial->GetTutComplete(EBurgerTutorial::AddCheese)) return;
  // Cheese as the first layer, for example straight into an empty box, does not complete the step.
  if (added != EBurgerIngredient::Cheese || LayerCount() < 2) return;
  CompleteTutorial(EBurgerTutorial::AddCheese);
  if (tutorial->GetTutComplete(EBurgerTutorial::TopBun)) return;
  if (BurgerBase* top = kitchen->GetBurgerBase(EBurgerIngredient::BurgerBunTop))
    Guide(EBurgerTutorial::TopBun, top->GetInteractionCenter(), GetNextIngredientPosition(),
          GetNextIngredientPosition(), EBurgerIngredient::BurgerBunTop, sortingOrderController.Get(), gameObject());
}

// Only BurgerBunTop on at least one other layer counts here; the black top bun does not. The next
// hint needs an empty box on the table and is left out when there is none.
void BurgerBase::CheckTutTopBun(EBurgerIngredient added) {
  BurgerTutorialController* tutorial = KitchenTutorial();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!tutorial || !kitchen || tutorial->GetTutComplete(EBurgerTutorial::TopBun)) return;
  if (added != EBurgerIngredient::BurgerBunTop || LayerCount() < 2) return;
  CompleteTutorial(EBurgerTutorial::TopBun);
  if (tutorial->GetTutComplete(EBurgerTutorial::BurgerToBox)) return;
  BurgerTable* table = kitchen->burgerCookingTable.Get();
  BurgerEmptyBox* box = table ? table->GetEmptyBox() : nullptr;
  if (!box) return;
  Guide(EBurgerTutorial::BurgerToBox, GetInteractionCenter(), box->GetInteractionCenter(),
        box->GetInteractionCenter(), EBurgerIngredient::BurgerBun, box->sortingOrderController.Get(),
        box->gameObject());
}

// Once in a box the burger takes no touches of its own, so the box is what gets dragged.
bool BurgerBase::ValidInteraction() {
  return BurgerDragingObject::ValidInteraction() && !emptyBox.Get() && !fading;
}

// Drop targets are tried in a fixed order: another burger that accepts this one, a bin, then a
// box. If none fits, the drag simply ends and the tutorial circle is switched off.
void BurgerBase::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting() || fading) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) {
    EndDrag();
    return;
  }
  if (BurgerBase* other = kitchen->GetBurgerBase(pos, this); other && other->CanPlaceIngredient(this)) {
    // The layers must be copied before Despawn, which swaps this burger's list for an empty one.
    other->ApplyBurger(this);
    EndDrag();
    Despawn();
    return;
  }
  if (BurgerTrashBin* bin = kitchen->GetTrashBin(pos)) {
    // startPos moves to the bin before the drag ends, so the burger's resting place is the bin and
    // no longer its cell. The cell itself stays taken until the fade is over and Despawn releases
    // it.
    startPos = ToParent(gameObject(), bin->transform().position());
    EndDrag();
    engine::Ref<BurgerBase> self(this);
    FadeOut([self] {
      if (BurgerBase* me = self.Get()) me->Despawn();
    });
    if (BurgerTutorialController* tutorial = KitchenTutorial())
      if (!tutorial->GetTutComplete(EBurgerTutorial::BurntItem)) tutorial->HideTutHand(EBurgerTutorial::BurntItem);
    return;
  }
  if (BurgerEmptyBox* box = kitchen->GetEmptyBoxForBurger(pos, this)) {
    box->AddBurgerBase(this);
    EndDrag();
    Despawn();
    return;
  }
  if (::TutCircle* circle = KitchenCircle()) circle->DeactiveTut();
  EndDrag();
}

// Sets fading, which blocks touches until Despawn clears it. Without a visual layer the callback
// still comes after the same 0.5 s, so a caller waiting to despawn is not left hanging.
void BurgerBase::FadeOut(std::function<void()> actionComplete) {
  fading = true;
  if (BurgerIngredientLayer* v = visualLayer.Get()) v->FadeOut(0.5f, std::move(actionComplete));
  else if (actionComplete) engine::Tweens::DelayedCall(0.5f, std::move(actionComplete));
}

// The spawned_ guard makes a second call do nothing; otherwise the cell could be released twice
// and the object handed to the pool twice.
void BurgerBase::Despawn() {
  if (!spawned_) return;
  spawned_ = false;
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  emptyBox = {};
  // The tray's dish may still hold the old list; the next spawn starts a new one.
  lstIngredient = std::make_shared<BurgerLayers>();
  layerOffset = 0.0f;
  rectangleTopRight = {1.0f, 1.0f};
  fading = false;
  dragging = false;
  if (MeshShadow* shadow = meshShadow.Get()) shadow->ResetVisual();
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
  if (SortingOrderController* front = frontBox.Get()) front->SetOffset(kFrontOffset);
  if (GameplayBurger* kitchen = GameplayBurger::_Instance()) kitchen->AddEmptyBox(this);
  for (engine::SpriteRenderer* r : {frontBoxRenderer.Get(), backBoxRenderer.Get(), mainRenderer.Get()})
    if (r) {
      // A tween left over from an earlier fade could overwrite the colour, so it is stopped before
      // the renderer is made opaque again.
      engine::Tweens::Kill(r);
      r->SetColor({1, 1, 1, 1});
    }
  burgerBase = {};
  table = {};
  intray = false;
  fading = false;
  SetActive(true);
  if (engine::GameObject* fx = perfectFx.Get()) fx->SetActive(false);
}

// Takes the box's current local position as its resting place, so the box must already be parented
// and positioned when this is called.
void BurgerEmptyBox::SetTable(BurgerTable* t) {
  table = engine::Ref<BurgerTable>(t);
  intray = false;
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  const engine::Vector3 local = transform().localPosition();
  startPos = {local.x, local.y};
  positionStatus.position = startPos;
}

// An empty box accepts whatever it is given without looking at it; only a burger already inside
// applies the stacking rules.
bool BurgerEmptyBox::CanPlaceBurger(const BurgerBase* burger) const {
  if (BurgerBase* own = burgerBase.Get()) return own->CanPlaceIngredient(burger);
  return true;
}

// A bottom bun therefore fits only while the box holds no burger, because a burger inside refuses
// it.
bool BurgerEmptyBox::CanPlaceIngerdient(EBurgerIngredient ingredient) const {
  if (BurgerBase* own = burgerBase.Get()) return own->CanPlaceIngredient(ingredient);
  return !KitchenIngredients().IsOfType(ingredient, EBurgerIngredientType::Sauce);
}

// Creates the burger on first need. burgerBase has to be set before BindDish, which links the
// tray's dish to the layers of the burger found in the box. Without a kitchen it stays empty, so
// callers test it again.
void BurgerEmptyBox::EnsureBurger() {
  if (burgerBase.Get()) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) return;
  burgerBase = engine::Ref<BurgerBase>(kitchen->SpawnBurgerBase(this));
  if (intray)
    if (BurgerFinishTray* tray = kitchen->burgerFinishTray.Get()) tray->BindDish(this);
}

// The front face rises with the stack: offset 10 for an empty box, 13 for a burger of three
// layers.
void BurgerEmptyBox::UpdateFront() {
  BurgerBase* own = burgerBase.Get();
  if (SortingOrderController* front = frontBox.Get()) front->SetOffset((own ? own->LayerCount() : 0) + kFrontOffset);
}

void BurgerEmptyBox::AddIngredient(EBurgerIngredient ingredient, EBurgerIngredientState state) {
  EnsureBurger();
  if (BurgerBase* own = burgerBase.Get()) own->ApplyIngredient(ingredient, state, nullptr);
}

// Copies the layers into the box's own burger, creating that first if needed. The target is left
// as it is, and the burger's OnEndTouch despawns it afterwards.
void BurgerEmptyBox::AddBurgerBase(BurgerBase* target) {
  EnsureBurger();
  if (BurgerBase* own = burgerBase.Get()) own->ApplyBurger(target);
  UpdateFront();
  FirstAction(EFirstAction::firstBurgerInBox);
  BurgerTutorialController* tutorial = KitchenTutorial();
  if (!tutorial) return;
  if (!tutorial->GetTutComplete(EBurgerTutorial::BurgerToBox)) CompleteTutorial(EBurgerTutorial::BurgerToBox);
  if (!tutorial->GetTutComplete(EBurgerTutorial::TapToBox)) {
    const engine::Vector2 c = GetInteractionCenter();
    tutorial->ActiveTutHand(EBurgerTutorial::TapToBox, ETutHandAction::Tap, c, c, ESortingLayer::CookingSceneFly);
    // The focus window around the box: only it takes a touch until it is on the tray.
    SetFocusTut(ETutFocusAction::Tap);
  }
}

void BurgerEmptyBox::RespawnOnTable() {
  BurgerTable* t = table.Get();
  // Forgetting the table first means a second call finds none, so one box asks for one replacement
  // only.
  table = {};
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!t || !kitchen) return;
  engine::Ref<BurgerTable> ref(t);
  kitchen->DoWaitAction(0.5f, [ref] {
    if (BurgerTable* tbl = ref.Get()) tbl->SpawnEmptyBox();
  });
}

// The replacement for the table is requested before the tray is looked up, so it comes even when
// there is no tray.
void BurgerEmptyBox::SetSlot(int slotId) {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  RespawnOnTable();
  if (!tray) return;
  intray = true;
  gameObject()->SetParent(tray->gameObject(), true);
  // AddObject must come before OnUpdateSlot, because GetLocalPos picks the layout by the current
  // count. A third box gets slot 2 while the count is 2; once added, the count is 3 and slot 2 is
  // read from lstPos3.
  tray->AddObject(this);
  OnUpdateSlot(slotId);
  BurgerTutorialController* tutorial = KitchenTutorial();
  if (!tutorial) return;
  HideFocusOn(this);
  if (!tutorial->GetTutComplete(EBurgerTutorial::TapToBox)) tutorial->HideTutHand(EBurgerTutorial::TapToBox);
  if (!tutorial->GetTutComplete(EBurgerTutorial::TapToBell))
    if (BurgerTouchObject* bell = kitchen->deleveryBell.Get()) {
      const engine::Vector2 c = bell->GetInteractionCenter();
      tutorial->ActiveTutHand(EBurgerTutorial::TapToBell, ETutHandAction::Tap, c, c, ESortingLayer::CookingSceneFly);
    }
}

// Ties the drawing order to the tray by slot: slot 0 gives offset 3 and slot 2 gives 203. slot_
// must be current before this is called.
void BurgerEmptyBox::FollowTray() {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  SortingOrderController* sorting = sortingOrderController.Get();
  if (!tray || !sorting) return;
  sorting->SetOffset(tray->GetSortingOrderOffset(slot_));
  sorting->SetTarget(tray->sortingOrderController.Get());
}

void BurgerEmptyBox::OnUpdateSlot(int slotId) {
  slot_ = slotId;
  // A box in the player's hand keeps its detached drawing order; ReturnToStartPos ties it to the
  // tray again. startPos changes in either case, so a box dragged while the tray is laid out anew
  // returns to its new spot.
  if (!dragging) FollowTray();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr) startPos = tray->GetLocalPos(slotId);
}

void BurgerEmptyBox::OnDrag(engine::Vector2 pos) {
  if (!Interacting()) return;
  BurgerDragingObject::OnDrag(pos);
}

void BurgerEmptyBox::StartDrag() {
  // Leaves the tray's drawing order for the length of the drag.
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  BurgerDragingObject::StartDrag();
}

void BurgerEmptyBox::ReturnToStartPos(std::function<void()> actionComplete) {
  engine::Tweens::Kill(gameObject());
  transform().SetLocalScale({1, 1, 1});
  engine::Ref<BurgerEmptyBox> self(this);
  BurgerDragingObject::ReturnToStartPos([self, actionComplete] {
    BurgerEmptyBox* me = self.Get();
    // Only a box that is on the tray, has no table and is not being thrown away rejoins the tray's
    // order. The caller's callback runs even if the box is gone by then.
    if (me && !me->table && me->intray && !me->fading) me->FollowTray();
    if (actionComplete) actionComplete();
  });
}

// Only a box with a burger can be thrown away or served; an empty one just ends its drag. The bin
// is tested first, so a release over it never serves the box.
void BurgerEmptyBox::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting() || fading) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerBase* own = burgerBase.Get();
  if (kitchen && own) {
    if (BurgerTrashBin* bin = kitchen->GetTrashBin(pos)) {
      startPos = ToParent(gameObject(), bin->transform().position());
      EndDrag();
      // A box from the tray had its table replacement requested in SetSlot, so it only leaves the
      // tray. One that comes straight from the table asks for its replacement now.
      if (intray) {
        if (BurgerFinishTray* tray = kitchen->burgerFinishTray.Get()) tray->RemoveObject(this);
      } else {
        RespawnOnTable();
      }
      FadeOut();
      return;
    }
    BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
    if (!intray && tray && tray->IsActive() && tray->CanAddObject()) {
      // Runs before EndDrag so that startPos is already the tray slot when the drag ends.
      SetSlot(tray->GetValidId());
      if (BurgerCookingScene* scene = kitchen->burgerCookingScene.Get()) scene->SetNotiTable(EBurgerTable::Serving);
    }
  }
  EndDrag();
}

// The box despawns when its burger's fade reports back, or after 0.5 s if it is empty, which
// matches the time its renderers take to fade.
void BurgerEmptyBox::FadeOut() {
  fading = true;
  HideFocusOn(this);
  engine::Ref<BurgerEmptyBox> self(this);
  auto gone = [self] {
    if (BurgerEmptyBox* me = self.Get()) me->Despawn();
  };
  if (BurgerBase* own = burgerBase.Get()) own->FadeOut(gone);
  else engine::Tweens::DelayedCall(0.5f, gone);
  for (engine::SpriteRenderer* r : {frontBoxRenderer.Get(), backBoxRenderer.Get(), mainRenderer.Get()})
    if (r) FadeRenderer(r, 0.0f, 0.5f, engine::Ease::OutQuad);
}

void BurgerEmptyBox::PlayPerfectFx() {
  engine::GameObject* fx = perfectFx.Get();
  if (!fx) return;
  // Switching it off first lets an effect that is still active start again.
  fx->SetActive(false);
  fx->SetActive(true);
}

void BurgerEmptyBox::Despawn() {
  if (!spawned_) return;
  spawned_ = false;
  // The burger goes back to the pool on its own before the box does. OnSpawn merely clears the
  // reference, so a burger left inside would not be returned later.
  if (BurgerBase* own = burgerBase.Get()) own->Despawn();
  burgerBase = {};
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  fading = false;
  intray = false;
  table = {};
  dragging = false;
  rectangleTopRight = zoneTopRight;
  gameObject()->SetActive(false);
  SetActive(false);
  if (engine::GameObject* fx = perfectFx.Get()) fx->SetActive(false);
  if (GameplayBurger* kitchen = GameplayBurger::_Instance()) kitchen->RemoveEmptyBox(this);
  ObjectPooler::Despawn(this);
}

}  // namespace Quelt::BurgerMode
