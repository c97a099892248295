#pragma once
// The oven: a conveyor whose slats run left to right without pause. A pizza
// put on it rides from `pizzaStart` to `pizzaEnd` (offsets from the oven) in
// one pass: 15 s (the progress keeper's bakerBaseTime), or the fast-bake
// booster's seconds while that booster runs; the speed is read every frame,
// so a booster that starts or ends mid-pass changes it at once.
//  - PizzaBaker: the oven and its conveyor; the drop target of the board.
//  - BackerRailBar: one pooled slat.
//  - PizzaBoard: the board that carries the fresh pizza to the oven.
#include <memory>
#include <string>

#include "core/pooling/PoolingObject.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/AudioClip.h"
#include "engine/SpriteRenderer.h"
#include "pizza/PizzaTouch.h"

namespace Quelt::PizzaMode {

class BackerRailBar;

// Seconds of one pass: the booster's seconds while it runs, else the base time.
float OvenPassSeconds(float baseSeconds, bool fastBakeActive, int fastBakeSeconds);

class PizzaBaker : public PizzaTouchObject {
 public:
  static PizzaBaker* Instance() { return instance_.Get(); }

  engine::Ref<engine::GameObject> railBarParent;
  engine::Ref<engine::SpriteRenderer> topRail;
  Prefab<BackerRailBar> railBar;
  float endCapOffset = 0.5f;
  float railBarSpacing = 0.5f;
  float railAppearSpeed = 0.5f;
  float railWidth = 0;
  float startPos = 0, endPos = 0;
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Vector2 pizzaStart, pizzaEnd;
  std::string tickSfx, tacSfx;  // clip names
  engine::Ref<ButtonAdsBooster> btnAdsFastBaker;
  float pizzaBakeTime = 15.0f;

  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  // A touch that ends over the oven while one of its interactions holds
  // (the board dragged in Rolled) puts the pizza in.
  void OnEndTouch(engine::Vector2 pos) override;

  // World units per second of the slats and the riding pizza.
  float GetRailMoveSpeed() const;
  // Seconds a slat takes to fade in or out.
  float GetBarAppearSpeed() const;
  void SpawnBar(float x, bool appear);
  engine::Routine IESpawnBar();
  // Backing, and the pizza starts a pass.
  void PutPizza();
  void PlayBakerSound();
  engine::Routine IETickTac();
  void StopBakerSound();
  bool BakerSoundPlaying() const { return ticking_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float PassSeconds() const;
  static inline engine::Ref<PizzaBaker> instance_;
  bool ticking_ = false;
  int tickGeneration_ = 0;
};

class BackerRailBar : public PoolingObject {
 public:
  engine::Ref<engine::SpriteRenderer> spr;
  bool moving = false;

  void InitBar() {}
  void Play(bool appear);
  float GetPos() const;
  // Stops, fades out, then goes back to the pool.
  void Despawn() override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool leaving_ = false;
};

class PizzaBoard : public PizzaDragingObject {
 public:
  // Goes back only when its own touch test still holds or it is not held,
  // so the board stays where the oven took its pizza.
  void OnEndTouch(engine::Vector2 pos) override;
  void ResetToStart() override;
  void StartDrag() override;
  // Slides 20 units down over 3 s.
  void DoHide();
};

}  // namespace Quelt::PizzaMode
