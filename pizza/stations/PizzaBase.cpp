/*
 * Turns the kitchen's state changes, the player's touches and the frame clock into what the pizza
 * shows and where it goes. The kitchen's state event starts the fade-in and later marks where the
 * baked pizza came out, while the touch handlers read the current state anew on each call.
 * StartBaking moves the pizza to the oven mouth by tween, then Update carries it along the rail,
 * swaps the baked look on the way and reports the end. Painting, toppings, cuts and baking share
 * CurrentStatus and the piece lists, which ResetVisual empties together. Whatever adds a piece or
 * a line must renumber the sorting orders afterwards.
 */
#include "pizza/stations/PizzaBase.h"

#include <algorithm>
#include <cmath>

#include "app/startup/DataSystem.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "core/HelperGeometry.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/ResolutionManager.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/touch/TouchController.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataTutorial.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaHelper.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"
#include "pizza/stations/Boxing.h"
#include "pizza/stations/Cutting.h"
#include "pizza/stations/Oven.h"
#include "pizza/stations/Painting.h"
#include "pizza/stations/StationSupport.h"
#include "pizza/stations/Toppings.h"

namespace Quelt::PizzaMode {

// The order of the tests is the priority where zones overlap: (true, true, false) gives Oven,
// although the point also lies on the cutting board.
EPizzaDrop ChooseDrop(bool inOven, bool inCutBoard, bool inOpenBox) {
  if (inOven) return EPizzaDrop::Oven;
  if (inCutBoard) return EPizzaDrop::CutBoard;
  if (inOpenBox) return EPizzaDrop::Box;
  return EPizzaDrop::None;
}

// Passes first walk through the dough pictures, and only then does the burn level rise. With 2
// pictures and 3 burn levels, counts 0 and 1 give pictures 0 and 1 with burn 0; count 2 keeps
// picture 1 with burn 2 - 2 + 1 = 1, count 3 gives burn 2, and count 4 stays at 2.
BakeLook GetBakeLook(int bakeCount, int pictures, int burnLevels) {
  BakeLook look;
  // Without pictures the look stays 0/0, so picture is no valid index then; SwapToBaked checks
  // bakeState for empty before using it.
  if (pictures <= 0) return look;
  if (bakeCount < pictures) {
    look.picture = std::max(bakeCount, 0);
    return look;
  }
  look.picture = pictures - 1;
  // The outer max matters for an empty burn table: burnLevels - 1 is then -1, and the result must
  // still be 0, which means no overlay change.
  look.burnLevel = std::max(0, std::min(bakeCount - pictures + 1, burnLevels - 1));
  return look;
}

// ---------------------------------------------------------------- life

engine::Routine PizzaBase::IEInit() {
  co_await PizzaDragingObject::IEInit();
  // A non-zero stateListener_ means the callback is already registered, so a second init does not
  // make each state change run twice.
  if (GameplayPizza* kitchen = Kitchen(); kitchen && !stateListener_)
    stateListener_ = kitchen->OnPizzaStateChange.Add([this] { OnUpdateState(); });
}

// The registered callback captures a raw this, so it has to leave the kitchen's event before the
// object goes.
void PizzaBase::OnDestroy() {
  if (GameplayPizza* kitchen = Kitchen(); kitchen && stateListener_) kitchen->OnPizzaStateChange.Remove(stateListener_);
  stateListener_ = 0;
  burnTween_.Kill();
}

// The routine is stopped before the look is cleared, otherwise it could drop further pieces on the
// fresh pizza. A stopped routine never reaches its own last line, so autoToping_ is cleared by
// hand here.
void PizzaBase::ResetToStart() {
  autoTopingRoutine_.Stop();
  autoToping_ = false;
  bakingMove = false;
  bakingFaded = false;
  PizzaDragingObject::ResetToStart();
  ResetVisual();
}

// Gives null for a hand that is not set, which both callers accept: showing it does nothing and
// asking reports it as hidden.
engine::GameObject* PizzaBase::HandObject(TutHand hand) const {
  switch (hand) {
    case TutHand::SpareSauce: return tutHandSpareSauce.Get();
    case TutHand::BakePizza: return tutHandBakePizza.Get();
    case TutHand::CutPizza: return tutHandCutPizza.Get();
  }
  return nullptr;
}

void PizzaBase::ShowTutHand(TutHand hand, bool show) {
  if (engine::GameObject* go = HandObject(hand)) go->SetActive(show);
}

bool PizzaBase::TutHandShown(TutHand hand) const {
  engine::GameObject* go = HandObject(hand);
  return go && go->activeSelf();
}

// Leaves an invisible, unbaked pizza with an empty status; FadeIn is what makes the dough visible
// again. It leaves position and running movement alone, which ResetToStart deals with.
void PizzaBase::ResetVisual() {
  CurrentStatus = PizzaStatus{};
  PizzaBoard* board = pizzaBoard.Get();
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetTarget(board ? board->sortingOrderController.Get() : nullptr);
    sorting->SetOffset(2);
    sorting->FetchSortingOrder();
  }
  ShowTutHand(TutHand::SpareSauce, false);
  ShowTutHand(TutHand::BakePizza, false);
  ShowTutHand(TutHand::CutPizza, false);
  // A burn fade still running would write its alpha over the zero set below.
  burnTween_.Kill();
  if (SpriteFade* fade = visualBase.Get()) {
    fade->ResetToStart();
    if (engine::SpriteRenderer* sr = fade->mainRenderer.Get()) {
      if (!bakeState.empty()) sr->SetSprite(bakeState[0]);
      sr->SetAlpha(0.0f);
    }
  }
  if (engine::SpriteRenderer* burn = burnLayer.Get()) burn->SetAlpha(0.0f);
  if (ToppingSupport* ring = toppingSupport.Get()) ring->SetShown(false);
  for (auto& layer : topingLayer)
    if (PizzaLayer* l = layer.Get()) l->ResetVisual();
  // Pieces and cut lines are despawned before their lists are cleared, because the lists are what
  // this class finds them by.
  for (auto& piece : lstTopping)
    if (PizzaToping* t = piece.Get()) t->Despawn();
  lstTopping.clear();
  for (auto& line : lstCutLines)
    if (CutLine* c = line.Get()) c->Despawn();
  lstCutLines.clear();
  // Comes last, when the lists are empty, so that only the dough, the layers, the ring and the
  // burn overlay are numbered.
  SetSortingOrder(0);
}

