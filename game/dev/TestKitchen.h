#pragma once
// The developer test kitchen ("kitchen-test"): a small kitchen that fills the
// kitchen loop's steps with a fixed day of three customers, two tables (a
// cooking table and a serving table with a delivery bell), and a counter that
// starts the next order when it is back in front and hands the order over on
// its own after the bell.
#include <memory>
#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/counter/OrderScene.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/touch/TouchObject.h"

namespace kitchen_test {

class TestOrder : public CookingOrder {
 public:
  std::string dish = "cheeseburger";
  void GetOrderText() override;
  // Full accuracy for anything handed over, none for nothing.
  std::shared_ptr<OrderAccuracy> GetAccuracy(const DeliveryOrder& deliveryOrder) override;
};

class TestDay : public CookingDay {
 public:
  std::vector<std::shared_ptr<TestOrder>> orders;
  int GetToDayOrders() const override { return static_cast<int>(orders.size()); }
};

class TestKitchen : public GameplayManager {
 public:
  // The day played; 0 plays the player's next day.
  int dayToPlay = 1;
  TestDay day;
  std::shared_ptr<TestOrder> current;

  // Three customers: a Random one, the fox and another Random one.
  static TestDay DefaultDay();

  engine::Routine IEInitGame() override;
  float GetTipsBonus() override { return 1.0f; }
  float GetBonusSatifying() override { return 1.0f; }
  CookingDay* GetCookingDay() override { return &day; }
  CookingOrder* GetCurrentOrder() override { return current.get(); }
  bool ForceShowSupportAction() override { return false; }
  void CheckSupportAction() override {}
  void NewOrder() override;
  // The loop's day end, then one more completed day, as a kitchen counts it.
  void CompleteDay() override;
  std::shared_ptr<OrderCompletionData> GetOrderCompletionData(int dayId, int suppliesUsed, int paidPrice, int refund,
                                                              int tips, int profit, int fame, EEmotion emotion,
                                                              float patient, EEmotion patientEmotion) override;
};

// Back in front: in Ordering the next order starts 1 s later; in Delivering
// the tray is handed over 0.5 s later.
class TestCounter : public OrderScene {
 public:
  void OnSceneActive() override;
};

class TestCookingScene : public Quelt::CookingScene {
 public:
  std::string GetButtonSprite(int id) override { return id == 0 ? "hud/table_cook" : "hud/table_serve"; }
  // Each slide-in starts at the cooking table.
  void StartSceneDone() override {
    CookingScene::StartSceneDone();
    SnapToTable(0, 0.0f);
  }
};

// Ringing it while cooking delivers one dish.
class DeliveryBell : public Quelt::TouchObject {
 public:
  int rings = 0;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
};

// The coin pill of the test kitchen's display: the kitchen's running coin counter.
class LocalCoinLabel : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;

 protected:
  void Start() override;

 private:
  void Refresh();
  engine::EventSubscription listener_;
  engine::EventSubscription stateListener_;
};

}  // namespace kitchen_test
