/*
 * Turns a press, drag and release on an ingredient source into an item on the grill, in the frier,
 * on a burger or in a box. ValidTouch checks the coins, then OnEndTouch picks a release handler by
 * config.cookingType; the handlers test for room first, pay next and place last. IEInit loads that
 * config and subscribes to the availability updates that show or hide the source with its tray.
 * The sauce classes override the drag hooks to swap pictures, and the track classes exchange two
 * rows, which ignore touches while they move.
 */
#include "burger/kitchen/BurgerIngredient.h"

#include "app/startup/DataSystem.h"
#include "burger/BurgerIngredientController.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/DebugCustom.h"
#include "engine/Enum.h"
#include "engine/Tween.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/tutorial/TutCircle.h"

namespace Quelt::BurgerMode {

namespace {

const DataBurgerIngredient& Ingredients() { return DataSystem::Get<DataBurgerIngredient>(); }

std::string PointText(engine::Vector2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

void DeactiveTutCircle() {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerCookingScene* scene = kitchen ? kitchen->burgerCookingScene.Get() : nullptr;
  if (scene && scene->TutCircle) scene->TutCircle->DeactiveTut();
}

}  // namespace

// ---- tray

void BurgerIngredientBoxContainer::ShowVisual(bool active) {
  engine::SpriteRenderer* sprite = mainSprite.Get();
  if (!sprite) return;
  if (!active) {
    sprite->SetColor({0, 0, 0, 0});
    return;
  }
  const std::string* tray = Ingredients().dicTraySprite.TryGet(ingredientType);
  if (tray) sprite->SetSprite(*tray);
  sprite->SetColor({1, 1, 1, 1});
}

void BurgerIngredientBoxContainer::DoAnimSelect() {
  // A quick second press would otherwise run two scale sequences against each other. The kill
  // finds the old one because gameObject() is set as its target below, and the last step returns
  // to an absolute scale of 1.
  engine::Tweens::Kill(gameObject());
  engine::Transform& t = transform();
  engine::Tween seq = engine::Tweens::Sequence();
  seq.Append(engine::Tweens::Scale(t, 0.9f, 0.1f));
  seq.Append(engine::Tweens::Scale(t, 1.1f, 0.1f));
  seq.Append(engine::Tweens::Scale(t, 1.0f, 0.05f));
  seq.SetTarget(gameObject());
}

// ---- source: start-up and availability

engine::Routine BurgerIngredient::IEInit() {
  // The order matters: SetOnHandSprite may replace mainSprite, so the picture is made transparent
  // after it, and config has to be in place before the source is marked initialized. The direct
  // OnBurgerUpdate call applies the present availability, as the listener reports later changes
  // alone.
  co_await TouchObject::IEInit();
  const BurgerIngredientConfig* row = Ingredients().GetConfig(ingredientType);
  config = row ? *row : BurgerIngredientConfig{};
  SetOnHandSprite();
  if (BurgerIngredientBoxContainer* container = parentContainer.Get()) parentSprite = container->mainSprite;
  if (engine::SpriteRenderer* picture = mainSprite.Get()) picture->SetColor({1, 1, 1, 0});
  ingredientListener_ = engine::Events::Listen("ON_BURGER_INGREDIENT_UPDATE", [this] { OnBurgerUpdate(); });
  OnBurgerUpdate();
  initialized = true;
}

void BurgerIngredient::SetOnHandSprite() {
  // Sources whose shadow is not a DynamicShadow keep the pictures they were given. Otherwise
  // mainSprite is pointed at the shadow's parentVisual, if there is one, so the fades and alpha
  // changes elsewhere act on that renderer.
  auto* dynamic = dynamic_cast<DynamicShadow*>(shadow.Get());
  if (!dynamic) return;
  const std::string* onHand = Ingredients().dicOnHandSprite.TryGet(ingredientType);
  const std::string sprite = onHand ? *onHand : std::string();
  if (dynamic->shadowVisual) dynamic->shadowVisual->SetSprite(sprite);
  if (dynamic->parentVisual) {
    dynamic->parentVisual->SetSprite(sprite);
    mainSprite = dynamic->parentVisual;
  }
}

void BurgerIngredient::OnBurgerUpdate() {
  SetOnHandSprite();
  const bool available = IController<BurgerIngredientController>::Instance().IngredientAvailable(ingredientType);
  SetActive(available);
  if (BurgerIngredientBoxContainer* container = parentContainer.Get()) container->ShowVisual(available);
  if (available)
    if (GameplayBurger* kitchen = GameplayBurger::_Instance()) kitchen->SetActiveIngredient(this);
}

void BurgerIngredient::OnEnable() {
  BurgerDragingObject::OnEnable();
  // Restarts the set-up for a source that was disabled before IEInit got to its end. On the first
  // enable disabled is still false, so nothing extra is started.
  if (disabled && !initialized) StartRoutine(IEInit());
}

void BurgerIngredient::OnDisable() {
  BurgerDragingObject::OnDisable();
  if (mainSprite) engine::Tweens::Kill(mainSprite.Get());
  disabled = true;
}

// The listener's lambda holds a bare this pointer, so it has to be dropped before the object is
// gone.
void BurgerIngredient::OnDestroy() { ingredientListener_.Dispose(); }

// ---- source: touch

bool BurgerIngredient::ValidTouch(engine::Vector2 pos) {
  // These tests come before the coin test so that the NoMoney emoji appears just for a touch that
  // was otherwise acceptable. Coins equal to the cost are enough: 5 coins pay for a cost of 5.
  if (!BurgerDragingObject::ValidTouch(pos) || !isActive || !activeInteraction) return false;
  GameplayManager* gm = GameplayManager::Instance();
  if (gm && gm->LocalCoin >= config.costPerApply) return true;
  if (EmojiController* emoji = EmojiController::Instance()) emoji->ShowEmoji(pos, EEmotion::NoMoney, 0.5f);
  return false;
}

void BurgerIngredient::OnTouchDown(engine::Vector2 pos) {
  if (!Interacting()) return;
  if (BurgerIngredientBoxContainer* container = parentContainer.Get()) container->DoAnimSelect();
  const engine::Vector3 p = transform().position();
  transform().SetPosition({pos.x, pos.y, p.z});
  BurgerDragingObject::OnTouchDown(pos);
}

void BurgerIngredient::StartDrag() {
  BurgerDragingObject::StartDrag();
  if (engine::SpriteRenderer* picture = mainSprite.Get()) {
    engine::Tweens::Kill(picture);
    engine::Ref<engine::SpriteRenderer> ref(picture);
    engine::Tweens::Float(picture->alpha(), 1.0f, 0.2f, [ref](float a) {
      if (engine::SpriteRenderer* r = ref.Get()) r->SetAlpha(a);
    }).SetEase(engine::Ease::OutSine).SetTarget(picture);
  }
}

void BurgerIngredient::EndDrag() {
  if (engine::SpriteRenderer* picture = mainSprite.Get()) {
    // Without the kill, a fade still running from StartDrag would raise the alpha again after it
    // is set to 0.
    engine::Tweens::Kill(picture);
    picture->SetAlpha(0.0f);
  }
  DeactiveTutCircle();
  BurgerDragingObject::EndDrag();
}

// Makes no check of its own: the coins were compared in ValidTouch, and the release handlers call
// this once they know the item has a place.
void BurgerIngredient::Pay() {
  if (GameplayManager* gm = GameplayManager::Instance()) gm->AddLocalCoin(-config.costPerApply);
}

// Takes the cell before spawning into it. For the top half of a bun the cell is already reserved
// by ReleaseGrill, and taking it a second time changes nothing.
void BurgerIngredient::PlaceInCell(BurgerGridObject* grid, engine::Vector2Int cell, EBurgerIngredient ingredient) {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!grid || !kitchen) return;
  grid->TakeGrid(cell);
  kitchen->SpawnCookingIngredient(grid->gameObject(), grid->GetLocalPos(cell), cell, ingredient);
}

void BurgerIngredient::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  BurgerDragingObject::OnEndTouch(pos);
  switch (config.cookingType) {
    case EBurgerCookingType::Grill: ReleaseGrill(pos); break;
    case EBurgerCookingType::Fried: ReleaseFrier(); break;
    case EBurgerCookingType::Fresh: ReleaseOnBurger(pos, true); break;
    case EBurgerCookingType::Sauce: ReleaseOnBurger(pos, false); break;
    default: break;
  }
}