void PizzaBase::FadeIn() {
  ResetVisual();
  // From here touches are directed at the pizza, even while it is still fading in.
  if (TouchController* tc = TouchController::Instance()) tc->AssignTouchObject(this);
  SpriteFade* fade = visualBase.Get();
  engine::SpriteRenderer* sr = fade ? fade->mainRenderer.Get() : nullptr;
  if (!sr) return;
  sr->SetAlpha(0.0f);
  engine::Ref<engine::SpriteRenderer> srRef(sr);
  engine::Ref<PizzaBase> self(this);
  engine::Tween t = engine::Tweens::Float(0.0f, 1.0f, 0.5f, [srRef](float a) {
    if (srRef) srRef->SetAlpha(a);
  });
  t.SetTarget(sr);
  // The first sauce lesson waits until the dough is fully visible. The pizza is looked up again
  // through its Ref, since half a second has passed and it may be gone.
  t.OnComplete([self] {
    PizzaBase* me = self.Get();
    PizzaTutorialController* tutorial = Tutorial();
    if (!me || !tutorial || tutorial->IsCompleteTutFirstSauce()) return;
    auto focusSauce = [self] {
      PizzaBase* p = self.Get();
      if (IngredientBox* box = p ? p->tomatoSauce.Get() : nullptr) box->SetFocusTut(ETutFocusAction::None);
    };
    GameplayPizza* kitchen = Kitchen();
    PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr;
    // With a scene the sauce box is highlighted when the view has arrived; without one it is
    // highlighted at once, so the lesson goes on either way.
    if (scene) scene->FocusTo(me, focusSauce);
    else focusSauce();
    ShowBanner(Helper::GetI2Translation(DataSystem::Get<DataTutorial>().txtSauce), true, false, EBanerPosition::Bottom, 0.0f);
  });
}

