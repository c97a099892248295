/*
 * Runs one piece of food on the grill or in the frier, from its landing until it leaves the
 * station. SetIngredient resets the pooled object and plays the drop, the landing starts
 * IECookingWait, and StartCooking lets Update raise cookingPercent: 1 means cooked, 2 means burnt.
 * Releasing a drag decides where the piece goes: bin, other side, burger, box or a new burger on
 * the sorting table. The flags landed_, cooking and despawning guard these stages, since landings,
 * tweens and routines can finish after the piece has moved on. Despawn frees the cell and returns
 * the object to the pool.
 */
#include "burger/kitchen/BurgerCookingLayer.h"

#include <cmath>

#include "app/quests/AchievementController.h"
#include "burger/BoosterController.h"
#include "burger/BurgerTutorialController.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "app/startup/DataSystem.h"
#include "core/DebugCustom.h"
#include "core/pooling/ObjectPooler.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/tutorial/TutCircle.h"

namespace Quelt::BurgerMode {

namespace {

BurgerTutorialController* Tutorial() { return BurgerTutorialController::_Instance(); }

// Without a tutorial controller a step counts as complete, so nothing waits for a tutorial that
// isn't there.
bool TutComplete(EBurgerTutorial step) {
  BurgerTutorialController* t = Tutorial();
  return !t || t->GetTutComplete(step);
}

void ShowEmoji(engine::Vector2 at, EEmotion emotion) {
  if (EmojiController* emoji = EmojiController::Instance()) emoji->ShowEmoji(at, emotion, 0.5f);
}

void DeactiveTutCircle() {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerCookingScene* scene = kitchen ? kitchen->burgerCookingScene.Get() : nullptr;
  if (scene && scene->TutCircle) scene->TutCircle->DeactiveTut();
}

}  // namespace

// ---- clock

void BurgerCookingClock::SetFill(float value) {
  // The value covers two laps of the dial: 0 to 1 while cooking, 1 to 2 while burning.
  fill = value;
  const bool fast = IController<BoosterController>::Instance().IsBoosterActive(EBooster::FastCooking);
  if (speedUpObject) speedUpObject->SetActive(value > 0.0f && value < 1.0f && fast);
  // On each lap the top picture grows over the look of the stage before: cooked over uncooked,
  // then burnt over cooked with the fire lit.
  if (value < 1.0f) {
    if (fillBack) fillBack->SetSprite(fillUncooked);
    if (fillTop) fillTop->SetSprite(fillCooked);
    if (fire) fire->gameObject()->SetActive(false);
  } else if (value < 2.0f) {
    if (fillBack) fillBack->SetSprite(fillCooked);
    if (fillTop) fillTop->SetSprite(fillBurnt);
    if (fire) fire->gameObject()->SetActive(true);
  }
  const float drawn = DrawnFill();
  if (fillTop) fillTop->material().SetFloat("_Fill", drawn);
  if (tick) {
    engine::Transform& t = tick->transform();
    engine::Vector3 e = t.localEulerAngles();
    // The hand turns clockwise with the drawn share: a fill of 1.25 draws as 0.25 and puts it at
    // -90 degrees.
    t.SetLocalEulerAngles({e.x, e.y, drawn * -360.0f});
  }
}

// Starts the dial over for the burning lap: exactly 1 draws as 0, and 1.5 as 0.5.
float BurgerCookingClock::DrawnFill() const { return fill >= 1.0f && fill < 2.0f ? fill - 1.0f : fill; }

// ---- layer: spawn and pictures

engine::Vector2 BurgerCookingLayer::WorldPos() const {
  engine::Vector3 p = transform().position();
  return {p.x, p.y};
}

void BurgerCookingLayer::OnSpawn() {
  // Arms Despawn, which does its work once for each spawn.
  spawned_ = true;
  gameObject()->SetActive(true);
}

engine::Routine BurgerCookingLayer::IEInit() {
  // Applies the last requested clock state again after a settings change, which is why ActiveClock
  // remembers it.
  settingListener_ = engine::Events::Listen("EVENT_ON_GAME_SETTING_CHANGE", [this] { ActiveClock(needActiveClock); });
  co_await TouchObject::IEInit();
}

void BurgerCookingLayer::ResetToStart() {
  // Saved before the base call, so the decision below rests on the state from before the reset.
  const bool wasActive = isActive;
  BurgerDragingObject::ResetToStart();
  // Touchable only once it has landed (and waits) or cooks.
  SetActive(wasActive && (cooking || landed_));
}

void BurgerCookingLayer::OnDestroy() { settingListener_.Dispose(); }

// Prepares a pooled piece for a new use in the given cell. Everything left from its last use is
// cleared first, and it stays untouchable until it has landed.
void BurgerCookingLayer::SetIngredient(engine::Vector2Int cell, EBurgerIngredient newIngredient) {
  despawning = false;
  playedSpeedUp = false;
  landed_ = false;
  cooking = false;
  cookingPercent = 0.0f;
  gridId = cell;
  ingredient = newIngredient;
  ingredientState = EBurgerIngredientState::Raw;
  SetActive(false);

  const BurgerIngredientConfig* row = DataSystem::Get<DataBurgerIngredient>().GetConfig(newIngredient);
  // An ingredient without a config row gets a default config, not the one from the previous use.
  config = row ? *row : BurgerIngredientConfig{};
  cookingType = config.cookingType;
  // Grill pieces start with the flag set, and Flip clears it before the second side cooks; fried
  // ones start with it clear.
  fliped = cookingType == EBurgerCookingType::Grill;

  // A flip cut short could have left the visual in mid-air or squashed to zero width, so its
  // tweens are stopped and its pose restored.
  if (engine::GameObject* v = visual.Get()) {
    engine::Tweens::Kill(v);
    v->transform().SetLocalPosition({0, 0, 0});
    v->transform().SetLocalScale({1, 1, 1});
  }

  GameplayBurger* kitchen = GameplayBurger::_Instance();
  // Cleared first, so a piece whose station is not found does not keep following the one from its
  // last use.
  _targetFollow = {};
  if (kitchen && cookingType == EBurgerCookingType::Grill) {
    if (BurgerGrill* grill = kitchen->burgerGrill.Get()) _targetFollow = engine::Ref<SortingOrderOverride>(grill->visualChild.Get());
  } else if (kitchen && cookingType == EBurgerCookingType::Fried) {
    if (BurgerFrier* frier = kitchen->burgerFrier.Get()) {
      if (BurgerFrierAnim* basket = frier->GetFrierAnim(cell)) basket->SetIngredient(this);
      _targetFollow = engine::Ref<SortingOrderOverride>(frier->sortingOrderController.Get());
    }
  }
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetOffset(1);
    sorting->SetTarget(_targetFollow.Get());
  }

