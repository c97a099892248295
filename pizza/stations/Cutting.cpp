/*
 * Turns a drag around the cutting board into cut lines on the pizza. CalculatePos converts the
 * finger position into an angle and a place for the cutter, and EndDrag passes the last angle to
 * PizzaBase::ApplyCut. The CutLine it returns is then stretched in step with the cutter's way
 * across the board. Until the box tutorial is complete, TutorialCutIndex filters the cuts against
 * tutValidAngle, and more than two lines on the pizza move the focus on to the folded box.
 */
#include "pizza/stations/Cutting.h"

#include <cmath>

#include "core/HelperGeometry.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/Sprites.h"
#include "engine/Tween.h"
#include "pizza/DataTutorial.h"
#include "app/startup/DataSystem.h"
#include "core/Helper.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"
#include "pizza/stations/Boxing.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

// For example, (350, 10) gives 340 and so -20, while (10, 350) gives -340, which the floor lifts
// to 20. Exactly 180 stays 180.
float AngleDelta(float x, float y) {
  const float t = x - y;
  float d = t - std::floor(t / 360.0f) * 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// A line through the centre looks the same from both sides, hence the second test: a cut at 183 is
// 177 away from an entry of 0 but only 3 from its opposite, so a tolerance of 5 accepts it. A
// difference equal to the tolerance does not count.
int TutorialCutIndex(float angle, const std::vector<float>& angles, float tolerance) {
  int found = -1;
  for (int i = 0; i < static_cast<int>(angles.size()); ++i) {
    const float a = angles[static_cast<size_t>(i)];
    if (std::fabs(AngleDelta(angle, a)) < tolerance || std::fabs(AngleDelta(angle, a + 180.0f)) < tolerance) found = i;
  }
  return found;
}

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
  if (engine::GameObject* g = go.Get()) g->SetActive(show);
}
PizzaBase* Pizza() {
  GameplayPizza* kitchen = Kitchen();
  return kitchen ? kitchen->pizzaBase.Get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- PizzaCutter

void PizzaCutter::ResetToStart() {
  PizzaDragingObject::ResetToStart();
  crossing_ = false;
  // EndDrag removes used angles from this copy, so it is refilled from the full list here.
  tutValidAngle = tutCutAngles;
  Show(cutSupport, false);
  Show(cutLine, false);
  Show(preCut, false);
  Show(tableCut, true);
}

bool PizzaCutter::NeedFocusTut() {
  PizzaTutorialController* tutorial = Tutorial();
  return tutorial && !tutorial->IsCompleteTutCut();
}

// The angle is taken from the finger towards the board, and the cutter sits boardOffset back along
// it. With the board at (0, 0), the finger at (4, 0) and an offset of 2.3, it lands at (2.3, 0),
// however far away the finger is. A finger on the very centre gives a zero direction and puts the
// cutter on the centre instead of dividing by zero.
void PizzaCutter::CalculatePos(engine::Vector2 pos, bool snap) {
  PizzaCutBoard* board = cutBoard.Get();
  if (!board) return;
  const engine::Vector3 b3 = board->transform().position();
  const engine::Vector2 b{b3.x, b3.y};
  const engine::Vector2 d = b - pos;
  angle = Helper::Get2DAngle(engine::Vector3{d.x, d.y, 0});
  const engine::Vector2 u = d.Magnitude() <= 0.00001f ? engine::Vector2{} : d / d.Magnitude();
  const engine::Vector2 target = b - u * boardOffset;
  engine::GameObject* guide = cutLine.Get();
  if (snap) {
    if (guide) guide->transform().SetLocalEulerAngles({0, 0, angle});
    transform().SetPosition({target.x, target.y, 0});
    transform().SetLocalEulerAngles({0, 0, angle + angleOffset});
    return;
  }
  if (guide) engine::Tweens::LocalRotate(guide->transform(), {0, 0, angle}, 0.1f);
  engine::Tweens::Move(transform(), {target.x, target.y, 0}, 0.1f);
  engine::Tweens::LocalRotate(transform(), {0, 0, angle + angleOffset}, 0.1f);
}

void PizzaCutter::StartDrag() {
  PizzaDragingObject::StartDrag();
  engine::Tweens::Kill(gameObject());
  Show(preCut, true);
  Show(tableCut, false);
  CalculatePos(lastPos, true);
  if (CurrentPizzaState() != EPizzaState::Cutting) return;
  PizzaTutorialController* tutorial = Tutorial();
  Show(cutSupport, tutorial && tutorial->ShowCutLineSupport());
  Show(cutLine, true);
  if (tutorial && !tutorial->IsCompleteTutCut()) {
    HideFocusMask();
    // Picking up the cutter already completes this step; the limit on angles in EndDrag depends on
    // the box tutorial instead.
    tutorial->SetCompleteTutCut();
  }
}

void PizzaCutter::OnDrag(engine::Vector2 pos) {
  if (!Interacting()) return;
  lastPos = pos;
  CalculatePos(pos, false);
}

void PizzaCutter::EndDrag() {
  PizzaDragingObject::EndDrag();
  Show(cutLine, false);
  Show(cutSupport, false);
  auto onTable = [this] {
    Show(preCut, false);
    Show(tableCut, true);
  };
  if (CurrentPizzaState() != EPizzaState::Cutting) {
    onTable();
    return;
  }
  PizzaTutorialController* tutorial = Tutorial();
  if (tutorial && !tutorial->IsCompleteTutBox()) {
    const int near = TutorialCutIndex(angle, tutValidAngle, tutCutAngleOffset);
    if (near < 0) {
      onTable();
      return;
    }
    // Each tutorial angle is used up by its cut, so repeating the same cut is refused.
    tutValidAngle.erase(tutValidAngle.begin() + near);
  }
  PizzaBase* pizza = Pizza();
  engine::Tweens::Kill(gameObject());
  CutLine* line = pizza ? pizza->ApplyCut(angle) : nullptr;
  const float length = line ? line->LineLength() : 0.0f;
  // The distance the cutter covers before it reaches the line. With boardOffset 2.3 and a length
  // of 4 it is 0.3, so the scale is 0 after 0.3 travelled, 0.5 after 2.3 and 1 after 4.3.
  const float offset = boardOffset - length / 2.0f;
  const engine::Vector3 s0 = transform().localPosition();
  engine::Ref<PizzaCutter> self(this);
  engine::Ref<CutLine> lineRef(line);
  crossing_ = true;
  // Mirrors the local position through the parent's origin. Linear easing keeps the cutter's speed
  // even, and the line's growth follows the distance really travelled. Without a line the cutter
  // still crosses, but nothing is stretched.
  engine::Tweens::LocalMove(transform(), {-s0.x, -s0.y, s0.z}, 0.4f)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([self, lineRef, s0, offset, length] {
        PizzaCutter* me = self.Get();
        CutLine* l = lineRef.Get();
        if (!me || !l || length <= 0.0f) return;
        const engine::Vector3 p = me->transform().localPosition();
        const float travelled = (engine::Vector3{p.x - s0.x, p.y - s0.y, 0}).Magnitude();
        l->UpdateScale((travelled - offset) / length);
      })
      .OnComplete([self] {
        PizzaCutter* me = self.Get();
        if (!me) return;
        me->ReturnToStartPos([self] {
          PizzaCutter* c = self.Get();
          if (!c) return;
          c->crossing_ = false;
          Show(c->preCut, false);
          Show(c->tableCut, true);
          PizzaTutorialController* tut = Tutorial();
          PizzaBase* p = Pizza();
          // Goes on to boxing only from the third cut line, and only while the box tutorial is
          // open.
          if (!tut || tut->IsCompleteTutBox() || !p || p->lstCutLines.size() <= 2) return;
          GameplayPizza* kitchen = Kitchen();
          PizzaBoxUnFold* folded = p->pizzaBoxUnFold.Get();
          PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr;
          engine::Ref<PizzaBoxUnFold> foldedRef(folded);
          auto focusBox = [foldedRef] {
            if (PizzaBoxUnFold* f = foldedRef.Get()) f->SetFocusTut(ETutFocusAction::None);
            ShowBanner(Helper::GetI2Translation(DataSystem::Get<DataTutorial>().txtBox), true, false,
                       EBanerPosition::Bottom, 5.0f);
          };
          if (scene && folded) scene->FocusTo(folded, focusBox);
          else focusBox();
        });
      });
}

// ---------------------------------------------------------------- CutLine

void CutLine::CheckLine() {
  engine::SpriteRenderer* sr = spr.Get();
  const engine::SpriteInfo& info = engine::Sprites::Get(sr ? sr->sprite() : std::string());
  // A picture 400 pixels wide gives 4 units. An unknown sprite gives 0, which the length check in
  // the cutter's update catches before dividing.
  lineLength = info.found ? info.pixelSize.x / 100.0f : 0.0f;
}

void CutLine::SetLine(float angle) {
  transform().SetLocalPosition({0, 0, 0});
  CheckLine();
  // Shifts the line back by half its length, 2 units for a length of 4, and leaves it at zero
  // width for UpdateScale to open.
  const engine::Vector2 p = Helper::GetPositionFromAngle({0, 0}, angle, -lineLength / 2.0f);
  transform().SetLocalPosition({p.x, p.y, 0});
  transform().SetLocalEulerAngles({0, 0, angle});
  transform().SetLocalScale({0, 1, 1});
}

// The clamp is needed because the cutter starts before the line and runs on past it, giving values
// below 0 and above 1.
void CutLine::UpdateScale(float scale) { transform().SetLocalScale({std::clamp(scale, 0.0f, 1.0f), 1, 1}); }

// ---------------------------------------------------------------- PizzaSlice

void PizzaSlice::SetSlice(float angleStart, float angleEnd, int sortingOrderId) {
  direction = Helper::GetDirectionFromAngle(angleStart);
  if (CutLine* l = lineStart.Get()) l->SetLine(angleStart);
  if (CutLine* l = lineEnd.Get()) l->SetLine(angleEnd);
  if (engine::SpriteMask* mask = spriteMask.Get()) {
    // The instance id keeps each slice's generated mask under its own key, so slices do not
    // overwrite one another's shape.
    const std::string key = "runtime/pizza_slice/" + std::to_string(InstanceId());
    engine::Sprites::RegisterRuntime(key, Helper::GenerateArcleSprite(angleStart, angleEnd));
    mask->SetSprite(key);
    const int layer = static_cast<int>(ESortingLayer::CookingSceneObject);
    mask->SetCustomRange(layer, sortingOrderId, layer, sortingOrderId + 1);
  }
  if (PizzaBase* clone = cloneBase.Get()) clone->SetSortingOrder(sortingOrderId);
}

}  // namespace Quelt::PizzaMode