void PizzaBase::SetSortingOrder(int order) {
  int s = order;
  if (SpriteFade* fade = visualBase.Get())
    if (engine::SpriteRenderer* sr = fade->mainRenderer.Get()) sr->SetSortingOrder(s);
  for (auto& layer : topingLayer)
    if (PizzaLayer* l = layer.Get())
      if (engine::SpriteRenderer* sr = l->visualBase.Get()) sr->SetSortingOrder(++s);
  if (ToppingSupport* ring = toppingSupport.Get())
    if (engine::SpriteRenderer* sr = ring->spriteRenderer.Get()) sr->SetSortingOrder(++s);
  for (auto& piece : lstTopping)
    if (PizzaToping* t = piece.Get())
      if (SpriteFade* f = t->spriteFade.Get())
        if (engine::SpriteRenderer* sr = f->mainRenderer.Get()) sr->SetSortingOrder(++s);
  for (auto& line : lstCutLines)
    if (CutLine* c = line.Get())
      if (engine::SpriteRenderer* sr = c->spr.Get()) sr->SetSortingOrder(++s);
  if (engine::SpriteRenderer* burn = burnLayer.Get()) burn->SetSortingOrder(++s);
}

// The dough holds the lowest order, so passing its value back to SetSortingOrder renumbers
// everything above it without shifting the pizza as a whole.
int PizzaBase::SortingBase() const {
  const SpriteFade* fade = visualBase.Get();
  const engine::SpriteRenderer* sr = fade ? fade->mainRenderer.Get() : nullptr;
  return sr ? sr->sortingOrder() : 0;
}

void PizzaBase::OnUpdateState() {
  switch (CurrentPizzaState()) {
    case EPizzaState::Rolled: FadeIn(); break;
    case EPizzaState::Backed: {
      // The spot where the pizza left the oven becomes its new start position, in the space of its
      // parent.
      const engine::Vector3 p = transform().localPosition();
      startPos = {p.x, p.y};
      if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->FetchSortingOrder();
      break;
    }
    default: break;
  }
}

PizzaLayer* PizzaBase::SelectedLayer() const {
  for (const auto& layer : topingLayer)
    if (PizzaLayer* l = layer.Get(); l && l->IsSelectingIngredient()) return l;
  return nullptr;
}

// ---------------------------------------------------------------- touches

void PizzaBase::OnTouchDown(engine::Vector2 pos) {
  switch (CurrentPizzaState()) {
    case EPizzaState::Rolled: {
      GameplayPizza* kitchen = Kitchen();
      // A selected layer goes before a selected topping box, so one touch never both paints and
      // drops a piece.
      if (PizzaLayer* layer = SelectedLayer()) {
        // OnDrag measures its distance from lastPos; left at the end of an earlier stroke, it
        // could trigger a second stamp on the first small movement.
        layer->lastPos = pos;
        layer->ApplyMask(pos.x, pos.y);
        PizzaTutorialController* tutorial = Tutorial();
        if (layer->ingredientType == EPizzaIngredient::TomatoSauce && tutorial && !tutorial->IsCompleteTutFirstSpare()) {
          HideBanner();
          tutorial->SetCompleteTutFirstSpare();
          ShowTutHand(TutHand::SpareSauce, false);
        }
      } else if (IngredientBox* box = kitchen ? kitchen->interactinIngredient.Get() : nullptr) {
        PlaceTopping(box->ingredientType, pos.x, pos.y);
      }
      break;
    }
    case EPizzaState::Backed: {
      PizzaDragingObject::OnTouchDown(pos);
      PizzaTutorialController* tutorial = Tutorial();
      // Picking up the baked pizza is what this lesson asks for, so the first touch completes it,
      // wherever the pizza is dropped.
      if (tutorial && !tutorial->IsCompleteTutPreCut()) {
        HideBanner();
        tutorial->SetCompleteTutPreCut();
        ShowTutHand(TutHand::CutPizza, false);
      }
      break;
    }
    case EPizzaState::Cutting:
    case EPizzaState::Delevering: PizzaDragingObject::OnTouchDown(pos); break;
    default: break;
  }
}