  // Needs the ingredient, its state and the flip flag from above.
  SetVisual();

  // The smoke becomes a sibling of the piece at the same spot. From here Update moves it along,
  // and Despawn takes it back as a child.
  if (engine::GameObject* smoke = smokeEffect.Get()) {
    const engine::Vector3 p = transform().position();
    smoke->SetParent(gameObject()->parent(), true);
    smoke->transform().SetPosition(p);
    smoke->SetActive(false);
  }

  if (!kitchen) return;
  // The landing ends later, when the piece may be destroyed, back in the pool, on its way out or
  // inactive. The callback checks all four before it starts the routine.
  engine::Ref<BurgerCookingLayer> self(this);
  kitchen->PlayDropAnim(ingredient, EBurgerIngredientState::Raw, fliped, sortingOrderController.Get(), 10, gameObject(),
                        {0, 0}, [self] {
                          BurgerCookingLayer* me = self.Get();
                          if (me && me->spawned_ && !me->despawning && me->gameObject()->activeInHierarchy())
                            me->StartRoutine(me->IECookingWait());
                        });
}

// Sets up two pictures: the main one with the current look, and above it the cooked look, which
// Update fades in. Both start invisible, so a caller that wants the piece seen must raise the main
// one's alpha afterwards. The piece must already be in its place, because startPos is taken from
// where it stands.
void BurgerCookingLayer::SetVisual() {
  if (BurgerIngredientLayer* main = mainLayer.Get()) {
    main->gameObject()->SetActive(true);
    main->SetIngredient(ingredient, ingredientState, fliped);
    main->SetAlpha(0.0f);
  }
  if (BurgerIngredientLayer* sub = subLayer.Get()) {
    sub->gameObject()->SetActive(true);
    sub->SetIngredient(ingredient, EBurgerIngredientState::Cooked, fliped);
    sub->SetAlpha(0.0f);
  }
  const engine::Vector3 local = transform().localPosition();
  startPos = {local.x, local.y};
  if (clock) clock->gameObject()->SetActive(false);
}

