/*
 * Carries a finished order from the kitchen to the customer. Dropping the drag box spawns an empty
 * box on the tray; the tray stores each placed box or glass with a dish describing it and looks
 * for a perfect match in the current order. The bell starts the slide, OnArrived hands the dishes
 * to GameplayManager, and the counter scene then sets the same tray before the customer, where a
 * drop on the delivery zone ends the delivery. The flags delevering and handedOver_ record how far
 * the tray has come.
 */
#include "burger/kitchen/BurgerServing.h"

#include <algorithm>

#include "app/player/PlayerInfoController.h"
#include "burger/BurgerEnums.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerKitchenUtil.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/DebugCustom.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/Tween.h"
#include "gameplay/touch/TouchController.h"

namespace Quelt::BurgerMode {

// ---- tray

const std::vector<engine::Vector2>& BurgerFinishTray::Layout(int count) const {
  // Static, because a reference to it is returned; it serves counts outside 1 to 5.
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

engine::Routine BurgerFinishTray::IEInit() { co_await TouchObject::IEInit(); }

// Entries can outlive their objects, so only those whose reference still resolves are counted;
// dicDeleveryDish.size() may be larger.
int BurgerFinishTray::Count() const {
  return static_cast<int>(std::count_if(dicDeleveryDish.begin(), dicDeleveryDish.end(),
                                        [](const PlacedDish& p) { return p.object.Get() != nullptr; }));
}

// The null test matters: a null obj would otherwise equal an entry whose object is gone.
bool BurgerFinishTray::Contains(const engine::Component* obj) const {
  return obj && std::any_of(dicDeleveryDish.begin(), dicDeleveryDish.end(),
                            [obj](const PlacedDish& p) { return p.object.Get() == obj; });
}

// Gives the spot for a piece not yet on the tray, so it uses the layout for one more than the
// present count: with two pieces, slot 2 reads lstPos3[2]. A tray that can take no more gives the
// zero vector, and a slot outside the layout gives the tray's own origin.
engine::Vector2 BurgerFinishTray::GetWorldPos(int slotId) const {
  if (!CanAddObject()) return {};
  const std::vector<engine::Vector2>& layout = Layout(Count() + 1);
  const engine::Vector2 local =
      slotId >= 0 && slotId < static_cast<int>(layout.size()) ? layout[static_cast<size_t>(slotId)] : engine::Vector2{};
  const engine::Vector3 world = transform().TransformPoint({local.x, local.y, 0.0f});
  return {world.x, world.y};
}

engine::Vector2 BurgerFinishTray::GetLocalPos(int slotId) const {
  const std::vector<engine::Vector2>& layout = Layout(Count());
  if (slotId < 0 || slotId >= static_cast<int>(layout.size())) return {};
  return layout[static_cast<size_t>(slotId)];
}

std::shared_ptr<BurgerDeliveryDish> BurgerFinishTray::GetDish(engine::Component* obj) const {
  if (auto* box = dynamic_cast<BurgerEmptyBox*>(obj)) {
    BurgerBase* burger = box->GetBurgerBase();
    return std::make_shared<BurgerDeliveryDish>(burger ? burger->lstIngredient : nullptr);
  }
  if (auto* glass = dynamic_cast<BurgerFilledGlass*>(obj)) {
    auto dish = std::make_shared<BurgerDeliveryDish>();
    dish->lstIngredient->push_back({glass->drinkType, EBurgerIngredientState::Cooked});
    return dish;
  }
  // Other components get no dish; AddObject still places them, but they are left out of matching
  // and of GetDeleveryDishes.
  return nullptr;
}

std::shared_ptr<BurgerDeliveryDish> BurgerFinishTray::DishOf(const engine::Component* obj) const {
  for (const PlacedDish& p : dicDeleveryDish)
    if (p.object.Get() == obj) return p.dish;
  return nullptr;
}

void BurgerFinishTray::BindDish(BurgerEmptyBox* box) {
  BurgerBase* burger = box ? box->GetBurgerBase() : nullptr;
  std::shared_ptr<BurgerDeliveryDish> dish = DishOf(box);
  // Only the pointer is assigned, so the dish refers to the burger's own list and later changes to
  // that list show in the dish.
  if (dish && burger) dish->lstIngredient = burger->lstIngredient;
}

// Claims the first ordered dish that is still free and matches perfectly. The claim is kept in the
// placed dish's perfectMatchDish, so if an order holds two equal burgers, the first box takes one
// and the second box skips it and takes the other. Removing a piece frees its claim, and an
// imperfect dish claims nothing.
void BurgerFinishTray::CheckPerfect(engine::Component* obj, BurgerDeliveryDish& dish) {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerOrder* order = kitchen ? kitchen->GetBurgerOrder() : nullptr;
  if (!order) return;
  for (const auto& ordered : order->lstDishes) {
    if (!ordered) continue;
    const bool taken = std::any_of(dicDeleveryDish.begin(), dicDeleveryDish.end(), [&ordered](const PlacedDish& p) {
      return p.dish && p.dish->perfectMatchDish == ordered.get();
    });
    if (taken) continue;
    const DishMatchResult result = ordered->GetAccuracy(dish);
    DebugCustom::LogJson(ordered->ToString(), result.accuracy, result.overCooked, result.perfectMatch);
    if (!result.perfectMatch) continue;
    GameplayServices::Scene().PlaySfx(ESfx::RewardedSfx);
    dish.perfectMatchDish = ordered.get();
    if (auto* box = dynamic_cast<BurgerEmptyBox*>(obj)) box->PlayPerfectFx();
    else if (auto* glass = dynamic_cast<BurgerFilledGlass*>(obj)) glass->PlayPerfectEffect();
    return;
  }
}

void BurgerFinishTray::AddObject(engine::Component* obj) {
  if (!obj || Contains(obj) || !CanAddObject()) return;
  // Dead entries go before the match, since CheckPerfect reads their dishes without testing the
  // object, and they would keep an ordered dish taken.
  dicDeleveryDish.erase(std::remove_if(dicDeleveryDish.begin(), dicDeleveryDish.end(),
                                       [](const PlacedDish& p) { return !p.object.Get(); }),
                        dicDeleveryDish.end());
  std::shared_ptr<BurgerDeliveryDish> dish = GetDish(obj);
  if (dish) CheckPerfect(obj, *dish);
  dicDeleveryDish.push_back({engine::Ref<engine::Component>(obj), dish});
  engine::Events::Emit(ON_DELEVERY_DISH_ADDED);
  OnObjectChange();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerOrder* order = kitchen ? kitchen->GetBurgerOrder() : nullptr;
  // Compares numbers only: with two dishes ordered, the second piece moves the view to the serving
  // table even if neither matches.
  if (order && Count() == static_cast<int>(order->lstDishes.size()))
    if (BurgerCookingScene* scene = kitchen->burgerCookingScene.Get()) scene->SnapToTable(EBurgerTable::Serving, 0.3f);
}

void BurgerFinishTray::RemoveObject(engine::Component* obj) {
  if (!Contains(obj)) return;
  dicDeleveryDish.erase(std::remove_if(dicDeleveryDish.begin(), dicDeleveryDish.end(),
                                       [obj](const PlacedDish& p) { return !p.object.Get() || p.object.Get() == obj; }),
                        dicDeleveryDish.end());
  OnObjectChange();
}

std::vector<std::shared_ptr<BurgerDeliveryDish>> BurgerFinishTray::GetDeleveryDishes() const {
  std::vector<std::shared_ptr<BurgerDeliveryDish>> out;
  for (const PlacedDish& p : dicDeleveryDish)
    if (p.object.Get() && p.dish) out.push_back(p.dish);
  return out;
}

// Lays out the live pieces afresh after each change. Dead entries take no slot, so the numbering
// has no gaps: when the first of three pieces is removed, the others move to lstPos2[0] and
// lstPos2[1] and boxes and glasses are told their new slot.
void BurgerFinishTray::OnObjectChange() {
  const std::vector<engine::Vector2>& layout = Layout(Count());
  int i = 0;
  for (const PlacedDish& p : dicDeleveryDish) {
    engine::Component* obj = p.object.Get();
    if (!obj) continue;
    const engine::Vector2 at =
        i < static_cast<int>(layout.size()) ? layout[static_cast<size_t>(i)] : engine::Vector2{};
    engine::Tweens::LocalMove(obj->transform(), {at.x, at.y, 0.0f}, 0.35f).SetEase(engine::Ease::OutBack);
    if (auto* box = dynamic_cast<BurgerEmptyBox*>(obj)) {
      box->OnUpdateSlot(i);
    } else if (auto* glass = dynamic_cast<BurgerFilledGlass*>(obj)) {
      glass->OnUpdateSlot(i);
      IController<PlayerInfoController>::Instance().SetFirstAction(EFirstAction::firstDrinkInTray);
    }
    ++i;
  }
}

void BurgerFinishTray::CompleteOrder() {
  // Set before the slide starts, so the bell refuses a second tap while the tray is moving.
  delevering = true;
  handedOver_ = false;
  const engine::Vector3 p = transform().localPosition();
  engine::Ref<BurgerFinishTray> self(this);
  engine::Tweens::LocalMove(transform(), {p.x + sendDistance, p.y, p.z}, sendTime).OnComplete([self] {
    if (BurgerFinishTray* me = self.Get()) me->OnArrived();
  });
}

void BurgerFinishTray::OnArrived() {
  GameplayManager* gm = GameplayManager::Instance();
  if (!gm || gm->CurrentState() != EGameplayState::Cooking) {
    // The customer's patience ran out while the tray was on its way: that
    // order is scored already, so the tray goes back to the kitchen.
    ResetTray(false);
    return;
  }
  // Set before DeleveryOrder, so that it already holds if the counter scene becomes active during
  // that call; OnSceneActive passes over a tray without it.
  handedOver_ = true;
  std::vector<std::shared_ptr<DeliveryDish>> dishes;
  for (const auto& dish : GetDeleveryDishes()) dishes.push_back(dish);
  gm->DeleveryOrder(dishes);
}

void BurgerFinishTray::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  BurgerDeleveryZone* zone = deliveryZone.Get();
  if (zone && zone->ValidPosition(pos)) {
    // Called while the dishes are still on the tray; ResetTray then despawns them. The base call
    // below runs whether or not the zone was hit.
    if (GameplayManager* gm = GameplayManager::Instance()) gm->DeleveryDone();
    ResetTray(true);
  }
  BurgerDragingObject::OnEndTouch(pos);
}

void BurgerFinishTray::SetPicture(const std::string& sprite, float scale) {
  if (engine::SpriteRenderer* r = mainRenderer.Get()) r->SetSprite(sprite);
  if (engine::SpriteRenderer* s = shadowRenderer.Get()) s->SetSprite(sprite);
  transform().SetLocalScale({scale, scale, 1.0f});
}

// Brings the tray back to its start in its cooking look. With clearAll false the dishes stay on
// it, as when the order ends during the slide; with true the pooled ones are despawned.
void BurgerFinishTray::ResetTray(bool clearAll) {
  SetStartLayer(ESortingLayer::CookingSceneObject);
  if (clearAll) {
    std::vector<PlacedDish> placed;
    // The list is emptied first, so the loop walks a local one even if Despawn leads back into
    // RemoveObject.
    placed.swap(dicDeleveryDish);
    for (const PlacedDish& p : placed)
      if (auto* pooled = dynamic_cast<IPoolingObject*>(p.object.Get())) pooled->Despawn();
  }
  engine::Tweens::Kill(gameObject());
  ResetToStart();
  delevering = false;
  handedOver_ = false;
  SetPicture(cookingTray, 1.0f);
}

void BurgerFinishTray::SetDeleveryScene(float parentScale) { SetPicture(deleveryTray, deleveryScale * parentScale); }

// ---- bell

void BurgerDeleveryBell::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting() || !ValidPosition(pos)) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  // An empty tray is not sent, nor one already under way, which would start a second slide from a
  // shifted position.
  if (!tray || tray->Delevering() || tray->IsEmpty()) return;
  tray->CompleteOrder();
  GameplayServices::Scene().PlaySfx(ESfx::SoundOrderBell);
  DoAnim();
  BurgerTutorialController* tutorial = KitchenTutorial();
  if (tutorial && !tutorial->GetTutComplete(EBurgerTutorial::TapToBell)) tutorial->HideTutHand(EBurgerTutorial::TapToBell);
}

