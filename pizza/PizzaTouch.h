#pragma once
// The pizza kitchen's touch bases. They decide for the whole kitchen which
// object may take a touch in which pizza state:
//  - PizzaTouchObject (tap targets and drop targets): takes a touch when one
//    of its `interactions` holds (the pizza state is the entry's state and,
//    when the entry names an object, that object is the one being touched);
//    an empty list makes it untouchable.
//  - PizzaDragingObject (draggables): takes a touch in the states of
//    `ePizzaStates`; once picked up it keeps the touch outside its zone.
// Both also pass the tutorial test: no focus object, this object is the
// focus, or the focus mask is hidden.
#include <vector>

#include "engine/Object.h"
#include "gameplay/touch/DragingObject.h"
#include "gameplay/touch/TouchObject.h"
#include "pizza/PizzaEnums.h"
#include "pizza/PizzaState.h"

namespace Quelt::PizzaMode {

struct PizzaInteraction {
  EPizzaState activeState = EPizzaState::Empty;
  engine::Ref<TouchObject> requirementObject;  // none: any touch

  bool ValidInteraction() const;
};

// The current pizza state (Empty without a pizza kitchen).
EPizzaState CurrentPizzaState();
// The tutorial lets `object` take touches.
bool PizzaValidTut(const TouchObject* object);

class PizzaTouchObject : public TouchObject {
 public:
  std::vector<EPizzaState> emotionStates;
  std::vector<PizzaInteraction> interactions;

  bool ValidTouch(engine::Vector2 pos) override;
  void CheckInteractionEmotion(engine::Vector2 pos) override;
  virtual bool ValidInteraction();
  virtual bool ValidTut();
};

class PizzaDragingObject : public DragingObject {
 public:
  std::vector<EPizzaState> emotionStates;
  std::vector<EPizzaState> ePizzaStates;

  bool ValidTouch(engine::Vector2 pos) override;
  // The zone, or already held.
  bool ValidPosition(engine::Vector2 pos) override;
  void CheckInteractionEmotion(engine::Vector2 pos) override;
  virtual bool ValidInteraction();
  virtual bool ValidTut();
  const std::vector<EPizzaState>& GetActiveState() const { return ePizzaStates; }
};

// The booster button on a station (the oven's fast bake). It shows only
// while allowed (`SetActive`), its arrow only while focused; a press asks
// the kitchen for the booster's offer.
class ButtonAdsBooster : public PizzaTouchObject {
 public:
  EPizzaBooster boosterType = EPizzaBooster::FastBake;
  engine::Ref<engine::GameObject> focusArrow;
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::string sprNormal;
  std::string sprPress;

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2 pos) override;
  // Enabled only when asked, the booster is not running and the booster
  // hints are open to the player.
  void SetActive(bool active) override;
  void SetFocus(bool isFocus);
  void OnBoosterUpdate();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int boosterListener_ = 0;
};

}  // namespace Quelt::PizzaMode