engine::Routine BurgerCookingLayer::IECookingWait() {
  // The drop animation has shown the food until now; the piece's own picture takes over.
  if (BurgerIngredientLayer* main = mainLayer.Get()) main->SetAlpha(1.0f);
  landed_ = true;
  if (!TutComplete(EBurgerTutorial::CookingActive)) {
    // Waiting: it can be picked up, but only a bin takes it.
    SetActive(true);
    auto done = [] { return TutComplete(EBurgerTutorial::CookingActive); };
    co_await engine::WaitUntil(done);
  }
  // The piece may have been thrown into a bin during the wait.
  if (!despawning) StartCooking();
}

void BurgerCookingLayer::StartCooking() {
  cookingPercent = 0.0f;
  cooking = true;
  SetActive(true);
  // The clock goes on before its fill is reset, and the zero replaces whatever the last use left
  // on the dial.
  ActiveClock(true);
  if (clock) clock->SetFill(0.0f);
  if (engine::GameObject* smoke = smokeEffect.Get()) smoke->SetActive(true);
}

// ---- cooking

void BurgerCookingLayer::Update() {
  BurgerDragingObject::Update();
  // Once the piece is leaving, the smoke stays where it was.
  if (!despawning)
    if (engine::GameObject* smoke = smokeEffect.Get()) smoke->transform().SetPosition(transform().position());
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen || !kitchen->canCountTimer) return;
  // Lifting the piece pauses its cooking, and a burnt piece has nothing further to count.
  if (ingredientState == EBurgerIngredientState::Burned || dragging || !cooking || despawning || !isActive) return;
  const float dt = engine::Time::deltaTime();
  if (ingredientState == EBurgerIngredientState::Raw) {
    // Progress is a share of the cooking time: at 8 seconds and frames of 0.02 seconds each frame
    // adds 0.0025, so the piece is done after 400 frames.
    cookingPercent += dt / kitchen->GetCookingTime(ingredient);
    if (BurgerIngredientLayer* sub = subLayer.Get()) sub->SetAlpha(cookingPercent);
    if (cookingPercent >= 1.0f) OnCookDone();
  } else if (ingredientState == EBurgerIngredientState::Cooked) {
    if (kitchen->GetActiveBurn()) {
      // overCookTime spans the stretch from 1 to 2: at 10 seconds a piece reaches 1.5 after 5
      // seconds. While burning is switched off, a cooked piece keeps its value.
      cookingPercent += dt / config.overCookTime;
      if (cookingPercent >= 2.0f) OnBurned();
    }
  }
  // Comes after the state changes, so the dial starts its burning lap in the same frame in which
  // the piece is done.
  if (clock) clock->SetFill(cookingPercent);
}

// The main picture takes over the cooked look just as the fading one has reached full strength, so
// hiding the latter causes no visible jump.
void BurgerCookingLayer::OnCookDone() {
  ingredientState = EBurgerIngredientState::Cooked;
  if (BurgerIngredientLayer* main = mainLayer.Get()) {
    main->SetIngredient(ingredient, ingredientState, fliped);
    main->SetAlpha(1.0f);
  }
  if (BurgerIngredientLayer* sub = subLayer.Get()) sub->gameObject()->SetActive(false);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  // Without burning there is no second lap for the clock to show.
  if (kitchen && !kitchen->GetActiveBurn()) ActiveClock(false);
  ShowEmoji(GetInteractionCenter(), EEmotion::Happy);
  if (kitchen) {
    kitchen->SetNotiTable(static_cast<int>(EBurgerTable::Cooking));
    kitchen->OnActionOrder(gameObject());
  }
}

