#pragma once
// Cutting: on the cutting board the pizza wheel orbits the board at a fixed
// distance on the finger's side; each release sends it straight across the
// board and leaves one cut line through the centre. During the tutorial only
// cuts near one of the tutorial angles (or their opposite direction) count,
// each angle once.
#include <string>
#include <vector>

#include "core/pooling/PoolingObject.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "pizza/PizzaTouch.h"

namespace Quelt::PizzaMode {

class PizzaBase;

// (x - y) wrapped into [0, 360), less 360 when above 180.
float AngleDelta(float x, float y);
// The index in `angles` of the last entry the cut is near (|delta| below the
// tolerance, to the entry or the entry + 180); -1 when none is.
int TutorialCutIndex(float angle, const std::vector<float>& angles, float tolerance);

class PizzaCutBoard : public PizzaTouchObject {
 public:
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
};

class PizzaCutter : public PizzaDragingObject {
 public:
  engine::Ref<PizzaCutBoard> cutBoard;
  engine::Ref<engine::GameObject> cutLine;     // the guide while held
  engine::Ref<engine::GameObject> tableCut;    // the look on the table
  engine::Ref<engine::GameObject> preCut;      // the look while held
  engine::Ref<engine::GameObject> cutSupport;  // guides for beginners
  float boardOffset = 2.3f;
  float angleOffset = 45.0f;
  std::vector<float> tutCutAngles;
  float tutCutAngleOffset = 5.0f;
  float angle = 0;
  std::vector<float> tutValidAngle;

  void OnDrag(engine::Vector2 pos) override;
  void ResetToStart() override;
  bool NeedFocusTut() override;
  void StartDrag() override;
  void EndDrag() override;
  void CalculatePos(engine::Vector2 pos, bool snap);
  bool Crossing() const { return crossing_; }

 private:
  bool crossing_ = false;
};

class CutLine : public PoolingObject {
 public:
  engine::Ref<engine::SpriteRenderer> spr;
  float lineLength = 0;
  float LineLength() const { return lineLength; }

  // The length from the picture: its width in pixels / 100.
  void CheckLine();
  void SetLine(float angle);
  void UpdateScale(float scale);
};

// A view of one slice (not used while playing).
class PizzaSlice : public engine::Component {
 public:
  engine::Ref<CutLine> lineStart, lineEnd;
  engine::Ref<engine::SpriteMask> spriteMask;
  engine::Ref<PizzaBase> cloneBase;
  engine::Vector2 direction;

  void SetSlice(float angleStart, float angleEnd, int sortingOrderId);
};

}  // namespace Quelt::PizzaMode