void BurgerDeleveryBell::DoAnim() {
  engine::Transform& tr = transform();
  // Ends an earlier squash, so quick taps do not run two at once. The sequence is found through
  // the target set on the last line.
  engine::Tweens::Kill(gameObject());
  engine::Tween seq = engine::Tweens::Sequence();
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{1.2f, 0.8f, 1.0f}, 0.1f));
  seq.Append(engine::Tweens::Scale(tr, engine::Vector3{0.9f, 1.1f, 1.0f}, 0.1f));
  seq.Append(engine::Tweens::Scale(tr, 1.0f, 0.1f));
  seq.SetTarget(gameObject());
}

// ---- box stack

void BurgerEmptyBoxDrag::Start() {
  if (engine::SpriteRenderer* r = mainRenderer.Get()) r->SetAlpha(0.0f);
  BurgerDragingObject::Start();
}

void BurgerEmptyBoxDrag::OnTouchDown(engine::Vector2 pos) {
  // Done before the base call, so that the base class sees the box under the finger and not at its
  // resting place.
  if (Interacting()) transform().SetPosition({pos.x, pos.y, transform().position().z});
  BurgerDragingObject::OnTouchDown(pos);
}

void BurgerEmptyBoxDrag::StartDrag() {
  BurgerDragingObject::StartDrag();
  if (engine::SpriteRenderer* r = mainRenderer.Get()) FadeRenderer(r, 1.0f, 0.2f, engine::Ease::OutBack);
  spawned = false;
}

