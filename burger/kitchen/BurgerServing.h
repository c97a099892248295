#pragma once
// The serving side of the burger kitchen: every finished dish leaves on one
// tray.
//  - BurgerFinishTray: holds up to five objects (boxes with burgers, full
//    glasses), lays them out by count, scores each newcomer against the
//    order for a perfect match, slides out when the bell rings and hands its
//    dishes to the kitchen loop; at the counter it is dragged onto the
//    customer. Every box on it has a dish, an empty one too: the dish follows
//    the burger put into the box later.
//  - BurgerDeleveryBell: rung to send the tray (not while it is empty or
//    already delivering).
//  - BurgerDeleveryZone, BurgerTrashBin: drop targets that only answer
//    whether a point lies on them.
//  - BurgerEmptyBoxDrag: a stack of boxes; a box dragged from it straight
//    onto the tray lands in the tray's next slot.
//  - BurgerOrderScene: the burger counter; back in front it starts the next
//    order, or shows the tray that came from the kitchen.
#include <memory>
#include <string>
#include <vector>

#include "burger/BurgerOrder.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "engine/Events.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/counter/OrderScene.h"

namespace Quelt::BurgerMode {

class BurgerEmptyBox;
class BurgerFilledGlass;

class BurgerTrashBin : public BurgerTouchObject {
 public:
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
};

class BurgerDeleveryZone : public BurgerTouchObject {
 public:
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
};

class BurgerFinishTray : public BurgerDragingObject {
 public:
  static constexpr int kMaxObject = 5;
  static constexpr const char* ON_DELEVERY_DISH_ADDED = "ON_PERFECT_DISH_ADDED";

  struct PlacedDish {
    engine::Ref<engine::Component> object;  // a BurgerEmptyBox or a BurgerFilledGlass
    std::shared_ptr<BurgerDeliveryDish> dish;
  };

  // Authored.
  engine::Ref<BurgerDeleveryZone> deliveryZone;
  engine::Ref<engine::SpriteRenderer> mainRenderer;
  engine::Ref<engine::SpriteRenderer> shadowRenderer;
  std::string cookingTray = "burger/kitchen/tray_cooking";
  std::string deleveryTray = "burger/kitchen/tray_delevery";
  float deleveryScale = 0.7f;
  float sendDistance = 15.0f;  // the slide out of the kitchen, to the right
  float sendTime = 2.0f;
  // Local slot positions while the tray holds one to five objects (lstPos1 has one entry...).
  std::vector<engine::Vector2> lstPos1, lstPos2, lstPos3, lstPos4, lstPos5;

  // What lies on the tray, in order of placing (slot = place in this list).
  std::vector<PlacedDish> dicDeleveryDish;

  bool Delevering() const { return delevering; }
  bool CanAddObject() const { return Count() < kMaxObject; }
  int GetValidId() const { return Count(); }
  // Before an object is added: the slot's world point in the layout for one more object.
  engine::Vector2 GetWorldPos(int slotId) const;
  // After it was added: the slot's point in the layout for the current count.
  engine::Vector2 GetLocalPos(int slotId) const;
  int GetSortingOrderOffset(int slotId) const { return slotId * 100 + 3; }
  // Puts the object on the tray with its dish, checks it for a perfect match
  // and lays the tray out again.
  void AddObject(engine::Component* obj);
  void RemoveObject(engine::Component* obj);
  bool IsEmpty() const { return Count() == 0; }
  int Count() const;
  bool Contains(const engine::Component* obj) const;
  // The dishes in slot order.
  std::vector<std::shared_ptr<BurgerDeliveryDish>> GetDeleveryDishes() const;
  // A new dish for an object: a box's shares its burger's layers (an empty
  // box gets an empty list that its burger takes over later), a glass holds
  // its drink; anything else has none.
  std::shared_ptr<BurgerDeliveryDish> GetDish(engine::Component* obj) const;
  // The dish an object on the tray delivers, none when it is not on it.
  std::shared_ptr<BurgerDeliveryDish> DishOf(const engine::Component* obj) const;
  // A box on the tray got its burger: its dish now shares that burger's layers.
  void BindDish(BurgerEmptyBox* box);
  // The bell: slides the tray out and hands its dishes to the kitchen loop.
  void CompleteOrder();
  // Back to where it started, in its kitchen picture; with clearAll every
  // object on it goes back to the pool.
  void ResetTray(bool clearAll);
  // At the counter: the counter's picture at deleveryScale x parentScale.
  void SetDeleveryScene(float parentScale);
  // The tray's own dishes started the current delivery (it arrived while cooking).
  bool HandedOver() const { return handedOver_; }

  engine::Routine IEInit() override;
  bool ValidInteraction() override { return BurgerDragingObject::ValidInteraction() && isActive; }
  void OnEndTouch(engine::Vector2 pos) override;

 protected:
  virtual void OnObjectChange();
  const std::vector<engine::Vector2>& Layout(int count) const;

  bool delevering = false;

 private:
  void CheckPerfect(engine::Component* obj, BurgerDeliveryDish& dish);
  void OnArrived();
  void SetPicture(const std::string& sprite, float scale);
  bool handedOver_ = false;
};

class BurgerDeleveryBell : public BurgerTouchObject {
 public:
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  // On the bell, with something on a tray that is not delivering: the tray goes.
  void OnEndTouch(engine::Vector2 pos) override;
  void DoAnim();
};

class BurgerEmptyBoxDrag : public BurgerDragingObject {
 public:
  engine::Ref<engine::SpriteRenderer> mainRenderer;  // the dragged box; transparent while idle
  bool spawned = false;

  void OnTouchDown(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  void StartDrag() override;
  void EndDrag() override;

 protected:
  void Start() override;
};

class BurgerOrderScene : public OrderScene {
 public:
  engine::Ref<engine::GameObject> filledBurgerTray;  // where the tray is shown at the counter

  void OnSceneActive() override;
};

}  // namespace Quelt::BurgerMode
