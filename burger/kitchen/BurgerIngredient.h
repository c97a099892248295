#pragma once
// The ingredient sources of the kitchen tables. A source rests transparent in
// its tray; pressed, its picture follows the finger; on release it always
// flies back, and by the ingredient's cooking type:
//  - Grill / Fried: the item goes to the first free cell of the grill (two
//    cells for a whole bun, whose top half follows 0.1 s later into the free
//    cell nearest to the bottom one, reserved at once) or of the frier,
//    wherever the finger is lifted: a tap places it too;
//  - Fresh: onto the burger or into the box under the finger, else it starts
//    a burger in the free sorting cell nearest to the finger;
//  - Sauce: onto the burger or into a filled box under the finger only.
// A use costs the ingredient's costPerApply from the kitchen's coin counter,
// paid only when something was placed (once for both halves of a bun); a
// source the kitchen cannot pay for refuses the touch with a NoMoney emoji.
// Sources stand in rows; of two rows one is in use and the other can be
// tapped to bring it into use.
#include <string>
#include <vector>

#include "burger/DataBurgerIngredient.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "core/sorting/ShadowObject.h"
#include "engine/Events.h"
#include "engine/SpriteRenderer.h"
#include "engine/VectorInt.h"

namespace Quelt::BurgerMode {

class BurgerGridObject;
class BurgerIngredientTrackControll;

class BurgerIngredientBoxContainer : public engine::Component {
 public:
  EBurgerIngredient ingredientType = EBurgerIngredient::None;
  engine::Ref<engine::SpriteRenderer> mainSprite;  // the tray's picture
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<engine::GameObject> ingredientObject;
  engine::Ref<engine::GameObject> shadowObject;

  // The tray sprite in white, or fully transparent black.
  virtual void ShowVisual(bool active);
  void DoAnimSelect();
};

class BurgerIngredient : public BurgerDragingObject {
 public:
  engine::Ref<BurgerIngredientBoxContainer> parentContainer;
  EBurgerIngredient ingredientType = EBurgerIngredient::None;
  engine::Ref<engine::SpriteRenderer> mainSprite;    // the picture that follows the finger
  engine::Ref<engine::SpriteRenderer> parentSprite;  // the tray's picture
  BurgerIngredientConfig config;
  bool activeInteraction = true;
  bool initialized = false;
  bool disabled = false;

  bool Initialized() const { return initialized; }
  void OnBurgerUpdate();
  void SetInteraction(bool active) { activeInteraction = active; }

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  bool ValidTouch(engine::Vector2 pos) override;
  void StartDrag() override;
  void EndDrag() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Pay();
  void PlaceInCell(BurgerGridObject* grid, engine::Vector2Int cell, EBurgerIngredient ingredient);
  void ReleaseGrill(engine::Vector2 pos);
  void ReleaseFrier();
  // Fresh and sauce: onto a burger or into a box; fresh ones may start a burger.
  void ReleaseOnBurger(engine::Vector2 pos, bool mayStartBurger);
  void SetOnHandSprite();

  engine::EventSubscription ingredientListener_;
};

// A sauce in a bottle: the bottle leaves its holder while it is carried.
class BurgerIngredientSauceBottle : public BurgerIngredient {
 public:
  void StartDrag() override;
  void EndDrag() override;
  void ReturnToStartPos(std::function<void()> actionComplete) override;
};

// A sauce in a bowl: the bowl shows its carrying picture while it is carried.
class BurgerIngredientSauceBowl : public BurgerIngredient {
 public:
  std::string parentPickingSprite;
  std::string parentStartSprite;

  engine::Routine IEInit() override;
  void StartDrag() override;
  void EndDrag() override;
  void ReturnToStartPos(std::function<void()> actionComplete) override;
};

class BurgerIngredientTrack : public BurgerTouchObject {
 public:
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<DynamicShadow> shadow;
  std::vector<engine::Ref<BurgerIngredient>> lstIngredientObject;
  bool activeInteraction = true;
  engine::Ref<BurgerIngredientTrackControll> parentTrack;

  void SetParentTrack(BurgerIngredientTrackControll* parent);
  void DoShadow(float offsetY, float time);
  void ActiveIngredient(bool active);
  // No sources, or none of their ingredients is available.
  bool IsEmptyTrack() const;
  void SetInteraction(bool active) { activeInteraction = active; }
  bool CanInteract() const { return activeInteraction; }

  bool ValidTouch(engine::Vector2 pos) override;
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2 pos) override;
};

class BurgerIngredientTrackControll : public engine::Component {
 public:
  engine::Ref<BurgerIngredientTrack> track1, track2;
  float timeMove = 1.0f;
  float trackMoveDistance = 4.0f;
  float shadowDistance = 1.0f;
  engine::Vector2 trackTopPos;
  engine::Vector2 trackBottomPos;
  bool activeTrack2 = false;

  void ActiveTrack2(bool active);
  void SwapToTrack(BurgerIngredientTrack* showTrack);

 protected:
  void Start() override;

 private:
  engine::Routine IEChooseTrack();
};

}  // namespace Quelt::BurgerMode