void BurgerIngredient::ReleaseGrill(engine::Vector2 pos) {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerGrill* grill = kitchen ? kitchen->burgerGrill.Get() : nullptr;
  const bool bun = ingredientType == EBurgerIngredient::BurgerBun || ingredientType == EBurgerIngredient::BlackBurgerBun;
  const std::string name = engine::EnumToString(ingredientType);
  // A whole bun needs two free cells, so with one cell left it is refused outright and nothing is
  // paid; other items need one.
  if (!grill || !grill->ValidDrop(bun)) {
    DebugCustom::Log("Grill ingredient: " + name + " at position: " + PointText(pos) + ", Invalid Drop");
    return;
  }
  Pay();
  DebugCustom::Log("Grill ingredient: " + name + " at position: " + PointText(pos) + ", Valid Drop");
  // ValidDrop has just succeeded, so this cannot be kNoCell. On an empty 3 by 3 grill a bun's
  // bottom goes to (0, 0) and its top to (0, 1), the first of the two nearest cells.
  const engine::Vector2Int cell = grill->GetValidPos();
  if (bun) {
    const bool black = ingredientType == EBurgerIngredient::BlackBurgerBun;
    const EBurgerIngredient bottom = black ? EBurgerIngredient::BlackBurgerBunBottom : EBurgerIngredient::BurgerBunBottom;
    const EBurgerIngredient top = black ? EBurgerIngredient::BlackBurgerBunTop : EBurgerIngredient::BurgerBunTop;
    PlaceInCell(grill, cell, bottom);
    const engine::Vector2Int topCell = grill->GetNearestValidPos(cell);
    // Reserved now, so a second drop within the 0.1 s cannot take it.
    grill->TakeGrid(topCell);
    engine::Ref<BurgerGrill> grillRef(grill);
    engine::Ref<BurgerIngredient> self(this);
    kitchen->DoWaitAction(0.1f, [self, grillRef, topCell, top] {
      BurgerIngredient* me = self.Get();
      if (me && grillRef) me->PlaceInCell(grillRef.Get(), topCell, top);
    });
  } else {
    PlaceInCell(grill, cell, ingredientType);
  }
  kitchen->OnActionOrder(gameObject());
}