void BurgerEmptyBoxDrag::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  if (tray && tray->IsActive() && tray->ValidPosition(pos) && tray->CanAddObject() &&
      !kitchen->burgerEmptyBoxPrefab.empty()) {
    const int slot = tray->GetValidId();
    const engine::Vector2 at = tray->GetWorldPos(slot);
    if (BurgerEmptyBox* box = ObjectPooler::Spawn(kitchen->burgerEmptyBoxPrefab, {at.x, at.y, 0.0f}, tray->gameObject())) {
      box->SetSlot(slot);
      spawned = true;
    }
  }
  // Comes after spawned is settled, because EndDrag reads that flag to choose between hiding and
  // fading.
  BurgerDragingObject::OnEndTouch(pos);
}

void BurgerEmptyBoxDrag::EndDrag() {
  BurgerDragingObject::EndDrag();
  engine::SpriteRenderer* r = mainRenderer.Get();
  if (!r) return;
  engine::Tweens::Kill(r);
  // After a spawn the real box has taken the picture's place, so the picture vanishes at once;
  // after a missed drop it fades out over 0.2 s.
  if (spawned) r->SetAlpha(0.0f);
  else FadeRenderer(r, 0.0f, 0.2f, engine::Ease::OutBack);
}

// ---- counter

void BurgerOrderScene::OnSceneActive() {
  OrderScene::OnSceneActive();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) return;
  if (kitchen->CurrentState() == EGameplayState::Ordering) {
    kitchen->DoWaitAction(1.0f, [] {
      if (GameplayManager* gm = GameplayManager::Instance()) gm->StartOrder();
    });
    return;
  }
  if (kitchen->CurrentState() != EGameplayState::Delivering) return;
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  // Only the tray that brought this delivery comes to the counter (not one
  // left in the kitchen when the customer's patience ran out).
  if (tray && tray->HandedOver()) {
    tray->SetStartLayer(ESortingLayer::OrderSceneFly);
    if (engine::GameObject* spot = filledBurgerTray.Get()) {
      const engine::Vector3 at = spot->transform().position();
      tray->transform().SetPosition({at.x, at.y, tray->transform().position().z});
    }
    const engine::Vector3 local = tray->transform().localPosition();
    tray->SetStartPos({local.x, local.y});
    // The counter picture's scale is passed on to the tray: at 0.8 the tray is drawn at
    // deleveryScale x 0.8. A missing picture counts as 1.
    const float s = previewRect ? previewRect->transform().localScale().x : 1.0f;
    tray->SetDeleveryScene(s);
    BurgerTutorialController* tutorial = KitchenTutorial();
    BurgerDeleveryZone* zone = tray->deliveryZone.Get();
    if (tutorial && zone && !tutorial->GetTutComplete(EBurgerTutorial::DeleveryTray))
      tutorial->ActiveTutHand(EBurgerTutorial::DeleveryTray, ETutHandAction::Drag, tray->GetInteractionCenter(),
                              zone->GetInteractionCenter(), ESortingLayer::OrderSceneFly);
  }
  // The offer needs an OrderId of at least 3 and a BoosterExtraTips step that is not yet complete.
  if (kitchen->OrderId > 2 && !KitchenStepComplete(EBurgerTutorial::BoosterExtraTips))
    kitchen->ShowPopupAdsBooster(static_cast<int>(EBooster::ExtraTips));
}

}  // namespace Quelt::BurgerMode
