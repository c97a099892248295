// The kitchen loop run headless with the test kitchen: whole days, the order
// cycle's timings, patience, pause, the offline warning, coins against the
// wallet, booking, the day's close and the analytics of orders and days.
#include <gtest/gtest.h>

#include <cmath>

#include "app/startup/ConfigAsset.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/Log.h"
#include "gameplay/tutorial/TutCircle.h"
#include "tests/gameplay/KitchenTestSupport.h"

namespace kitchentest {
namespace {

// One default dish is enough for tests that ask whether a delivery was made and kept, not what was
// on the tray.
std::vector<std::shared_ptr<DeliveryDish>> OneDish() { return {std::make_shared<DeliveryDish>()}; }

// Keeps the game time of each change, so tests can measure the wait between a state and the event
// before it.
struct StateChange {
  EGameplayState state;
  float time;
};

// Records every state change of the loop from the fixture's construction on; states.back() is
// therefore the latest change, with its time.
class KitchenLoop : public KitchenTest {
 protected:
  KitchenLoop() {
    // Listening starts before a test boots its kitchen, so the changes made during start-up are
    // recorded as well.
    stateListener_ = engine::Events::Listen(GameplayManager::ON_GAME_STATE_CHANGE, [this](const engine::EventData& d) {
      states.push_back({engine::EventValue<EGameplayState>(d, EGameplayState::Pause), engine::Time::time()});
    });
  }
  // The callback passed to Boot writes the day and its orders into the test kitchen. An empty list
  // makes a day without customers.
  TestKitchen& BootDay(int day, std::vector<std::shared_ptr<TestOrder>> orders) {
    return Boot([day, orders](TestKitchen& k) {
      k.dayToPlay = day;
      k.day.orders = orders;
    });
  }
  // Looks at the present state, not at a change into it, and gives false when the frames run out.
  // Tests therefore wrap it in ASSERT_TRUE, as the steps after it rely on the state.
  bool UntilState(EGameplayState s, int maxFrames = 1000) {
    return StepUntil([this, s] { return kitchen->CurrentState() == s; }, maxFrames);
  }
  // From Cooking: rings the bell with one dish and drops the tray on the customer.
  void Deliver() {
    // A failed ASSERT below leaves only this helper; the calling test goes on with its own checks.
    kitchen->DeleveryOrder(OneDish());
    ASSERT_EQ(kitchen->CurrentState(), EGameplayState::Delivering);
    kitchen->DeleveryDone();
  }
  std::vector<StateChange> states;

 private:
  // Declared after states, so it is destroyed first and the listener never outlives the vector it
  // writes to. Both go before the KitchenTest base.
  engine::EventSubscription stateListener_;
};

// Follows the money, the states and the reports through three orders. The long waiting time of 30
// s keeps patience out of the result.
TEST_F(KitchenLoop, WholeDayFromStartUpToTheSummary) {
  BootDay(1, {Order(20, 30.0f, ECustomer::Cat), Order(35, 30.0f, ECustomer::Fox), Order(50, 30.0f, ECustomer::Bear)});
  EXPECT_EQ(kitchen->LocalCoin, 100) << "the counter starts at the wallet's coins";
  ASSERT_TRUE(UntilState(EGameplayState::Ordering, 20));
  EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Ordering);

  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("order " + std::to_string(i));
    const int coinsBefore = kitchen->LocalCoin;
    // The count of chats before the order tells its own speech apart from the feedback spoken for
    // the order before it.
    const size_t chatsBefore = ui->chats.size();
    ASSERT_TRUE(StepUntil([&] { return ui->chats.size() > chatsBefore; }, 400)) << "the order was never spoken";
    const float acceptedAt = ui->chats.back().time;
    const int price = kitchen->day.orders[static_cast<size_t>(i)]->price;
    // The price reaches the counter at acceptance, long before scoring; the tip comes later, with
    // the delivery.
    EXPECT_EQ(kitchen->LocalCoin, coinsBefore + price) << "accepting adds the price to the counter";
    EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Ordering);
    ASSERT_TRUE(UntilState(EGameplayState::Cooking, 400));
    // The last recorded change is the one into Cooking. The small tolerance allows for time
    // passing in whole frames.
    EXPECT_NEAR(states.back().time - acceptedAt, 2.0f, 0.02f) << "Cooking comes 2 s after the acceptance";