void BurgerIngredient::ReleaseFrier() {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFrier* frier = kitchen ? kitchen->burgerFrier.Get() : nullptr;
  if (!frier || !frier->ValidDrop(false)) return;
  Pay();
  PlaceInCell(frier, frier->GetValidPos(), ingredientType);
  kitchen->OnActionOrder(gameObject());
}

void BurgerIngredient::ReleaseOnBurger(engine::Vector2 pos, bool mayStartBurger) {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) return;
  // The targets are tried in a fixed order and the first that accepts ends the call, so an
  // ingredient is placed and paid for once. A burger that cannot take the ingredient does not
  // block the box test after it.
  if (BurgerBase* base = kitchen->GetBurgerBase(pos, nullptr); base && base->CanPlaceIngredient(ingredientType)) {
    Pay();
    base->ApplyIngredient(ingredientType, EBurgerIngredientState::Cooked, nullptr);
    return;
  }
  if (BurgerEmptyBox* box = kitchen->GetEmptyBoxForIngredient(pos, ingredientType)) {
    Pay();
    box->AddIngredient(ingredientType, EBurgerIngredientState::Cooked);
    return;
  }
  if (!mayStartBurger) return;
  BurgerSortingGrid* grid = kitchen->burgerSortingGrid.Get();
  if (!grid || !grid->ValidDrop(false)) return;
  const engine::Vector2Int cell = grid->GetValidPos(pos);
  Pay();
  kitchen->SpawnBurgerBase(cell, ingredientType, EBurgerIngredientState::Cooked, nullptr);
  if (kitchen->IsAllTableExpand()) kitchen->SetNotiTable(static_cast<int>(EBurgerTable::Sorting));
}

// ---- sauces

void BurgerIngredientSauceBottle::StartDrag() {
  BurgerIngredient::StartDrag();
  if (engine::SpriteRenderer* holder = parentSprite.Get()) holder->SetAlpha(0.0f);
}

void BurgerIngredientSauceBottle::EndDrag() {
  BurgerIngredient::EndDrag();
  // The base class has just made the picture transparent; it is shown again so that the bottle
  // stays visible on its way back. ReturnToStartPos hides it on arrival.
  if (engine::SpriteRenderer* picture = mainSprite.Get()) picture->SetAlpha(1.0f);
}

