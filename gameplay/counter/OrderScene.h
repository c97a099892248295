#pragma once
// The customer counter: the half of a kitchen scene where the customer
// stands. It holds the customer, the cash register, the emoji position and
// the mask that the kitchen scroller narrows while the kitchen slides over it
// (the counter shows the left `scale` share of the screen). Both kitchens
// derive their counters from it.
//
// The counter's picture is drawn in the world (sorting layer OrderScene),
// clipped by `counterMask`, which follows the counter's UI rectangle.
#include "core/CallbackList.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "engine/SpriteMask.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/OrderModel.h"
#include "gameplay/counter/Customer.h"
#include "gameplay/counter/MoneyMachine.h"

class ResolutionManager;

class OrderScene : public engine::Component {
 public:
  static constexpr const char* EVENT_ON_RESOLUTION_CHANGE = "EVENT_ON_RESOLUTION_CHANGE";

  // Authored.
  engine::Ref<engine::GameObject> previewRect;   // holds the counter's picture
  float previewSize = 2048.0f;                   // the picture's design size in pixels (100 per world unit)
  engine::Ref<engine::GameObject> screenBorder;  // shown while the scenes change
  engine::Ref<Quelt::Customer> customer;
  ECustomer CurrentCustomer = ECustomer::Random;
  engine::Ref<MoneyMachine> moneyMachine;
  engine::Ref<engine::GameObject> emojiPos;
  engine::Ref<engine::SpriteMask> counterMask;
  engine::Ref<engine::ui::RectTransform> rectTransform;  // taken when it starts
  bool IsActive = true;

  virtual void OnTick() {}
  virtual void OnResolutionChange();
  virtual void StartChangeScene();
  virtual void ChangeSceneDone(bool active);
  virtual void OnSceneActive() {}
  virtual void OnSceneInactive() {}
  // Chooses and dresses the customer of the kitchen loop's current order.
  virtual void NewCustomer();
  // The same for a given order: a Random order draws any customer but Random.
  void NewCustomerFor(const CookingOrder& order);
  // The counter's rectangle spans the left clamp(scale, 0, 1) of the screen.
  void UpdateMask(float scale);

  engine::Vector2 EmojiPosition() const;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 public:
  // The counter that started last and is alive, or none; the kitchen loop's
  // way to it (GameplayServices::Counter).
  static OrderScene* Current();
  IOrderCounter& CounterLink() { return *link_; }

 private:
  void FitMask();

  engine::EventSubscription tickListener_;
  engine::EventSubscription resolutionListener_;
  engine::Ref<ResolutionManager> resolution_;
  CallbackList::Id resolutionId_ = 0;
  std::shared_ptr<IOrderCounter> link_;
};
