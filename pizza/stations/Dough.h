#pragma once
// The dough station: a row of dough balls (one per dough slot, shown while
// the slot holds dough), the dough spot where a dropped ball becomes a flat
// dough, the rolling pin and the rolling table.
//  - BabyDough: a ball; dropped inside the dough's zone while the kitchen
//    waits for dough (Empty) it is used up (UnRolled) and the dough appears.
//  - PizzaDough: a skinned skeleton whose rim is a ring of bones; every drag
//    step in UnRolled pushes one bone outward (DoughRing); when every bone
//    is fully rolled the kitchen moves to Rolled and the dough fades out.
//  - PizzaDoughRoller: the pin the player moves over the dough.
//  - PizzaDoughTable: the table, the first-dough tutorial's focus.
#include <string>
#include <vector>

#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "pizza/PizzaTouch.h"
#include "pizza/stations/DoughRing.h"

namespace Quelt::PizzaMode {

class PizzaDough;
class PizzaDoughRoller;
class PizzaDoughTable;

class BabyDough : public PizzaDragingObject {
 public:
  engine::Ref<engine::SpriteRenderer> icon;
  int doughIndex = 0;  // the dough slot, 0 to 5
  engine::Ref<PizzaDough> pizzaDough;
  engine::Ref<PizzaDoughTable> doughTable;  // its tutorial lets the balls through

  engine::Routine IEInit() override;
  void OnEndTouch(engine::Vector2 pos) override;
  void ResetToStart() override;
  // Touchable and visible (alpha 1) or neither (alpha 0).
  void SetActive(bool active) override;
  bool ValidTut() override;
  // Shown while its slot holds dough.
  void OnDoughUpdate();

 protected:
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

class PizzaDough : public PizzaTouchObject {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;
  std::vector<std::string> lstBones;  // the rim, in ring order
  engine::Ref<PizzaDoughRoller> doughRoller;
  std::string minState = "min";
  std::string maxState = "max";
  std::string startState = "start";
  float deltaDistance = 0.5f;
  float fadeDuration = 1.0f;

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2) override {}
  // The unrolled pose, invisible; every bone at its start, none complete.
  void ResetToStart() override;

  // Reads the fully rolled and the unrolled poses (one frame each).
  engine::Routine IEBakedMesh();
  void CheckMaxDistance() { ring_.CheckMaxDistance(); }
  // The bone a drag at this world point pushes (-1 without bones).
  int GetNearestBone(engine::Vector2 pos) const;
  void OnCompleteDough();
  // A new dough on the spot.
  void FadeIn();
  void FadeOut();

  const DoughRing& ring() const { return ring_; }
  bool Measured() const { return measured_; }

 protected:
  void OnDestroy() override;

 private:
  engine::Bone* BoneAt(int i);
  void SetBonesMode(engine::BoneMode mode);
  void SetAlpha(float a);
  float Alpha() const;
  void KillTweens();

  DoughRing ring_;
  std::vector<engine::Tween> boneTweens_;
  engine::Tween fade_;
  bool measured_ = false;
};

class PizzaDoughRoller : public PizzaDragingObject {
 public:
  bool NeedFocusTut() override;
  void StartDrag() override;
};

class PizzaDoughTable : public PizzaTouchObject {
 public:
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
  // The base test; while the first-dough tutorial waits behind the mask, the
  // first touch on the table ends it.
  bool ValidTouch(engine::Vector2 pos) override;
};

}  // namespace Quelt::PizzaMode
