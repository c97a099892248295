/*
 * Fills in the steps of the GameplayManager loop with a short list of ready-made orders, so the
 * loop can run without a real burger kitchen. NewOrder chooses the order, TestCounter starts it
 * after a delay, DeliveryBell hands over a dish while the state is Cooking, and TestCounter then
 * ends the delivery. These parts share no state of their own: they meet through the manager's
 * instance and its current state. The coin label only listens to the manager's events.
 */
#include "game/dev/TestKitchen.h"

#include "app/data/IController.h"
#include "app/quests/AchievementController.h"
#include "gameplay/CustomerData.h"
#include "gameplay/counter/GameplaySound.h"

namespace kitchen_test {

void TestOrder::GetOrderText() {
  CookingOrder::GetOrderText();
  // Lines that are in the list after the base call are kept; the greeting and the request are
  // added only to an empty list.
  if (!orderConvensation.lstTxtOrder.empty()) return;
  orderConvensation.AddText(GetDataConvensation().GetGreatingText(), EConvensationResponse::None,
                            EConvensationResponse::None);
  orderConvensation.AddText("One <color=#E04B3A>" + dish + "</color>, please!", EConvensationResponse::Okay,
                            EConvensationResponse::None);
}

std::shared_ptr<OrderAccuracy> TestOrder::GetAccuracy(const DeliveryOrder& deliveryOrder) {
  auto a = std::make_shared<OrderAccuracy>();
  // An empty delivery returns the result with its default values. Otherwise the dishes are not
  // looked at, so what was cooked makes no difference.
  if (deliveryOrder.lstDeliveryDish.empty()) return a;
  a->totalAccuracy = 100.0f;
  a->isPerfect = true;
  return a;
}

TestDay TestKitchen::DefaultDay() {
  TestDay d;
  d.dayId = 1;
  // Adds to the day's totals together with the list, so they agree: 42 + 55 + 38 = 135 for the
  // price and 3 * 40 = 120 for the time.
  auto add = [&d](ECustomer customer, int price, const std::string& dish) {
    auto o = std::make_shared<TestOrder>();
    o->customer = customer;
    o->price = price;
    o->estimateTime = 40.0f;
    o->dish = dish;
    d.orders.push_back(o);
    d.totalPrice += price;
    d.totalEstimateTime += o->estimateTime;
  };
  add(ECustomer::Random, 42, "cheeseburger");
  add(ECustomer::Fox, 55, "double burger with fries");
  add(ECustomer::Random, 38, "cola and a burger");
  return d;
}

engine::Routine TestKitchen::IEInitGame() {
  // With dayToPlay at 0 and four days completed, this plays day 5.
  DayId = dayToPlay > 0 ? dayToPlay
                         : IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted) + 1;
  OrderId = 1;
  // A day filled in before the start is kept; the default goes in only when there are no orders.
  if (day.orders.empty()) day = DefaultDay();
  co_await engine::NextFrame();
}

void TestKitchen::NewOrder() {
  // The count of customers served is the index of the next order. After the third of three orders
  // it is 3, which is out of range, so current becomes null and GetCurrentOrder returns null.
  const int i = todayCustomerServed;
  current = i >= 0 && i < static_cast<int>(day.orders.size()) ? day.orders[static_cast<size_t>(i)] : nullptr;
}

std::shared_ptr<OrderCompletionData> TestKitchen::GetOrderCompletionData(int dayId, int suppliesUsed, int paidPrice,
                                                                         int refund, int tips, int profit, int fame,
                                                                         EEmotion emotion, float patient,
                                                                         EEmotion patientEmotion) {
  return std::make_shared<OrderCompletionData>(dayId, suppliesUsed, paidPrice, refund, tips, profit, fame, emotion,
                                               patient, patientEmotion);
}

void TestKitchen::CompleteDay() {
  GameplayManager::CompleteDay();
  // This raises the count that IEInitGame reads when dayToPlay is 0. The base call comes first, so
  // its work still sees the old count.
  IController<AchievementController>::Instance().UpdateProgress(EQuestAction::DayCompleted, 1, false);
}

void TestCounter::OnSceneActive() {
  GameplayManager* gm = GameplayManager::Instance();
  if (!gm) return;
  if (gm->CurrentState() == EGameplayState::Ordering) {
    // The callback looks the manager up again instead of capturing gm, so it does nothing if there
    // is no instance when the delay ends.
    gm->DoWaitAction(1.0f, [] {
      if (GameplayManager* m = GameplayManager::Instance()) m->StartOrder();
    });
  } else if (gm->CurrentState() == EGameplayState::Delivering) {
    gm->DoWaitAction(0.5f, [] {
      if (GameplayManager* m = GameplayManager::Instance()) m->DeleveryDone();
    });
  }
}

void DeliveryBell::OnTouchDown(engine::Vector2 /*pos*/) {
  if (!Interacting()) return;
  GameplayManager* gm = GameplayManager::Instance();
  // Rings outside Cooking are ignored and not counted, so a second ring after the state has moved
  // on delivers nothing.
  if (!gm || gm->CurrentState() != EGameplayState::Cooking) return;
  ++rings;
  PlayGameplaySfx(ESfx::SoundOrderBell);
  gm->DeleveryOrder({std::make_shared<DeliveryDish>()});
}

void LocalCoinLabel::Start() {
  listener_ = engine::Events::Listen(GameplayManager::ON_LOCAL_COIN_UPDATE, [this] { Refresh(); });
  stateListener_ = engine::Events::Listen(GameplayManager::ON_GAME_STATE_CHANGE, [this] { Refresh(); });
  // The events report only later changes, so the first value has to be drawn by hand.
  Refresh();
}

void LocalCoinLabel::Refresh() {
  GameplayManager* gm = GameplayManager::Instance();
  if (label) label->SetText(std::to_string(gm ? gm->LocalCoin : 0));
}

}  // namespace kitchen_test