    Deliver();
    // Read straight after Deliver with no frame stepped, so scoring has to happen inside the
    // DeleveryDone call.
    ASSERT_EQ(ui->profits.size(), static_cast<size_t>(i + 1)) << "scored once";
    EXPECT_EQ(ui->profits.back().localCoin, ui->profits.back().walletCoin) << "counter and wallet agree";
    EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Ordering) << "the closed profit popup leads to the next order";
  }
  ASSERT_TRUE(StepUntil([&] { return !ui->summaries.empty(); }, 200));
  EXPECT_EQ(ui->summaries.size(), 1u);
  EXPECT_EQ(kitchen->todayCustomerServed, 3);
  // OrderId is the number of the next order: it starts at 1 and goes up with each completed one.
  EXPECT_EQ(kitchen->OrderId, 4);

  // Full accuracy at full patience: refund 0, tip = price * 0.2 truncated.
  const int tips[] = {4, 7, 10};
  int profitSum = 0;
  for (int i = 0; i < 3; ++i) {
    const auto& d = *ui->profits[static_cast<size_t>(i)].data;
    EXPECT_EQ(d.refund, 0);
    EXPECT_EQ(d.tips, tips[i]);
    EXPECT_EQ(d.fame, 2);
    EXPECT_FLOAT_EQ(d.accuracy, 100.0f);
    profitSum += d.profit;
  }
  // No supplies were used, so each order earns its price plus its tip: 24 + 42 + 60 = 126. The
  // wallet goes from 100 to 226, and the counter must show the same.
  EXPECT_EQ(ui->summaries[0]->profit, profitSum);
  EXPECT_EQ(WalletCoins(), 100 + profitSum);
  EXPECT_EQ(kitchen->LocalCoin, WalletCoins());
  // Three orders with 2 fame each.
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Fame), 6);

  EXPECT_EQ(analytics->Named("start_order").size(), 3u);
  EXPECT_EQ(analytics->Named("complete_order").size(), 3u);
  EXPECT_EQ(analytics->Named("end_level").size(), 1u);
  // The day's end is also reported once for attribution, with the level sent as text.
  ASSERT_EQ(game->attribution.size(), 1u);
  EXPECT_EQ(game->attribution[0].first, "af_level_achieved");
  EXPECT_EQ(game->attribution[0].second.at("level"), "1");
  EXPECT_EQ(kitchen->promoteChecks, 1) << "the promoted ingredient is offered once per run";
  EXPECT_EQ(counter->walkIns, 3);
  EXPECT_EQ(counter->walkOuts, 3);
  EXPECT_EQ(scroller->starts, 3);
  EXPECT_EQ(Progress(EQuestAction::OrderCompleted), 3);
  EXPECT_EQ(Progress(EQuestAction::PerfectDay), 1);
}

// Three orders lead to two requests, made with served counts of 1 and 2. There is none with 0, so
// the first customer of a day brings no interstitial.
TEST_F(KitchenLoop, InterstitialFromTheSecondOrderOfTheDay) {
  BootDay(1, {Order(20, 30.0f), Order(20, 30.0f), Order(20, 30.0f)});
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
    Deliver();
  }
  ASSERT_TRUE(StepUntil([&] { return !ui->summaries.empty(); }, 200));
  EXPECT_EQ(game->interServedCounts, (std::vector<int>{1, 2}));
  EXPECT_EQ(game->interPlacements, (std::vector<std::string>{"CompleteOrder", "CompleteOrder"}));
}