// The last cooking state: Update stops counting from here, and EndDrag no longer brings the clock
// back.
void BurgerCookingLayer::OnBurned() {
  ingredientState = EBurgerIngredientState::Burned;
  if (BurgerIngredientLayer* main = mainLayer.Get()) {
    main->SetIngredient(ingredient, ingredientState, fliped);
    main->SetAlpha(1.0f);
  }
  ActiveClock(false);
  if (engine::GameObject* smoke = smokeEffect.Get()) smoke->SetActive(false);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (kitchen && cookingType == EBurgerCookingType::Fried)
    if (BurgerFrier* frier = kitchen->burgerFrier.Get())
      if (BurgerFrierAnim* basket = frier->GetFrierAnim(gridId)) basket->PlayIdleAnim();
  ShowEmoji(GetInteractionCenter(), EEmotion::Angry);
  IController<AchievementController>::Instance().UpdateProgress(EQuestAction::BurntIngredient, 1, false);
  BurgerTutorialController* tutorial = Tutorial();
  // The second check keeps another burnt piece from restarting a hand that is already showing.
  if (tutorial && !tutorial->GetTutComplete(EBurgerTutorial::BurntItem) &&
      !tutorial->IsActiveTutHand(EBurgerTutorial::BurntItem)) {
    BurgerTable* table = kitchen ? kitchen->burgerCookingTable.Get() : nullptr;
    BurgerTrashBin* bin = table ? table->trashBin.Get() : nullptr;
    // Without a bin the hand starts and ends on the piece itself.
    const engine::Vector2 end = bin ? bin->GetInteractionCenter() : GetInteractionCenter();
    tutorial->ActiveTutHand(EBurgerTutorial::BurntItem, ETutHandAction::Drag, GetInteractionCenter(), end,
                            ESortingLayer::CookingSceneFly);
  }
  if (kitchen) kitchen->OnActionOrder(gameObject());
}

// Turns the piece over to cook its second side. The state returns to Raw, so Update counts from 0
// to 1 once more, and the piece is inactive in the air, which stops both touches and cooking.
void BurgerCookingLayer::Flip() {
  ActiveClock(false);
  engine::GameObject* v = visual.Get();
  if (v) engine::Tweens::Kill(v);
  fliped = false;
  SetActive(false);
  // In the air it must not be sorted with the grill, so it lets go of the station and moves to the
  // flying layer; comeBack attaches it again.
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetTarget(nullptr);
    sorting->SetLayer(ESortingLayer::CookingSceneFly);
  }
  ingredientState = EBurgerIngredientState::Raw;
  if (GameplayBurger* kitchen = GameplayBurger::_Instance()) kitchen->OnActionOrder(gameObject());

  engine::Ref<BurgerCookingLayer> self(this);
  auto comeBack = [self] {
    BurgerCookingLayer* me = self.Get();
    if (!me || me->despawning) return;
    me->SetActive(true);
    me->FollowStation();
    me->ActiveClock(true);
  };
  // With no visual to animate, the turn takes place at once.
  if (!v) {
    cookingPercent = 0.0f;
    SetVisual();
    if (BurgerIngredientLayer* main = mainLayer.Get()) main->SetAlpha(1.0f);
    comeBack();
    return;
  }
  engine::Transform& t = v->transform();
  const engine::Vector3 start = t.localPosition();
  const float height = highFlip;
  engine::Ref<engine::GameObject> vref(v);
  // A parabola that starts and ends at the resting height: the factor is 0 at k = 0, 0.75 at 0.25,
  // 1 at 0.5 and 0 again at 1.
  engine::Tweens::Float(0.0f, 1.0f, timeFlip, [vref, start, height](float k) {
    if (engine::GameObject* go = vref.Get())
      go->transform().SetLocalPosition({start.x, start.y + height * 4.0f * k * (1.0f - k), start.z});
  }).SetEase(engine::Ease::Linear).SetTarget(v).OnComplete(comeBack);
  const engine::Vector3 scale = t.localScale();
  // The turn is faked by squeezing the width to zero over the first half and opening it to 1 over
  // the second. The pictures are swapped in between, when the piece has no width and the change
  // can't be seen.
  engine::Tweens::Scale(t, engine::Vector3{0.0f, scale.y, scale.z}, timeFlip * 0.5f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, vref, scale] {
        BurgerCookingLayer* me = self.Get();
        engine::GameObject* go = vref.Get();
        if (!me || !go) return;
        me->cookingPercent = 0.0f;
        me->SetVisual();
        // SetVisual has just made both pictures invisible, so the main one is raised again.
        if (BurgerIngredientLayer* main = me->mainLayer.Get()) main->SetAlpha(1.0f);
        engine::Tweens::Scale(go->transform(), engine::Vector3{1.0f, scale.y, scale.z}, me->timeFlip * 0.5f)
            .SetEase(engine::Ease::Linear);
      });
}

// Draws the piece one step above its station again after a drag or a flip.
void BurgerCookingLayer::FollowStation() {
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetOffset(1);
    sorting->SetTarget(_targetFollow.Get());
  }
}