void BurgerIngredientSauceBottle::ReturnToStartPos(std::function<void()> actionComplete) {
  engine::Ref<BurgerIngredientSauceBottle> self(this);
  // The caller's action runs first and might destroy the bottle, so the Ref is resolved after it.
  // Then the carried picture is hidden and the holder shown, which undoes StartDrag.
  BurgerIngredient::ReturnToStartPos([self, actionComplete] {
    if (actionComplete) actionComplete();
    BurgerIngredientSauceBottle* me = self.Get();
    if (!me) return;
    if (engine::SpriteRenderer* picture = me->mainSprite.Get()) picture->SetAlpha(0.0f);
    if (engine::SpriteRenderer* holder = me->parentSprite.Get()) holder->SetAlpha(1.0f);
  });
}

engine::Routine BurgerIngredientSauceBowl::IEInit() {
  co_await BurgerIngredient::IEInit();
  // Read after the base routine, which sets parentSprite and, through OnBurgerUpdate, may put the
  // tray's sprite on it. Read earlier, the sprite put back after a drag could be a different one.
  if (engine::SpriteRenderer* bowl = parentSprite.Get()) parentStartSprite = bowl->sprite();
}

void BurgerIngredientSauceBowl::StartDrag() {
  BurgerIngredient::StartDrag();
  if (engine::SpriteRenderer* bowl = parentSprite.Get()) bowl->SetSprite(parentPickingSprite);
}

void BurgerIngredientSauceBowl::EndDrag() {
  BurgerIngredient::EndDrag();
  if (engine::SpriteRenderer* picture = mainSprite.Get()) picture->SetAlpha(1.0f);
}

void BurgerIngredientSauceBowl::ReturnToStartPos(std::function<void()> actionComplete) {
  engine::Ref<BurgerIngredientSauceBowl> self(this);
  BurgerIngredient::ReturnToStartPos([self, actionComplete] {
    if (actionComplete) actionComplete();
    BurgerIngredientSauceBowl* me = self.Get();
    if (!me) return;
    if (engine::SpriteRenderer* picture = me->mainSprite.Get()) {
      engine::Tweens::Kill(picture);
      picture->SetAlpha(0.0f);
    }
    if (engine::SpriteRenderer* bowl = me->parentSprite.Get()) bowl->SetSprite(me->parentStartSprite);
  });
}

// ---- rows

void BurgerIngredientTrack::SetParentTrack(BurgerIngredientTrackControll* parent) {
  parentTrack = engine::Ref<BurgerIngredientTrackControll>(parent);
}

void BurgerIngredientTrack::DoShadow(float offsetY, float time) {
  DynamicShadow* s = shadow.Get();
  if (!s) return;
  engine::Ref<DynamicShadow> ref(s);
  // A new shadow move replaces the one in progress, which is found by its target s. A time of 0 or
  // less sets the offset at once; both ways change y and keep the current x.
  engine::Tweens::Kill(s);
  if (time <= 0.0f) {
    s->SetOffet({s->GetOffset().x, offsetY});
    return;
  }
  engine::Tweens::Float(s->GetOffset().y, offsetY, time, [ref](float y) {
    if (DynamicShadow* sh = ref.Get()) sh->SetOffet({sh->GetOffset().x, y});
  }).SetEase(engine::Ease::Linear).SetTarget(s);
}

// Switches the sources standing in the row; whether the row itself can be tapped is a separate
// flag, set by SetInteraction. After a swap the row in front has usable sources and the other one
// can be tapped.
void BurgerIngredientTrack::ActiveIngredient(bool active) {
  for (const auto& source : lstIngredientObject)
    if (BurgerIngredient* s = source.Get()) s->SetInteraction(active);
}

bool BurgerIngredientTrack::IsEmptyTrack() const {
  const auto& controller = IController<BurgerIngredientController>::Instance();
  for (const auto& source : lstIngredientObject)
    if (BurgerIngredient* s = source.Get(); s && controller.IngredientAvailable(s->ingredientType)) return false;
  return true;
}

bool BurgerIngredientTrack::ValidTouch(engine::Vector2 pos) {
  return BurgerTouchObject::ValidTouch(pos) && activeInteraction;
}

void BurgerIngredientTrack::OnEndTouch(engine::Vector2) {
  if (!Interacting()) return;
  if (BurgerIngredientTrackControll* parent = parentTrack.Get()) parent->SwapToTrack(this);
}