TEST_F(KitchenLoop, PatienceRunsOutFromDayThree) {
  // Cat on day 3: 2 s x (0.9 - 0.03) = 1.74 s of patience.
  BootDay(3, {Order(20, 2.0f, ECustomer::Cat)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  // The patience counts from Cooking, so the measurement starts here and not at the acceptance.
  const float cookingAt = engine::Time::time();
  ASSERT_TRUE(StepUntil([&] { return !ui->profits.empty(); }, 600));
  const float scoredAfter = engine::Time::time() - cookingAt;
  // The loop notices the end of patience at a tick, up to 1 s late, and scores 1 s after that. The
  // result falls between 1.74 + 1 = 2.74 s and 3.74 s, with 0.05 s to spare on either side.
  EXPECT_GT(scoredAfter, 1.74f + 1.0f - 0.05f) << "ends at a tick after the patience, scored 1 s later";
  EXPECT_LT(scoredAfter, 1.74f + 1.0f + 1.0f + 0.05f);
  const auto& d = *ui->profits[0].data;
  EXPECT_EQ(d.accuracy, 0.0f);
  // With an accuracy of 0 the whole price of 20 goes back to the customer and there is no tip.
  EXPECT_EQ(d.refund, -20);
  EXPECT_EQ(d.tips, 0);
  EXPECT_TRUE(kitchen->deliveryOrder->lstDeliveryDish.empty());
  ASSERT_FALSE(ui->chats.back().lines.empty());
  // The last line of the last chat is the feedback. There are two phrases for lateness, and either
  // will do.
  const std::string said = ui->chats.back().lines.back();
  EXPECT_TRUE(said == Helper::GetI2Translation("txt_feedback_overtime_1") ||
              said == Helper::GetI2Translation("txt_feedback_overtime_2"))
      << said;
  EXPECT_EQ(analytics->Named("complete_order").size(), 1u);
}

// Uses the same short waiting time as the day 3 test, so the day alone makes the difference.
TEST_F(KitchenLoop, NoTimeoutOnDaysOneAndTwo) {
  BootDay(2, {Order(20, 2.0f, ECustomer::Cat)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  StepSeconds(10.0f);
  EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Cooking);
  EXPECT_TRUE(ui->profits.empty());
  // The percentage is not held at 0: it goes on below it once the waiting time is used up, so code
  // that draws or compares it must expect negative values.
  EXPECT_LT(kitchen->GetWaitingPercent(), 0.0f);
  Deliver();  // delivered late: accuracy 0, full refund
  ASSERT_EQ(ui->profits.size(), 1u);
  EXPECT_EQ(ui->profits[0].data->refund, -20);
}

TEST_F(KitchenLoop, PatienceAfterTheBellNeitherScoresTwiceNorLosesTheDelivery) {
  BootDay(3, {Order(20, 2.0f, ECustomer::Cat)});
  scroller->stopTimerAtCounter = false;  // the timer still counts on the way back to the counter
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  // One of the 1.74 s of patience is used before the bell, so the customer is still waiting when
  // it rings.
  StepSeconds(1.0f);
  kitchen->DeleveryOrder(OneDish());
  // The patience ends during these 4 s, while the order is already in Delivering.
  StepSeconds(4.0f);
  EXPECT_TRUE(ui->profits.empty()) << "the timeout does not score an order after the bell";
  EXPECT_EQ(kitchen->deliveryOrder->lstDeliveryDish.size(), 1u) << "the delivery is kept";
  kitchen->DeleveryDone();
  // A second drop of the same tray must find the order already scored and change nothing.
  kitchen->DeleveryDone();
  EXPECT_EQ(ui->profits.size(), 1u);
  EXPECT_EQ(analytics->Named("complete_order").size(), 1u);
}

// Covers the gap of 1 s between the timeout and its scoring, in which the player can still drop
// the tray.
TEST_F(KitchenLoop, TimeoutThenTrayDropScoresOnce) {
  BootDay(3, {Order(20, 2.0f, ECustomer::Cat), Order(20, 30.0f, ECustomer::Cat)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  // No bell is rung here: the timeout itself moves the loop to Delivering.
  ASSERT_TRUE(UntilState(EGameplayState::Delivering, 600));
  kitchen->DeleveryDone();  // the tray dropped before the timeout's own scoring
  ASSERT_EQ(ui->profits.size(), 1u);
  // Long enough for the timeout's pending scoring to come due. It must see that the order is done,
  // or the customer would be counted and reported twice.
  StepSeconds(2.0f);
  EXPECT_EQ(analytics->Named("complete_order").size(), 1u);
  EXPECT_EQ(kitchen->todayCustomerServed, 1);
}

// A pause must stop both the patience and the session clock, and leaving it must carry on from the
// same values.
TEST_F(KitchenLoop, TimeScaleZeroFreezesPatience) {
  BootDay(3, {Order(20, 2.0f, ECustomer::Cat)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  StepSeconds(0.5f);
  const float waited = kitchen->CookingTimer;
  const float session = kitchen->SessionTimer;
  kitchen->SetState(EGameplayState::Pause);
  // SetState sets the time scale itself, so no caller has to stop the clock separately.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Far more than the 1.74 s of patience, so a timer that still ran would end the order here.
  StepSeconds(6.0f);
  EXPECT_EQ(kitchen->CookingTimer, waited);
  EXPECT_EQ(kitchen->SessionTimer, session) << "the tick stands still";
  EXPECT_TRUE(ui->profits.empty());
  EXPECT_EQ(kitchen->LastState, EGameplayState::Cooking);
  // LastState holds the state from before the pause; handing it back to SetState is how the pause
  // is left.
  kitchen->SetState(kitchen->LastState);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(scroller->starts, 1) << "leaving the pause changes no scene";
  // The rest of the patience, about 1.24 s, then runs out and the order is scored as usual.
  ASSERT_TRUE(StepUntil([&] { return !ui->profits.empty(); }, 300));
}

// The wallet stops at 0, so the counter cannot simply keep its own sum: after scoring it has to
// take over the wallet's value.
TEST_F(KitchenLoop, CounterEqualsWalletAfterALossLargerThanTheCoins) {
  BootDay(1, {Order(20, 30.0f, ECustomer::Cat)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  EXPECT_EQ(kitchen->LocalCoin, 120);
  kitchen->AddLocalCoin(-150);  // ingredients
  kitchen->AddLocalCoin(5);     // a bonus is no supply
  // Only negative amounts count as supplies. If the bonus of 5 were included, this would be -145.
  EXPECT_EQ(kitchen->currentSuppliesUsed, -150);
  Deliver();
  ASSERT_EQ(ui->profits.size(), 1u);
  const auto& d = *ui->profits[0].data;
  EXPECT_EQ(d.suppliesUsed, -150);
  // The price, the supplies and the tip make 20 - 150 + 4 = -126; the bonus is not part of it.
  // Taken from 100 coins this would leave -26, so the wallet ends at 0.
  EXPECT_EQ(d.profit, 20 - 150 + 4);
  EXPECT_EQ(WalletCoins(), 0) << "the loss takes the coins down to 0";
  EXPECT_EQ(kitchen->LocalCoin, 0);
  EXPECT_EQ(ui->profits[0].localCoin, ui->profits[0].walletCoin);
  EXPECT_TRUE(notice->shown.empty()) << "no notice during scoring";
}

// Pins down the names, order and types of the event parameters. A change in any of them breaks the
// reports, though the game itself would play on unchanged.
TEST_F(KitchenLoop, AnalyticsOfOrdersAndDays) {
  // The order asks for a random customer, so the two order events differ: the start names the
  // customer picked, the completion the order's own field.
  BootDay(1, {Order(20, 30.0f, ECustomer::Random)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  Deliver();
  ASSERT_TRUE(StepUntil([&] { return !ui->summaries.empty(); }, 200));

  auto start = analytics->Named("start_order");
  ASSERT_EQ(start.size(), 1u);
  const auto& s = start[0];
  std::vector<std::string> names;
  // Collected in the order in which they were sent, so the comparison below checks the sequence as
  // well as the names.
  for (const auto& [k, v] : s.parameters) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"mode", "order_id", "level", "order_price", "order_customer",
                                             "first_session"}));
  ASSERT_TRUE(s.Get<std::string>("mode"));
  EXPECT_EQ(*s.Get<std::string>("mode"), "Burger");
  // The type asked of Get is part of the check: ids and levels are sent as text, prices as whole
  // numbers.
  EXPECT_EQ(*s.Get<std::string>("order_id"), "1");
  EXPECT_EQ(*s.Get<std::string>("level"), "1");
  EXPECT_EQ(*s.Get<int>("order_price"), 20);
  EXPECT_EQ(*s.Get<std::string>("order_customer"), "Fox") << "the customer chosen at the counter";
  EXPECT_EQ(*s.Get<int>("first_session"), 1) << "no game start counted yet";

  auto complete = analytics->Named("complete_order");
  ASSERT_EQ(complete.size(), 1u);
  const auto& c = complete[0];
  names.clear();
  for (const auto& [k, v] : c.parameters) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"level", "order_id", "order_price", "order_customer", "accuracy",
                                             "profit", "tips", "time_play", "first_session", "retry"}));
  EXPECT_EQ(*c.Get<std::string>("level"), "1");
  EXPECT_EQ(*c.Get<std::string>("order_id"), "1");
  EXPECT_EQ(*c.Get<int>("order_price"), 20);
  EXPECT_EQ(*c.Get<std::string>("order_customer"), "Random") << "the order's own customer field";
  ASSERT_TRUE(c.Get<float>("accuracy"));
  EXPECT_FLOAT_EQ(*c.Get<float>("accuracy"), 100.0f);
  // Profit is sent as text but tips as a number. The 24 is the price of 20 plus the tip of 4.
  EXPECT_EQ(*c.Get<std::string>("profit"), "24");
  EXPECT_EQ(*c.Get<int>("tips"), 4);
  // Checked for presence only, because the value depends on how long the order took.
  EXPECT_TRUE(c.Get<int>("time_play"));
  EXPECT_EQ(*c.Get<int>("first_session"), 1);
  EXPECT_EQ(*c.Get<std::string>("retry"), "1") << "the order was started once";

  auto end = analytics->Named("end_level");
  ASSERT_EQ(end.size(), 1u);
  const auto& e = end[0];
  names.clear();
  for (const auto& [k, v] : e.parameters) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"mode", "level", "time_play", "profit", "emotions", "retry"}));
  EXPECT_EQ(*e.Get<std::string>("mode"), "Burger");
  EXPECT_EQ(*e.Get<std::string>("level"), "1");
  ASSERT_TRUE(e.Get<int>("time_play"));
  // The session time is cut to whole seconds, not rounded.
  EXPECT_EQ(*e.Get<int>("time_play"), static_cast<int>(kitchen->SessionTimer));
  EXPECT_EQ(*e.Get<std::string>("profit"), "24");
  EXPECT_EQ(*e.Get<std::string>("emotions"), "Happy");
  ASSERT_TRUE(e.Get<int>("retry"));
}

// Feeds finished records straight into CompleteOrder, so the sums are checked without playing or
// scoring an order.
TEST_F(KitchenLoop, BookingSumsOverThreeOrders) {
  BootDay(1, {});
  // In each record the supplies, price, refund and tips add up to the profit: -5 + 20 + 0 + 4 =
  // 19, then -10 + 30 - 6 + 3 = 17, and -40 + 25 - 10 + 0 = -25.
  std::vector<std::shared_ptr<OrderCompletionData>> records = {
      std::make_shared<OrderCompletionData>(1, -5, 20, 0, 4, 19, 2, EEmotion::Happy, 0.9f, EEmotion::Happy),
      std::make_shared<OrderCompletionData>(1, -10, 30, -6, 3, 17, 1, EEmotion::Average, 0.5f, EEmotion::Average),
      std::make_shared<OrderCompletionData>(1, -40, 25, -10, 0, -25, 0, EEmotion::Angry, 0.1f, EEmotion::Angry)};
  for (auto& r : records) kitchen->CompleteOrder(r);

  const auto& day = *kitchen->dayData;
  EXPECT_EQ(day.suppliesUsed, -55);
  EXPECT_EQ(day.paidPrice, 75);
  EXPECT_EQ(day.refund, -16);
  EXPECT_EQ(day.tips, 7);
  // The loss counts in the day's profit: 19 + 17 - 25 = 11. The highest profit below is that of
  // the best single order.
  EXPECT_EQ(day.profit, 11);
  EXPECT_EQ(day.fame, 3);
  EXPECT_EQ(day.maxProfit, 19);
  EXPECT_EQ(day.emotions, (std::vector<EEmotion>{EEmotion::Happy, EEmotion::Average, EEmotion::Angry}));
  EXPECT_EQ(day.dayId, 0);
  EXPECT_EQ(kitchen->todayCustomerServed, 3);
  EXPECT_EQ(kitchen->OrderId, 4);
  // The wallet started at 100 and takes the day's 11.
  EXPECT_EQ(WalletCoins(), 111);
  EXPECT_EQ(kitchen->LocalCoin, 111);
  EXPECT_EQ(Progress(EQuestAction::OrderCompleted), 3);
  EXPECT_EQ(Progress(EQuestAction::HappyOrder), 1);
  EXPECT_EQ(Progress(EQuestAction::AngryOrder), 1);
  // The quest for earned profit adds up gains only, 19 + 17 = 36, and leaves out the loss of 25.
  EXPECT_EQ(Progress(EQuestAction::EarnProfit), 36);
  EXPECT_EQ(Progress(EQuestAction::MaxOrderProfit), 19);
  const auto& firsts = IController<PlayerInfoController>::Instance().cachedData.lstFirstAction;
  // The search uses the names exactly as the loop stores them, spelling included, since they are
  // saved data.
  EXPECT_NE(std::find(firsts.begin(), firsts.end(), "firstOrderDeleveried"), firsts.end());
  EXPECT_NE(std::find(firsts.begin(), firsts.end(), "secondOrderDeleveried"), firsts.end());
}

// The last field is how much the quest progress should grow when the day closes, 1 or 0.
struct PerfectDayCase {
  const char* name;
  std::vector<EEmotion> emotions;
  int perfect;
};

// A day is perfect when no order left an emotion other than Happy. A day without orders therefore
// counts as perfect too.
TEST_F(KitchenLoop, PerfectDayRule) {
  const PerfectDayCase cases[] = {
      {"no orders", {}, 1},
      {"all happy", {EEmotion::Happy, EEmotion::Happy}, 1},
      {"only disappointed", {EEmotion::Disapoint, EEmotion::NoMoney, EEmotion::Disapoint}, 0},
      {"happy and disappointed", {EEmotion::Happy, EEmotion::Disapoint}, 0},
      {"happy and penniless", {EEmotion::Happy, EEmotion::NoMoney}, 0},
      {"one average", {EEmotion::Happy, EEmotion::Average}, 0},
      {"one angry", {EEmotion::Angry, EEmotion::Happy}, 0},
  };
  BootDay(1, {});
  for (const auto& c : cases) {
    // A new record for each case keeps the emotions of the case before out of this one.
    kitchen->dayData = std::make_shared<OrderCompletionData>();
    kitchen->dayData->emotions = c.emotions;
    // Progress adds up over all the cases, so only the difference made by this CompleteDay is
    // compared.
    const int before = Progress(EQuestAction::PerfectDay);
    kitchen->CompleteDay();
    EXPECT_EQ(Progress(EQuestAction::PerfectDay) - before, c.perfect) << c.name;
  }
}

// The second day is worse. A sum would give 110 and the latest value 30, so only a kept maximum
// passes.
TEST_F(KitchenLoop, DayProfitRecordKeepsTheBest) {
  BootDay(1, {});
  kitchen->dayData->profit = 80;
  kitchen->CompleteDay();
  kitchen->dayData->profit = 30;
  kitchen->CompleteDay();
  EXPECT_EQ(Progress(EQuestAction::MaxDayProfit), 80);
}

// With an empty list the first request for an order closes the day, before the promoted ingredient
// is offered.
TEST_F(KitchenLoop, DayWithoutCustomersEndsAtTheFirstOrder) {
  BootDay(1, {});
  ASSERT_TRUE(StepUntil([&] { return !ui->summaries.empty(); }, 200));
  EXPECT_EQ(kitchen->newOrderCalls, 0);
  EXPECT_EQ(kitchen->promoteChecks, 0);
  auto end = analytics->Named("end_level");
  ASSERT_EQ(end.size(), 1u);
  // An empty day is reported with this emotion, although the quest rule above counts it as
  // perfect.
  EXPECT_EQ(*end[0].Get<std::string>("emotions"), "Disapoint");
  // A late request for an order must not close the same day a second time.
  kitchen->StartOrder();
  StepSeconds(2.0f);
  EXPECT_EQ(ui->summaries.size(), 1u) << "the day closes once";
}

TEST_F(KitchenLoop, OrderStepWaitsAreOnGameTimeAndAPauseHoldsAPendingStep) {
  BootDay(1, {Order(20, 30.0f), Order(20, 30.0f)});
  // Taken right after the boot, as the starting point for the wait before Ordering.
  const float initAt = engine::Time::time();
  ASSERT_TRUE(UntilState(EGameplayState::Ordering, 20));
  EXPECT_NEAR(states.back().time - initAt, 0.1f, 0.02f) << "Ordering 0.1 s after the start-up";
  // The walk-in sound marks the start of the order step, so the 1 s wait for the order is measured
  // from it.
  ASSERT_TRUE(StepUntil([&] { return scene->Count(ESfx::SoundCustomerWalkIn) == 1; }, 200));
  const float walkInSoundAt = engine::Time::time();
  ASSERT_TRUE(StepUntil([&] { return kitchen->newOrderCalls == 1; }, 200));
  EXPECT_NEAR(engine::Time::time() - walkInSoundAt, 1.0f, 0.02f) << "the order 1 s after its start";
  const float orderAt = engine::Time::time();
  ASSERT_TRUE(StepUntil([&] { return counter->walkIns == 1; }, 200));
  EXPECT_NEAR(engine::Time::time() - orderAt, 0.2f, 0.02f) << "the customer walks in 0.2 s later";

  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  Deliver();
  ASSERT_TRUE(StepUntil([&] { return scene->Count(ESfx::SoundCustomerWalkIn) == 2; }, 600));
  // Half of the second order's 1 s wait has passed when the pause comes.
  StepSeconds(0.5f);
  kitchen->SetState(EGameplayState::Pause);
  StepSeconds(3.0f);
  EXPECT_EQ(kitchen->newOrderCalls, 1) << "a pause holds the pending order step";
  kitchen->SetState(kitchen->LastState);
  // 0.5 + 0.4 = 0.9 s of game time, just short of the wait. The next 0.2 s bring it to 1.1 s, so
  // the order must start there; a wait begun afresh after the pause would still be running.
  StepSeconds(0.4f);
  EXPECT_EQ(kitchen->newOrderCalls, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(kitchen->newOrderCalls, 2) << "the rest of the 1 s runs after the pause";
}

// Day 3 has timeouts, so only the waiting time of 0 protects this order. The percentage then stays
// at full patience, 1, instead of coming from a division by 0.
TEST_F(KitchenLoop, AnOrderWithoutWaitingTimeNeverRunsOutOfPatience) {
  BootDay(3, {Order(20, 0.0f, ECustomer::Cat)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  StepSeconds(4.0f);
  EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Cooking);
  EXPECT_EQ(kitchen->GetWaitingPercent(), 1.0f);
  EXPECT_TRUE(ui->profits.empty());
}

// The kitchen remembers that its day is closed and ignores further orders. Running IEInit again
// has to lift that, or the next day would never begin.
TEST_F(KitchenLoop, ANewDayOpensAgainAfterADayWasClosed) {
  BootDay(1, {});
  ASSERT_TRUE(StepUntil([&] { return !ui->summaries.empty(); }, 200));
  // The kitchen prepares its next day in the same scene.
  kitchen->dayToPlay = 2;
  kitchen->day.orders = {Order(20, 30.0f)};
  kitchen->todayCustomerServed = 0;
  kitchen->StartRoutine(kitchen->IEInit());
  // Covers the 0.1 s that IEInit takes to reach Ordering, as StartOrder does nothing in other
  // states.
  StepSeconds(0.2f);
  kitchen->StartOrder();  // the counter asks for the first order
  ASSERT_TRUE(StepUntil([&] { return kitchen->newOrderCalls == 1; }, 600)) << "the new day's order never started";
  EXPECT_EQ(kitchen->DayId, 2);
}

// Reports each step as not done and stores nothing. The tests below compare only which object is
// registered.
class CountingSteps : public ITutorialSteps {
 public:
  bool GetTutComplete(int) const override { return false; }
  void SetTutComplete(int) override {}
};

// The hooks are global and outlive a scene, so a kitchen has to take back what it registered when
// it is destroyed.
TEST_F(KitchenLoop, AKitchensRegistrationsGoWithItsScene) {
  BootDay(1, {Order(20, 30.0f)});
  auto ownServices = std::make_shared<FakeKitchenServices>();
  auto ownSteps = std::make_shared<CountingSteps>();
  kitchen->RegisterKitchenServices(ownServices);
  kitchen->RegisterTutorialSteps(ownSteps);
  EXPECT_EQ(&GameplayHooks::Kitchen(), ownServices.get());
  EXPECT_EQ(TutCircle::Steps(), ownSteps.get());
  engine::Destroy(kitchen->gameObject());  // the scene goes
  rt().Step();
  EXPECT_NE(&GameplayHooks::Kitchen(), ownServices.get());
  EXPECT_EQ(TutCircle::Steps(), nullptr);
  // One owner is left, the test's own pointer.
  EXPECT_EQ(ownServices.use_count(), 1) << "nothing keeps the kitchen's services alive";
}

// On a scene change the new kitchen can register before the old one is gone. The old one may clear
// a hook only while its own object is still in it.
TEST_F(KitchenLoop, AGoingKitchenLeavesANewerRegistrationAlone) {
  BootDay(1, {Order(20, 30.0f)});
  kitchen->RegisterKitchenServices(std::make_shared<FakeKitchenServices>());
  kitchen->RegisterTutorialSteps(std::make_shared<CountingSteps>());
  auto newerServices = std::make_shared<FakeKitchenServices>();  // the next scene's kitchen woke first
  auto newerSteps = std::make_shared<CountingSteps>();
  // Set directly on the hooks, not through this kitchen, as a second kitchen would do it.
  GameplayHooks::SetKitchen(newerServices);
  TutCircle::SetSteps(newerSteps);
  engine::Destroy(kitchen->gameObject());
  rt().Step();
  EXPECT_EQ(&GameplayHooks::Kitchen(), newerServices.get());
  EXPECT_EQ(TutCircle::Steps(), newerSteps.get());
}

TEST_F(KitchenLoop, OfflineHoldsTheOrderOnTheWarningAndRetries) {
  // Set before the boot, because the first order already checks the connection.
  connectivity->SetOnline(false);
  BootDay(1, {Order(20, 30.0f)});
  ASSERT_TRUE(StepUntil([&] { return !ui->warnings.empty(); }, 200));
  EXPECT_EQ(ui->warnings[0].desc, "Please check your connection, then try again.");
  EXPECT_EQ(ui->warnings[0].title, "No Internet");
  EXPECT_EQ(ui->warnings[0].ok, "OK");
  // The warning waits for the player. Nothing is retried, and no second warning appears, while it
  // is open.
  StepSeconds(5.0f);
  EXPECT_EQ(kitchen->newOrderCalls, 0) << "no order starts offline";
  EXPECT_EQ(kitchen->promoteChecks, 0);

  ui->CloseWarning();  // still offline: warned again 1 s later
  StepSeconds(0.9f);
  EXPECT_EQ(ui->warnings.size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return ui->warnings.size() == 2u; }, 20));

  connectivity->SetOnline(true);
  ui->CloseWarning();
  StepSeconds(0.9f);
  // The connection is checked before the promoted ingredient is offered, so this counter shows
  // when the retry gets through.
  EXPECT_EQ(kitchen->promoteChecks, 0);
  ASSERT_TRUE(StepUntil([&] { return kitchen->promoteChecks == 1; }, 20)) << "retried 1 s after the close";
  ASSERT_TRUE(StepUntil([&] { return kitchen->newOrderCalls == 1; }, 80));
  EXPECT_EQ(ui->warnings.size(), 2u);
}

// StartOrder can be called from several places, so a call while an order is already starting must
// be ignored.
TEST_F(KitchenLoop, RepeatedStartOrderStartsOneOrder) {
  BootDay(1, {Order(20, 30.0f), Order(20, 30.0f)});
  // The promotion check marks an order on its way but not yet placed, which is when the two extra
  // calls are made.
  ASSERT_TRUE(StepUntil([&] { return kitchen->promoteChecks == 1; }, 200));
  kitchen->StartOrder();
  kitchen->StartOrder();
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 300));
  EXPECT_EQ(kitchen->newOrderCalls, 1);
  EXPECT_EQ(counter->walkIns, 1);
  kitchen->StartOrder();  // outside Ordering
  StepSeconds(2.0f);
  EXPECT_EQ(kitchen->newOrderCalls, 1);
  EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Cooking);
}