void PizzaBase::OnDrag(engine::Vector2 pos) {
  if (!Interacting() || !ValidInteraction()) return;
  switch (CurrentPizzaState()) {
    case EPizzaState::Rolled:
      if (PizzaLayer* layer = SelectedLayer()) layer->OnDrag(pos.x, pos.y);
      break;
    case EPizzaState::Backed:
    case EPizzaState::Cutting:
      PizzaDragingObject::OnDrag(pos);
      // Runs after the drag because it judges the pizza's position, not the finger's.
      CheckCam();
      break;
    case EPizzaState::Delevering: PizzaDragingObject::OnDrag(pos); break;
    default: break;
  }
}

void PizzaBase::OnEndTouch(engine::Vector2 pos) {
  // The state is read once, before the base class handles the release, and both the check and the
  // drop rest on that value.
  const EPizzaState state = CurrentPizzaState();
  if (!Interacting() || (state != EPizzaState::Backed && state != EPizzaState::Cutting)) return;
  PizzaDragingObject::OnEndTouch(pos);
  PizzaBaker* oven = backerRail.Get();
  PizzaCutBoard* board = cutBoard.Get();
  PizzaBox* box = pizzaBox.Get();
  GameplayPizza* kitchen = Kitchen();
  // A station that is not set counts as missed, and the box also has to be active, so a release
  // over an inactive box does nothing here.
  const EPizzaDrop drop = ChooseDrop(oven && oven->ValidPosition(pos), board && board->ValidPosition(pos),
                                     box && box->IsActive() && box->ValidPosition(pos));
  switch (drop) {
    case EPizzaDrop::Oven:
      // Any tween still moving the pizza has to end first, or it would pull against the move to
      // the oven. The other two drops do the same.
      engine::Tweens::Kill(gameObject());
      oven->PutPizza();
      break;
    case EPizzaDrop::CutBoard: {
      engine::Tweens::Kill(gameObject());
      if (kitchen) kitchen->ChangeState(EPizzaState::Cutting);
      // startPos is a local position, so the board's world position is converted to the parent's
      // space before ReturnToStartPos takes the pizza there.
      const engine::Vector3 local = ToLocal(transform().parent(), board->transform().position());
      startPos = {local.x, local.y};
      ReturnToStartPos(nullptr);
      PizzaTutorialController* tutorial = Tutorial();
      if (tutorial && !tutorial->IsCompleteTutCut()) {
        engine::Ref<PizzaBase> self(this);
        auto focusWheel = [self] {
          PizzaBase* me = self.Get();
          if (PizzaCutter* wheel = me ? me->pizzaCutter.Get() : nullptr) wheel->SetFocusTut(ETutFocusAction::None);
        };
        PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr;
        if (scene) scene->FocusTo(this, focusWheel);
        else focusWheel();
      }
      break;
    }
    case EPizzaDrop::Box: {
      engine::Tweens::Kill(gameObject());
      if (kitchen) kitchen->ChangeState(EPizzaState::Delevering);
      // The parent changes before startPos is set, because circleCenter is used as a position in
      // the box's own space.
      gameObject()->SetParent(box->gameObject(), true);
      startPos = box->circleCenter;
      engine::Ref<PizzaBase> self(this);
      engine::Ref<PizzaBox> boxRef(box);
      // Sorting with the box and the delivery itself wait for the end of the move, so the box does
      // not start on its way before the pizza lies in it.
      ReturnToStartPos([self, boxRef] {
        PizzaBase* me = self.Get();
        PizzaBox* b = boxRef.Get();
        if (!me || !b) return;
        if (SortingOrderController* sorting = me->sortingOrderController.Get()) {
          sorting->SetOffset(1);
          sorting->SetTarget(b->sortingOrderController.Get());
        }
        b->Delevery();
      });
      break;
    }
    case EPizzaDrop::None: break;
  }
}