void BurgerIngredientTrackControll::Start() {
  // The authored places of the rows become the two resting places, so they are read before a swap
  // moves a row: track1 gives the top one, track2 the bottom one.
  if (track1) {
    const engine::Vector3 p = track1->transform().localPosition();
    trackTopPos = {p.x, p.y};
    track1->SetParentTrack(this);
  }
  if (track2) {
    const engine::Vector3 p = track2->transform().localPosition();
    trackBottomPos = {p.x, p.y};
    track2->SetParentTrack(this);
  }
  StartRoutine(IEChooseTrack());
}

engine::Routine BurgerIngredientTrackControll::IEChooseTrack() {
  auto exists = [] { return GameplayManager::Instance() != nullptr; };
  co_await engine::WaitUntil(exists);
  auto ready = [] {
    GameplayManager* gm = GameplayManager::Instance();
    return gm && gm->Initialized();
  };
  co_await engine::WaitUntil(ready);
  co_await engine::WaitSeconds(0.5f);
  ActiveTrack2(track2 && !track2->IsEmptyTrack());
}

void BurgerIngredientTrackControll::ActiveTrack2(bool active) {
  // With two rows in use, track1 is brought forward by the same animated swap a tap causes. With
  // one, track1 drops straight to the bottom place and is not tappable itself, as there is nothing
  // to swap with.
  if (active) {
    SwapToTrack(track1.Get());
    activeTrack2 = true;
    return;
  }
  if (BurgerIngredientTrack* t2 = track2.Get()) {
    t2->ActiveIngredient(false);
    t2->SetInteraction(false);
    t2->DoShadow(0.0f, 0.0f);
  }
  if (BurgerIngredientTrack* t1 = track1.Get()) {
    t1->ActiveIngredient(true);
    t1->SetInteraction(false);
    engine::Transform& t = t1->transform();
    t.SetLocalPosition({trackBottomPos.x, trackBottomPos.y, t.localPosition().z});
    t1->DoShadow(0.0f, 0.0f);
  }
}

void BurgerIngredientTrackControll::SwapToTrack(BurgerIngredientTrack* showTrack) {
  BurgerIngredientTrack* show = showTrack;
  BurgerIngredientTrack* hide = show == track1.Get() ? track2.Get() : track1.Get();
  if (!show) return;
  for (BurgerIngredientTrack* t : {show, hide}) {
    if (!t) continue;
    t->ActiveIngredient(false);
    t->SetInteraction(false);
  }
  // The swap has two halves, 0.5 s each at the default timeMove of 1. First the row to hide moves
  // to local y trackMoveDistance and its shadow offset goes to 0. Then the sorting offsets change,
  // that row goes to the bottom place, and the shown row moves to the top place with a shadow
  // offset of -shadowDistance.
  const float half = timeMove / 2.0f;
  engine::Ref<BurgerIngredientTrack> showRef(show), hideRef(hide);
  engine::Ref<BurgerIngredientTrackControll> self(this);
  auto secondHalf = [self, showRef, hideRef, half] {
    BurgerIngredientTrackControll* me = self.Get();
    BurgerIngredientTrack* s = showRef.Get();
    if (!me || !s) return;
    BurgerIngredientTrack* h = hideRef.Get();
    if (h && h->sortingOrderController) h->sortingOrderController->SetOffset(0);
    if (s->sortingOrderController) s->sortingOrderController->SetOffset(100);
    if (h) engine::Tweens::LocalMoveY(h->transform(), me->trackBottomPos.y, half).SetEase(engine::Ease::Linear);
    s->DoShadow(-me->shadowDistance, half);
    engine::Tweens::LocalMoveY(s->transform(), me->trackTopPos.y, half)
        .SetEase(engine::Ease::Linear)
        .OnComplete([showRef, hideRef] {
          if (BurgerIngredientTrack* arrived = showRef.Get()) arrived->ActiveIngredient(true);
          if (BurgerIngredientTrack* other = hideRef.Get()) other->SetInteraction(true);
        });
  };
  if (hide) {
    hide->DoShadow(0.0f, half);
    engine::Tweens::LocalMoveY(hide->transform(), trackMoveDistance, half)
        .SetEase(engine::Ease::Linear)
        .OnComplete(secondHalf);
  } else {
    // With no row to move away, the first half is just waited out, so the timing stays the same.
    engine::Tweens::DelayedCall(half, secondHalf);
  }
}

}  // namespace Quelt::BurgerMode