// Setting the present state again still tells the listeners, so they must cope with repeats; the
// scroller, however, is not moved again.
TEST_F(KitchenLoop, SameStateStillEmitsTheChange) {
  BootDay(1, {});
  ASSERT_TRUE(UntilState(EGameplayState::Ordering, 20));
  const size_t before = states.size();
  const int ends = scroller->ends;
  kitchen->SetState(EGameplayState::Ordering);
  EXPECT_EQ(states.size(), before + 1);
  EXPECT_EQ(scroller->ends, ends);
}

TEST_F(KitchenLoop, IdleHintCountdown) {
  // A waiting time of 300 s keeps the patience from ending during the long waits of this test.
  BootDay(4, {Order(20, 300.0f)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  EXPECT_FLOAT_EQ(kitchen->DelaySupportAction(), 6.0f);
  // Just under the 6 s countdown; the 0.4 s that follow take it to 6.2 s.
  StepSeconds(5.8f);
  EXPECT_EQ(kitchen->supportChecks, 0);
  StepSeconds(0.4f);
  EXPECT_EQ(kitchen->supportChecks, 1);
  StepSeconds(10.0f);
  EXPECT_EQ(kitchen->supportChecks, 1) << "once per countdown";
  engine::GameObject* target = engine::GameObject::Create("Target");
  kitchen->OnActionOrder(target);
  EXPECT_EQ(kitchen->orderActionCount, 1);
  EXPECT_EQ(services->tutorialActions, (std::vector<engine::GameObject*>{target}));
  kitchen->StopTimer();
  StepSeconds(8.0f);
  EXPECT_EQ(kitchen->supportChecks, 1) << "the countdown runs only while the timer counts";
  kitchen->StartTimer();
  // With the timer running again after the action, another 6.2 s bring the second check.
  StepSeconds(6.2f);
  EXPECT_EQ(kitchen->supportChecks, 2);
  // With this flag on, an action checks at once: the count goes up without a frame being stepped.
  kitchen->forceSupport = true;
  kitchen->OnActionOrder(target);
  EXPECT_EQ(kitchen->supportChecks, 3);
}

TEST_F(KitchenLoop, ChillBoosterFliesIntoThePatienceBar) {
  // Set before the boot, so the booster is already active when Cooking begins.
  services->chillActive = true;
  BootDay(1, {Order(20, 30.0f)});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  // The effect is shown as three flights of the same icon, not one.
  EXPECT_EQ(ui->emojiBarFlies, (std::vector<std::string>{"chill_icon", "chill_icon", "chill_icon"}));
}

TEST_F(KitchenLoop, BoosterOffer) {
  BootDay(1, {});
  kitchen->ShowPopupAdsBooster(B(Booster::ExtraTips));
  // Offering a booster that is already on still reaches the services, but it is not switched on or
  // shown a second time.
  kitchen->ShowPopupAdsBooster(B(Booster::ExtraTips));
  EXPECT_EQ(services->on, (std::vector<int>{B(Booster::ExtraTips)}));
  EXPECT_EQ(ui->boosterStatus, (std::vector<int>{B(Booster::ExtraTips)}));
  EXPECT_EQ(services->offers, (std::vector<int>{B(Booster::ExtraTips), B(Booster::ExtraTips)}));
  // A running booster is treated differently from one that is switched on: here not even the offer
  // is made, so the count stays at 2.
  services->chillActive = true;
  kitchen->ShowPopupAdsBooster(B(Booster::ChillCustomer));
  EXPECT_EQ(services->offers.size(), 2u) << "nothing while the booster runs";
}

// The event bus lives longer than the kitchen. A handler left behind would be called on a
// destroyed object by the second Emit.
TEST_F(KitchenLoop, BoosterListenerGoesWithTheKitchen) {
  BootDay(1, {});
  auto& bus = rt().events();
  EXPECT_EQ(bus.HandlerCount(GameplayManager::ON_BURGER_BOOSTER_UPDATE), 1u);
  engine::Events::Emit(GameplayManager::ON_BURGER_BOOSTER_UPDATE);
  EXPECT_EQ(kitchen->boosterUpdates, 1);
  engine::Destroy(kitchen->gameObject());
  rt().Step();
  EXPECT_EQ(bus.HandlerCount(GameplayManager::ON_BURGER_BOOSTER_UPDATE), 0u);
  engine::Events::Emit(GameplayManager::ON_BURGER_BOOSTER_UPDATE);
  EXPECT_EQ(GameplayManager::Instance(), nullptr);
}

TEST_F(KitchenLoop, StartUpLogsItsSteps) {
  // Must exist before the boot, since the lines are written during start-up.
  engine::LogCapture capture;
  BootDay(1, {});
  const std::string text = capture.All();
  size_t at = 0;
  for (const char* line : {"wait resolution done", "wait object pooler done", "wait touch controller done",
                           "wait instance done", "Init Game Done"}) {
    // Each search begins where the last line was found, so the steps must appear in this order;
    // other log lines may stand between them.
    size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found;
  }
}

// An order with fixed feedback speaks its own lines, and here they are expected as the raw keys,
// not as translated text.
TEST_F(KitchenLoop, ScriptedFeedbackIsSaidAsIs) {
  auto order = Order(20, 30.0f, ECustomer::Dog_Chef, 10.0f);
  order->lstFixedFeedback = {"txt_thanks_1", "txt_thanks_2"};
  BootDay(1, {order});
  ASSERT_TRUE(UntilState(EGameplayState::Cooking, 600));
  // The tray is empty, which shows that the chef's reaction does not depend on the dishes: it is
  // still Great, with no refund and the full tip of 20 * 0.2 = 4.
  kitchen->DeleveryOrder({});
  kitchen->DeleveryDone();
  ASSERT_EQ(ui->profits.size(), 1u);
  EXPECT_EQ(ui->chats.back().lines, (std::vector<std::string>{"txt_thanks_1", "txt_thanks_2"}));
  ASSERT_EQ(counter->reactions.size(), 1u);
  EXPECT_EQ(counter->reactions[0].first, EFeedback::Great);
  EXPECT_EQ(ui->profits[0].data->refund, 0) << "the chef is always satisfied";
  EXPECT_EQ(ui->profits[0].data->tips, 4);
}

}  // namespace
}  // namespace kitchentest