void BurgerCookingLayer::ActiveClock(bool active) {
  // Recorded even without a clock object, for the settings listener in IEInit.
  needActiveClock = active;
  if (clock) clock->gameObject()->SetActive(active);
  if (active && IController<BoosterController>::Instance().IsBoosterActive(EBooster::FastCooking)) PlaySpeedUp();
}

void BurgerCookingLayer::PlaySpeedUp() {
  // The effect plays at most once for each SetIngredient, so the second side of a flipped piece
  // does not repeat it.
  if (playedSpeedUp || ingredientState != EBurgerIngredientState::Raw) return;
  const engine::Vector2 c = GetInteractionCenter();
  if (ObjectPooler* pooler = ObjectPooler::Instance())
    pooler->PlayGameFx(EAnimationEffectType::SpeedUp, {c.x, c.y, 0.0f}, 1.5f, 0.0f, 1);
  playedSpeedUp = true;
}

// ---- touch

bool BurgerCookingLayer::ValidTouch(engine::Vector2 pos) {
  return BurgerDragingObject::ValidTouch(pos) && !despawning && isActive;
}

void BurgerCookingLayer::StartDrag() {
  // Let go of the station first, so the held piece is no longer sorted with it.
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  BurgerDragingObject::StartDrag();
  ActiveClock(false);
}

void BurgerCookingLayer::EndDrag() {
  BurgerDragingObject::EndDrag();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  const bool burning = kitchen && kitchen->GetActiveBurn();
  // The clock returns just where there is something left to count: a raw piece, or a cooked one
  // that can burn. A piece on its way out keeps it hidden.
  if (!despawning && cooking &&
      (ingredientState == EBurgerIngredientState::Raw || (ingredientState == EBurgerIngredientState::Cooked && burning)))
    ActiveClock(true);
  FollowStation();
  DeactiveTutCircle();
}

// Tries the places for a released piece in a fixed order: bin, flip, existing burger, empty box,
// then a new burger on the sorting grid. Whatever fits nowhere ends its drag and stays a cooking
// piece.
void BurgerCookingLayer::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (!kitchen) {
    EndDrag();
    return;
  }
  // The bin comes first and takes food in any state, raw and burnt included.
  if (BurgerTrashBin* bin = kitchen->GetTrashBin(pos)) {
    // Set before EndDrag, which would otherwise bring the clock back for a raw piece.
    despawning = true;
    const engine::Vector3 binWorld = bin->transform().position();
    engine::GameObject* parent = gameObject()->parent();
    // startPos is in the parent's space, so the bin's world position has to be converted before it
    // replaces the cell's.
    const engine::Vector3 local = parent ? parent->transform().InverseTransformPoint(binWorld) : binWorld;
    startPos = {local.x, local.y};
    engine::Ref<BurgerCookingLayer> self(this);
    auto gone = [self] {
      if (BurgerCookingLayer* me = self.Get()) me->Despawn();
    };
    // Either branch ends in Despawn after half a second, with or without a picture to fade.
    if (BurgerIngredientLayer* main = mainLayer.Get()) main->FadeOut(0.5f, gone);
    else engine::Tweens::DelayedCall(0.5f, gone);
    EndDrag();
    if (BurgerTutorialController* tutorial = Tutorial())
      if (!tutorial->GetTutComplete(EBurgerTutorial::BurntItem)) tutorial->HideTutHand(EBurgerTutorial::BurntItem);
    return;
  }
  // Food that is still waiting or raw can go nowhere but the bin.
  if (!cooking || ingredientState == EBurgerIngredientState::Raw) {
    EndDrag();
    return;
  }
  // Checked ahead of the burgers and boxes, so a piece still due for turning is not served half
  // done.
  if (CheckActionFlip()) {
    // The drag must end before the flip starts: EndDrag attaches the piece to its station and may
    // show the clock, and Flip undoes both for the time in the air.
    EndDrag();
    Flip();
    return;
  }
  if (BurgerBase* base = kitchen->GetBurgerBase(pos, nullptr); base && base->CanPlaceIngredient(ingredient)) {
    base->ApplyIngredient(ingredient, ingredientState, nullptr);
    EndDrag();
    Despawn();
    return;
  }
  if (BurgerEmptyBox* box = kitchen->GetEmptyBoxForIngredient(pos, ingredient)) {
    box->AddIngredient(ingredient, ingredientState);
    EndDrag();
    Despawn();
    return;
  }
  BurgerSortingGrid* grid = kitchen->burgerSortingGrid.Get();
  if (!grid || !grid->EmptySlot(1)) {
    EndDrag();
    return;
  }
  const engine::Vector2Int cell = grid->GetValidPos();
  if (kitchen->DayId > 1) kitchen->SetNotiTable(static_cast<int>(EBurgerTable::Sorting));
  EndDrag();
  // Stops any movement still running on the piece, so it is handed over from where it stands.
  // Unlike the branches above there is no Despawn here: the piece goes along with the call, and
  // SetBurgerBase despawns it.
  engine::Tweens::Kill(gameObject());
  kitchen->SpawnBurgerBase(cell, ingredient, ingredientState, this);
}

