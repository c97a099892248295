#pragma once
// Boxing: a folded box dragged from the rack onto the box spot opens there;
// the pizza dropped into the open box makes it close (frame by frame),
// squash, fly up and slide the kitchen away to the counter.
#include <string>
#include <vector>

#include "core/sorting/SortingOrderController.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "pizza/PizzaTouch.h"

namespace Quelt::PizzaMode {

class PizzaBoxRack;

// The box on the spot; its touch flag says an open box stands there.
class PizzaBox : public PizzaTouchObject {
 public:
  engine::Ref<SortingOrderController> sortingOrderController;
  std::vector<std::string> animBottom, animTop;  // closing frames, frame 0 open
  engine::Ref<engine::SpriteRenderer> sprBottom, sprTop;

  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
  // Open (frame 0), gone from the spot, nothing running.
  void ResetToStart() override;
  // Open on the spot (faded in) or gone.
  void SetActive(bool active) override;
  engine::Routine IEDelevery();
  void Delevery();
  bool Delivering() const { return delivering_; }
  int Frame() const { return frame_; }

 private:
  engine::RoutineHandle deliveryRoutine_;
  bool delivering_ = false;
  bool squashing_ = false;
  int frame_ = 0;
};

class PizzaBoxRack : public engine::Component {
 public:
  engine::Ref<engine::GameObject> boxParent;
  float moveDistance = 0.6f;
  float animTime = 0.3f;

  void DoFillAnim(std::function<void()> done);
  void ResetToStart();

 protected:
  void Start() override;

 private:
  float restX_ = 0;
  bool recorded_ = false;
};

class PizzaBoxUnFold : public PizzaDragingObject {
 public:
  engine::Ref<engine::SpriteRenderer> sprOnRack, sprOnHand;
  engine::Ref<PizzaBox> pizzaBox;
  engine::Ref<PizzaBoxRack> pizzaBoxRack;
  engine::Ref<engine::GameObject> boxPlaceSupport;

  void OnTouchDown(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  // Also refused while an open box stands on the spot.
  bool ValidTouch(engine::Vector2 pos) override;
  void ResetToStart() override;
  void SetActive(bool active) override { PizzaDragingObject::SetActive(active); }
  bool NeedFocusTut() override;
  void EndDrag(bool onBox);
};

}  // namespace Quelt::PizzaMode