// Scrolls the view while the pizza is more than 30 % of the view width from the camera's centre,
// faster the further out it is. With a width of 10 and dx = 4 the excess is 1, so DoMove gets -10
// x deltaTime, or -0.2 at 0.02 s; at dx = -4 the sign flips, and up to 3 either way nothing moves.
void PizzaBase::CheckCam() {
  GameplayPizza* kitchen = Kitchen();
  PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr;
  engine::Camera* cam = engine::Camera::main();
  if (!scene || !cam) return;
  const float dx = transform().position().x - cam->transform().position().x;
  const float w = scene->ViewWidth();
  if (std::fabs(dx) > 0.3f * w)
    scene->DoMove((std::fabs(dx) - 0.3f * w) * (dx > 0 ? 1.0f : -1.0f) * -10.0f * engine::Time::deltaTime(), nullptr);
}

// ---------------------------------------------------------------- toppings

void PizzaBase::PlaceTopping(EPizzaIngredient ingredient, float x, float y) {
  PizzaController* progress = Progress();
  // Too few coins means no piece, no sound and no status change. The price is only compared here,
  // not deducted, and without a progress object the check is skipped.
  if (progress && progress->localCoin < DataSystem::Get<DataIngredient>().GetIngredientApplyPrice(ingredient)) return;
  PizzaToping* piece = ObjectPooler::Spawn(toppingPrefab, engine::Vector3{x, y, 0.0f}, gameObject());
  if (!piece) return;
  piece->InitToping(ingredient, CurrentStatus);
  lstTopping.emplace_back(piece);
  // The new piece goes in above the older ones, which pushes the cut lines and the burn overlay up
  // by one.
  SetSortingOrder(SortingBase());
  StationSfx(ESfx::SoundDrop);
}

void PizzaBase::AutoToping(EPizzaIngredient ingredient) {
  // Automatic topping is for an ingredient the pizza does not have yet. The routine repeats the
  // test, as it can also be started directly.
  if (CurrentStatus.GetIngredientCount(ingredient) > 0) return;
  autoTopingRoutine_ = StartRoutine(IEAutoIngredient(ingredient));
}

engine::Routine PizzaBase::IEAutoIngredient(EPizzaIngredient ingredient) {
  if (CurrentStatus.GetIngredientCount(ingredient) > 0) co_return;
  autoToping_ = true;
  PizzaController* progress = Progress();
  const bool halfHalf = progress && progress->IsHalfHalfOrder();
  // The side is fixed before the first piece lands, so all points of this run are tested against
  // the same half.
  const EHalfHalfSide side = CurrentStatus.GetHalfHalfSide();
  ToppingSupport* ring = toppingSupport.Get();
  // Read again for every point, because the pizza may move during the waits; without a ring the
  // pizza's own centre serves.
  auto ringPos = [this]() -> engine::Vector2 {
    ToppingSupport* r = toppingSupport.Get();
    const engine::Vector3 p = r ? r->transform().position() : transform().position();
    return {p.x, p.y};
  };
  // Tests the offset from the centre, not the world point, so the halves stay right wherever the
  // pizza lies.
  auto onSide = [&](engine::Vector2 p) { return !halfHalf || Helper::ValidToppingPos(p, side); };
  if (!IsTopping(ingredient)) {
    if (PizzaLayer* layer = SelectedLayer(); layer && ring) {
      // A copy, because the loop is suspended between points and a change to the ring's list would
      // otherwise invalidate the iteration.
      const std::vector<engine::Vector2> points = ring->lstLayerPos;
      for (const engine::Vector2& p : points) {
        if (!onSide(p)) continue;
        const engine::Vector2 at = ringPos() + p;
        layer->lastPos = at;
        layer->ApplyMask(at.x, at.y);
        co_await engine::WaitSeconds(0.05f);
      }
    }
  } else {
    const auto& patterns = DataSystem::Get<DataIngredient>().lstTopingPos;
    const int n = CurrentStatus.GetToppingCount();
    // The halved count only goes into the log line; the pattern index is worked out from the full
    // count n and the half-and-half flag.
    const int a = halfHalf ? n / 2 : n;
    const int index = ToppingPatternIndex(n, halfHalf, static_cast<int>(patterns.size()));
    DebugCustom::Log("AutoToping: " + engine::EnumToString(ingredient) + " - toppingId: " + std::to_string(index) +
                     " - toppingCount: " + std::to_string(a));
    // The index may only be used when there is at least one pattern.
    if (!patterns.empty()) {
      const std::vector<engine::Vector2> points = patterns[static_cast<size_t>(index)];
      for (const engine::Vector2& p : points) {
        if (!onSide(p)) continue;
        const engine::Vector2 at = ringPos() + p;
        PlaceTopping(ingredient, at.x, at.y);
        co_await engine::WaitSeconds(0.05f);
      }
    }
  }
  // The use is booked when the run gets to its end, so a run stopped by ResetToStart is not
  // counted.
  if (PizzaController* pc = Progress()) pc->UseAutoToping();
  autoToping_ = false;
}