// ---- hand-over and leaving

void BurgerCookingLayer::SetBurgerBase(BurgerBase* burgerBase, std::function<void()> actionMoveComplete) {
  DebugCustom::Log("SetBurgerBase");
  ActiveClock(false);
  // Stops cooking and touches for the time the piece still needs to reach the burger.
  despawning = true;
  SetActive(false);
  engine::Tweens::Kill(gameObject());
  // The callback runs even without a burger, so a caller waiting for it is not left hanging.
  if (!burgerBase) {
    if (actionMoveComplete) actionMoveComplete();
    Despawn();
    return;
  }
  // Keeps the world position, so the local position below tells how far the piece still is from
  // the burger.
  gameObject()->SetParent(burgerBase->gameObject(), true);
  const engine::Vector3 local = transform().localPosition();
  // Beyond 5 units the piece slides over in half a second; nearer ones finish at once. An offset
  // of (3, 4) measures exactly 5 and does not slide.
  if (engine::Vector2{local.x, local.y}.Magnitude() > 5.0f) {
    engine::Ref<BurgerCookingLayer> self(this);
    engine::Tweens::LocalMove(transform(), {0.0f, 2.0f, 0.0f}, 0.5f).OnComplete([self, actionMoveComplete] {
      DebugCustom::Log("Move Cooking Layer Complete");
      if (actionMoveComplete) actionMoveComplete();
      if (BurgerCookingLayer* me = self.Get()) me->Despawn();
    });
    return;
  }
  DebugCustom::Log("Set BurgerBase Complete");
  if (actionMoveComplete) actionMoveComplete();
  Despawn();
}

void BurgerCookingLayer::Despawn() {
  // Several paths can end here for the same piece. A second run could free a cell that a newer
  // piece has taken and return the object to the pool twice.
  if (!spawned_) return;
  spawned_ = false;
  DebugCustom::Log("Despawn");
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  // Frees the cell while gridId and cookingType still name it; gridId is cleared further down.
  if (kitchen && gridId != kNoCell) {
    if (cookingType == EBurgerCookingType::Grill) {
      if (BurgerGrill* grill = kitchen->burgerGrill.Get()) grill->ReleaseGrid(gridId);
    } else if (cookingType == EBurgerCookingType::Fried) {
      if (BurgerFrier* frier = kitchen->burgerFrier.Get()) frier->ReleaseGrid(gridId);
    }
  }
  if (kitchen) kitchen->RemoveBurgerCookingLayer(this);
  // A landing still under way goes back to the pool without its callback.
  for (BurgerDropAnim* landing : gameObject()->GetComponentsInChildren<BurgerDropAnim>()) landing->Despawn();
  startSortingLayer = ESortingLayer::CookingSceneObject;
  _targetFollow = {};
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  for (BurgerIngredientLayer* layer : {mainLayer.Get(), subLayer.Get()}) {
    if (!layer) continue;
    layer->SetAlpha(0.0f);
    layer->gameObject()->SetActive(false);
  }
  // Also withdraws the remembered wish, so a settings change does not show the clock of a pooled
  // piece.
  ActiveClock(false);
  SetActive(false);
  cooking = false;
  landed_ = false;
  dragging = false;
  gridId = kNoCell;
  gameObject()->SetActive(false);
  if (engine::GameObject* smoke = smokeEffect.Get()) {
    // Becomes a child again, so the smoke travels into the pool with its piece.
    smoke->SetParent(gameObject(), false);
    smoke->SetActive(false);
  }
  // Has to come last: from here on the pool may hand the object out again.
  ObjectPooler::Despawn(this);
}

}  // namespace Quelt::BurgerMode