// ---------------------------------------------------------------- baking

void PizzaBase::StartBaking() {
  // The pass is counted on the way in, so the look swapped in during the ride is already that of
  // the new count: 1 on the first pass.
  CurrentStatus.bakeTime += 1;
  GameplayPizza* kitchen = Kitchen();
  PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr;
  PizzaBaker* oven = backerRail.Get();
  if (!oven) return;
  // Has to come before the conversions below, since both rail ends are expressed in the new
  // parent's space.
  gameObject()->SetParent(scene ? scene->gameObject() : nullptr, true);
  const engine::Vector3 ovenPos = oven->transform().position();
  const engine::Transform* parent = transform().parent();
  const engine::Vector3 localStart =
      ToLocal(parent, {ovenPos.x + oven->pizzaStart.x, ovenPos.y + oven->pizzaStart.y, 0.0f});
  const engine::Vector3 localEnd = ToLocal(parent, {ovenPos.x + oven->pizzaEnd.x, ovenPos.y + oven->pizzaEnd.y, 0.0f});
  endBakeX = localEnd.x;
  // Update must stay idle during the approach, or it would move the pizza along with the tween.
  bakingMove = false;
  const engine::Vector3 here = transform().localPosition();
  // Depth is left out, and dividing by 3 below gives a steady 3 units per second: a distance of
  // 1.5 takes 0.5 s.
  const float distance = (engine::Vector3{localStart.x, localStart.y, 0} - engine::Vector3{here.x, here.y, 0}).Magnitude();
  engine::Ref<PizzaBase> self(this);
  engine::Tweens::LocalMove(transform(), {localStart.x, localStart.y, 0.0f}, distance / 3.0f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, localStart, localEnd] {
        PizzaBase* me = self.Get();
        PizzaBaker* o = me ? me->backerRail.Get() : nullptr;
        if (!me || !o) return;
        o->PlayBakerSound();
        if (SortingOrderController* sorting = me->sortingOrderController.Get()) {
          sorting->SetTarget(o->sortingOrderController.Get());
          sorting->SetOffset(-450);
        }
        me->SetSortingOrder(me->SortingBase());
        if (PizzaBoard* board = me->pizzaBoard.Get()) board->DoHide();
        // Only on arrival does the tween hand the movement over to Update.
        me->bakingMove = true;
        me->bakingFaded = false;
        // The baked look starts a quarter of the way along the rail: from x = 2 to x = 10 that is
        // 2 + 8 x 0.25 = 4.
        me->startBakeFadeX = localStart.x + (localEnd.x - localStart.x) * 0.25f;
      });
}

void PizzaBase::Update() {
  if (!bakingMove) return;
  PizzaBaker* oven = backerRail.Get();
  // Read every frame, so a change of rail speed takes effect during the ride. Without an oven the
  // speed is 0 and the pizza stands still.
  const float speed = oven ? oven->GetRailMoveSpeed() : 0.0f;
  engine::Vector3 p = transform().localPosition();
  p.x += speed * engine::Time::deltaTime();
  transform().SetLocalPosition(p);
  // Both tests expect a rail that runs towards larger x. The swap stands first, so a long frame
  // that jumps past both marks still changes the look before the pass ends.
  if (!bakingFaded && p.x >= startBakeFadeX) SwapBaked();
  if (p.x >= endBakeX) OnBakedComplete();
}

void PizzaBase::SwapBaked() {
  bakingFaded = true;
  PizzaBaker* oven = backerRail.Get();
  const float speed = oven ? oven->GetRailMoveSpeed() : 0.0f;
  // The time of a whole pass is the rail length over the speed, and the fade takes a quarter of
  // it: length 8 at speed 2 gives 4 s and a fade of 1 s. With no oven or no speed the result is 0,
  // which also avoids a division by zero.
  const float pass = oven && speed > 0.0f ? (oven->pizzaEnd.x - oven->pizzaStart.x) / speed : 0.0f;
  SwapToBaked(CurrentStatus.bakeTime, pass * 0.25f);
}

// Dough, layers and pieces all get the same count, so they change together, though each picks its
// own picture for it.
void PizzaBase::SwapToBaked(int bakeCount, float timeFade) {
  const BakeLook look = GetBakeLook(bakeCount, static_cast<int>(bakeState.size()), static_cast<int>(burnLayerState.size()));
  if (SpriteFade* fade = visualBase.Get(); fade && !bakeState.empty())
    fade->FadeTo(bakeState[static_cast<size_t>(look.picture)], timeFade);
  // A level above 0 is also a valid index into burnLayerState, because GetBakeLook caps it at the
  // last entry. At level 0 the overlay keeps its alpha.
  if (look.burnLevel > 0) {
    if (engine::SpriteRenderer* burn = burnLayer.Get()) {
      // The old fade is killed so that two tweens do not write the same alpha, and the new one
      // starts from the present value, so there is no jump.
      burnTween_.Kill();
      engine::Ref<engine::SpriteRenderer> ref(burn);
      burnTween_ = engine::Tweens::Float(burn->alpha(), burnLayerState[static_cast<size_t>(look.burnLevel)], timeFade,
                                         [ref](float a) {
                                           if (ref) ref->SetAlpha(a);
                                         });
      burnTween_.SetTarget(burn);
    }
  }
  for (auto& layer : topingLayer)
    if (PizzaLayer* l = layer.Get()) l->SwapToBaked(bakeCount, timeFade);
  for (auto& piece : lstTopping)
    if (PizzaToping* t = piece.Get()) t->SwapToBaked(bakeCount, timeFade);
}

void PizzaBase::OnBakedComplete() {
  // Cleared first, so the next Update cannot end the same pass again.
  bakingMove = false;
  if (PizzaBaker* oven = backerRail.Get()) oven->StopBakerSound();
  // The pizza is already at its final place, which the state callback stores as the new start
  // position.
  if (GameplayPizza* kitchen = Kitchen()) kitchen->ChangeState(EPizzaState::Backed);
  if (EmojiController* emoji = EmojiController::Instance()) emoji->ShowEmoji(GetInteractionCenter(), EEmotion::Happy, 0.5f);
  PizzaTutorialController* tutorial = Tutorial();
  if (tutorial && !tutorial->IsCompleteTutPreCut()) {
    ShowTutHand(TutHand::CutPizza, true);
    GameplayPizza* kitchen = Kitchen();
    if (PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr) scene->FocusTo(this, nullptr);
    ShowBanner(Helper::GetI2Translation(DataSystem::Get<DataTutorial>().txtPreCut), true, false, EBanerPosition::Top, 0.0f);
  }
}

// ---------------------------------------------------------------- cutting

CutLine* PizzaBase::ApplyCut(float angle) {
  Helper::PlayHaptic();
  CutLine* line = ObjectPooler::Spawn(cutLinePrefab, transform().position(), gameObject());
  // When no line can be spawned the caller gets null, and cutLine stays as it was, so the status
  // counts only lines that exist.
  if (!line) return nullptr;
  line->SetLine(angle);
  lstCutLines.emplace_back(line);
  // Puts the new line above all toppings and earlier cuts, but still under the burn overlay.
  SetSortingOrder(SortingBase());
  CurrentStatus.cutLine += 1;
  StationSfx(ESfx::SoundCut);
  return line;
}

}  // namespace Quelt::PizzaMode
