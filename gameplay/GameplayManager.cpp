/*
 * Runs a cooking day as a chain of orders. StartOrder checks that one is due, BeginOrder brings in
 * the customer, AcceptOrder takes the price and leads to Cooking, a delivery or the timeout leads
 * to Delivering, and DeleveryDone scores the result, books it through CompleteOrder and returns to
 * Ordering. Many steps run from callbacks or delayed actions, so orderPending_, orderScored_ and
 * dayCompleted_ keep a repeated call from doing a step twice. LocalCoin follows the coins while an
 * order runs; BookProfit puts the result into the wallet and brings the two back together.
 */
#include "gameplay/GameplayManager.h"

#include <algorithm>
#include <string>

#include "app/quests/AchievementController.h"
#include "app/AppHooks.h"
#include "app/wallet/PackageResource.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/DebugCustom.h"
#include "core/ExtensionMethods.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "gameplay/CustomerData.h"
#include "gameplay/OrderScoring.h"
#include "gameplay/touch/TouchController.h"
#include "platform/Services.h"
#include "gameplay/tutorial/TutCircle.h"

namespace {

AchievementController& Achievements() { return IController<AchievementController>::Instance(); }
PlayerInfoController& PlayerInfo() { return IController<PlayerInfoController>::Instance(); }
PlayerResourceLocal& Wallet() { return IController<PlayerResourceLocal>::Instance(); }

// 1 while the saved number of game starts is still 0.
int FirstSession() { return Achievements().GetProgress(EQuestAction::SessionLogin) == 0 ? 1 : 0; }

// The amount may be negative: BookProfit sends a loss through the same path.
void ReceiveCommon(ECommonResource type, int amount, EResourceFrom from, std::function<void()> onDone = {}) {
  PackageResource pack;
  pack.AddResource(std::make_shared<CommonResource>(type, amount));
  pack.ReceiveResource(from, std::move(onDone));
}

}  // namespace

// ---- derived values

int GameplayManager::todayTotalCustomer() {
  CookingDay* day = GetCookingDay();
  return day ? day->GetToDayOrders() : 0;
}

// The share of today's customers still to be served: 8 in total with 2 served gives 0.75. A day
// without orders gives 0 instead of a division by zero.
float GameplayManager::GetTimeFill() {
  const int total = todayTotalCustomer();
  if (total <= 0) return 0.0f;
  return static_cast<float>(total - todayCustomerServed) / static_cast<float>(total);
}

bool GameplayManager::CanTakeNextOrder() { return todayCustomerServed < todayTotalCustomer(); }

float GameplayManager::GetMaxCustomerWaitTime() {
  CookingOrder* order = GetCurrentOrder();
  if (!order) return 0.0f;
  return order->GetEstimateTime(DayId) * GetBonusSatifying();
}

// The share of patience left: with a limit of 60, a timer of 45 gives 0.25 and one of 66 gives
// -0.1. It is not clamped, because OnTick reads a value below 0 as the timeout. Without an order
// it is full.
float GameplayManager::GetWaitingPercent() {
  if (!GetCurrentOrder()) return 1.0f;
  const float maxWait = GetMaxCustomerWaitTime();
  // The negated test catches NaN as well as zero and less. Returning 1 keeps OnTick from ending
  // the order, and ErrorOnce keeps a value that is read again and again from filling the log.
  if (!(maxWait > 0.0f)) {
    engine::Log::ErrorOnce("kitchen:no-wait-time", "GameplayManager: order " + std::to_string(OrderId) +
                                                       " allows no waiting time; its patience does not run out");
    return 1.0f;
  }
  return (maxWait - CookingTimer) / maxWait;
}

// ---- start-up, tick and frame

engine::Routine GameplayManager::IEInit() {
  // A new day: nothing is closed or starting yet.
  dayCompleted_ = false;
  orderPending_ = false;
  auto resolution = [] { return GameplayServices::Scene().ResolutionManagerExists(); };
  // The waits stand in sequence, but the three objects may appear in any order: a condition that
  // already holds lets the routine go on.
  co_await engine::WaitUntil(resolution);
  engine::Log::Info("wait resolution done");
  auto pooler = [] { return GameplayServices::Scene().ObjectPoolerExists(); };
  co_await engine::WaitUntil(pooler);
  engine::Log::Info("wait object pooler done");
  auto touch = [] { return Quelt::TouchController::Instance() != nullptr; };
  co_await engine::WaitUntil(touch);
  engine::Log::Info("wait touch controller done");
  engine::Log::Info("wait instance done");

  // The coins and an empty day record are in place before IEInitGame runs the set-up of the mode.
  LocalCoin = Wallet().GetCommonResource(ECommonResource::Coin);
  dayData = std::make_shared<OrderCompletionData>();
  co_await IEInitGame();
  engine::Log::Info("Init Game Done");
  OnInitDone();
}

void GameplayManager::OnInitDone() {
  // Set before the first state change, so whoever reacts to Ordering finds an initialized manager.
  initialized = true;
  StartRoutine(IEGameTick());
  DoWaitAction(0.1f, [this] { SetState(EGameplayState::Ordering); });
  // The listener captures this, so OnDestroy has to dispose of the handle before the manager is
  // gone.
  boosterListener_ = engine::Events::Listen(ON_BURGER_BOOSTER_UPDATE, [this] { OnBoosterUpdate(); });
}

engine::Routine GameplayManager::IEGameTick() {
  while (true) {
    co_await engine::WaitSeconds(1.0f);
    OnTick();
  }
}

// On days 1 and 2 an order does not time out. CookingTimer grows with the frames but is tested
// here once a second, so the timeout can come up to about a second after the patience has run out.
void GameplayManager::OnTick() {
  SessionTimer += 1.0f;
  engine::Events::Emit(EVENT_GAME_TICK);
  // Patience ends an order only while it is being cooked: after the bell or
  // the timeout the order is already on its way to be scored.
  if (canCountTimer && DayId > 2 && currentState == EGameplayState::Cooking && GetCurrentOrder() &&
      GetWaitingPercent() < 0.0f)
    OnTimerEnd();
}

void GameplayManager::Update() {
  if (!canCountTimer) return;
  const float dt = engine::Time::deltaTime();
  CookingTimer += dt;
  // BeginOrder and OnActionOrder set the countdown. Once it reaches 0 or less this block is
  // skipped until it is set again, so one countdown leads to one CheckSupportAction.
  if (supportActionCountDown > 0.0f) {
    supportActionCountDown -= dt;
    if (supportActionCountDown <= 0.0f) CheckSupportAction();
  }
}

// Actions delayed with DoWaitAction are routines of this manager and stop here too; several of
// them capture plain this. Callbacks given to the display or the counter are not stopped by this,
// so they hold a Ref and look the manager up again.
void GameplayManager::OnDisable() { StopAllRoutines(); }

void GameplayManager::RegisterKitchenServices(std::shared_ptr<IKitchenServices> services) {
  // A copy is kept because OnDestroy must name the very object it registered; the tutorial steps
  // below are handled the same way.
  registeredServices_ = services;
  GameplayHooks::SetKitchen(std::move(services));
}

void GameplayManager::RegisterTutorialSteps(std::shared_ptr<ITutorialSteps> steps) {
  registeredSteps_ = steps;
  TutCircle::SetSteps(std::move(steps));
}

void GameplayManager::OnDestroy() {
  boosterListener_.Dispose();
  // The hooks are taken back before the pointers are reset: after a reset the address needed for
  // the comparison would be lost.
  GameplayHooks::RemoveKitchen(registeredServices_.get());
  TutCircle::RemoveSteps(registeredSteps_.get());
  registeredServices_.reset();
  registeredSteps_.reset();
  Singleton<GameplayManager>::OnDestroy();
}

void GameplayManager::DoWaitAction(float time, std::function<void()> action) {
  StartRoutine(Frinsel::ExtensionMethods::IE_DelayedCall(time, std::move(action)));
}

// ---- state and coins

void GameplayManager::SetState(EGameplayState state) {
  // A real change ends the touch in progress, so a drag begun in one state does not carry over
  // into the next. Setting the current state again skips this but still emits the event below.
  if (state != currentState) {
    Helper::PlayVibration();
    if (Quelt::TouchController* touch = Quelt::TouchController::Instance()) touch->EndTouch();
  }
  currentState = state;
  if (state != EGameplayState::Pause) {
    // LastState is the last state other than Pause. On Cooking, Pause, Cooking the second Cooking
    // equals LastState, so the kitchen does not slide in again and the first-order marks are not
    // set again.
    if (state != LastState) {
      if (state == EGameplayState::Ordering || state == EGameplayState::Delivering) {
        GameplayServices::Scroller().EndScene();
      } else if (state == EGameplayState::Cooking) {
        GameplayServices::Scroller().StartScene();
        if (todayCustomerServed == 0) PlayerInfo().SetFirstAction(EFirstAction::firstOrderStart);
        else if (todayCustomerServed == 1) PlayerInfo().SetFirstAction(EFirstAction::secondOrderStart);
      }
    }
    // StartOrder's block on a further order ends here, since from now on the state itself refuses
    // it.
    if (state == EGameplayState::Cooking) orderPending_ = false;
    LastState = state;
    engine::Time::SetTimeScale(1.0f);
  } else {
    engine::Time::SetTimeScale(0.0f);
  }
  DebugCustom::Log("GamePlayState", state);
  engine::Events::Emit(ON_GAME_STATE_CHANGE, state);
}

// Spending is summed in currentSuppliesUsed with its minus sign: costs of 5 and 3 leave -8. The
// wallet is not touched here; the counter and the listeners get the change at once.
void GameplayManager::AddLocalCoin(int coin) {
  LocalCoin += coin;
  if (coin < 0) currentSuppliesUsed += coin;
  GameplayServices::Counter().AddMoney(coin);
  engine::Events::Emit(ON_LOCAL_COIN_UPDATE, LocalCoin);
}

void GameplayManager::StartTimer() {
  canCountTimer = true;
  IKitchenServices& kitchen = GameplayHooks::Kitchen();
  std::optional<int> calm = kitchen.CalmBooster();
  // Needs a kitchen that names a calming booster and has it running; a kitchen without one returns
  // nullopt and the timer starts with no effect.
  if (calm && kitchen.IsBoosterActive(*calm))
    GameplayServices::Ui().ShowObjectFlyToEmojiBar(kitchen.GetBoosterEffectIcon(*calm), 3, 0.5f);
}

// A booster that is already running is not offered. The status item comes up just when the booster
// is switched on, while the offer itself opens at each call that gets past the first check.
void GameplayManager::ShowPopupAdsBooster(int booster) {
  IKitchenServices& kitchen = GameplayHooks::Kitchen();
  if (kitchen.IsBoosterActive(booster)) return;
  if (!kitchen.IsBoosterOn(booster)) {
    kitchen.SetBoosterOn(booster);
    GameplayServices::Ui().ShowBoosterStatus(booster);
  }
  kitchen.ShowPopupAdsBooster(booster);
}

void GameplayManager::PlayCustomerTalk() { GameplayServices::Counter().PlayOrderAnim(); }

// A player's action restarts the countdown to the support action, so it normally comes after a
// stretch without actions. ForceShowSupportAction can bring it forward to this very call.
void GameplayManager::OnActionOrder(engine::GameObject* actionTarget) {
  orderActionCount += 1;
  supportActionCountDown = DelaySupportAction();
  GameplayHooks::Kitchen().OnTutorialAction(actionTarget);
  if (ForceShowSupportAction()) CheckSupportAction();
}

// ---- the order cycle

void GameplayManager::CheckPromoteIngredient(std::function<void()> callback) {
  // StartOrder goes on solely through this callback, so a path that does not run it would leave
  // the customer waiting outside.
  if (callback) callback();
}

void GameplayManager::StartOrder() {
  // The state stays Ordering from the walk-in until cooking begins, so the state alone would not
  // stop a second call; orderPending_ does.
  if (currentState != EGameplayState::Ordering || orderPending_ || dayCompleted_) return;
  if (todayCustomerServed >= todayTotalCustomer()) {
    // Set before CompleteDay, so a further call cannot close the day twice and count its
    // achievements and events again.
    dayCompleted_ = true;
    CompleteDay();
    return;
  }
  engine::Ref<GameplayManager> self(this);
  if (!platform::Services::Connectivity().IsOnline()) {
    // Tries again a second after the warning closes, and returns here as long as the connection is
    // down. The popup may outlive the manager, hence the lookup through self.
    auto retry = [self] {
      if (GameplayManager* m = self.Get())
        m->DoWaitAction(1.0f, [m] { m->StartOrder(); });
    };
    GameplayServices::Ui().ShowPopupWarning(retry, Helper::GetI2Translation("desc_no_internet"),
                                         Helper::GetI2Translation("txt_no_internet"),
                                         Helper::GetI2Translation("txt_ok"));
    return;
  }
  if (!checkedPromoteIngredient) {
    // Set before the call, because the callback enters StartOrder again, possibly at once; with
    // the flag still down that would recurse without end.
    checkedPromoteIngredient = true;
    CheckPromoteIngredient([self] {
      if (GameplayManager* m = self.Get()) m->StartOrder();
    });
    return;
  }
  // From the second customer on. The null action means that the order does not wait for the ad to
  // close.
  if (todayCustomerServed >= 1) GameplayServices::Game().ShowInterAds("CompleteOrder", nullptr);
  GameplayServices::Scene().PlaySfx(ESfx::SoundCustomerWalkIn);
  orderPending_ = true;
  DoWaitAction(1.0f, [this] { BeginOrder(); });
}

void GameplayManager::BeginOrder() {
  NewOrder();
  orderActionCount = 0;
  currentSuppliesUsed = 0;
  supportActionCountDown = DelaySupportAction();
  CookingOrder* order = GetCurrentOrder();
  if (!order) {
    engine::Log::Error("GameplayManager: the kitchen has no order number " + std::to_string(todayCustomerServed));
    // Without this the missing order would block StartOrder for the rest of the day.
    orderPending_ = false;
    return;
  }
  orderScored_ = false;
  // Starts from an empty delivery, so dishes of the previous order cannot be scored for this one.
  deliveryOrder = std::make_shared<DeliveryOrder>();
  order->SortOrder();
  order->GetOrderText();
  order->GetFeedbackText();
  engine::Events::Emit(ON_BURGER_NEXT_ORDER);
  // The counter settles who comes for a Random order, so the log takes its answer and not the
  // customer named in the order.
  const ECustomer chosen = GameplayServices::Counter().NewCustomer(*order);
  LogStartOrder(chosen);
  PlayerInfo().SetPlayOrder(OrderId);

  engine::Ref<GameplayManager> self(this);
  // After 0.2 seconds the customer walks in, then the speech box opens, and closing it accepts the
  // order. Time passes between these steps, so the manager and the order are looked up again at
  // each one.
  DoWaitAction(0.2f, [self] {
    GameplayServices::Counter().ActiveCustomer([self] {
      GameplayManager* m = self.Get();
      if (!m) return;
      CookingOrder* current = m->GetCurrentOrder();
      if (!current) return;
      GameplayServices::Ui().ShowBoxChat(current->orderConvensation, [self] {
        if (GameplayManager* mm = self.Get()) mm->AcceptOrder();
      });
      GameplayServices::Counter().PlayOrderAnim();
    });
  });
}

void GameplayManager::LogStartOrder(ECustomer chosen) {
  CookingOrder* order = GetCurrentOrder();
  EventParameters parameters{{"mode", engine::EnumToString(GameplayServices::Game().GameMode())},
                             {"order_id", std::to_string(OrderId)},
                             {"level", std::to_string(DayId)},
                             {"order_price", order ? order->price : 0},
                             {"order_customer", engine::EnumToString(chosen)},
                             {"first_session", FirstSession()}};
  AppServices::Analytics().LogEventByParameters("start_order", parameters);
}

void GameplayManager::AcceptOrder() {
  CookingOrder* order = GetCurrentOrder();
  if (!order) return;
  // The price is paid before cooking starts; DeleveryDone later corrects the coins by
  // LocalCoinChange. Cooking begins two seconds after the payment.
  AddLocalCoin(order->price);
  DoWaitAction(2.0f, [this] { SetState(EGameplayState::Cooking); });
}

void GameplayManager::DeleveryOrder(const std::vector<std::shared_ptr<DeliveryDish>>& deleveryDishes) {
  // Also refuses a delivery that arrives after the timeout, which would otherwise replace the
  // empty one about to be scored.
  if (currentState != EGameplayState::Cooking) {
    engine::Log::Warning("GameplayManager: a delivery outside Cooking is ignored");
    return;
  }
  DebugCustom::Log("DeleveryOrder", static_cast<int>(deleveryDishes.size()));
  deliveryOrder = std::make_shared<DeliveryOrder>();
  deliveryOrder->lstDeliveryDish = deleveryDishes;
  SetState(EGameplayState::Delivering);
}

// Running out of patience counts as delivering nothing: an empty order is scored a second later.
// Stopping the timer first freezes CookingTimer at the value the scoring will read.
void GameplayManager::OnTimerEnd() {
  if (currentState != EGameplayState::Cooking) return;
  canCountTimer = false;
  deliveryOrder = std::make_shared<DeliveryOrder>();
  SetState(EGameplayState::Delivering);
  DoWaitAction(1.0f, [this] { DeleveryDone(); });
}

// ---- scoring

void GameplayManager::DeleveryDone() {
  CookingOrder* order = GetCurrentOrder();
  // BeginOrder lowers the flag for a new order. Until then a second call does nothing, so the
  // coins, fame and profit of an order are booked once.
  if (!order || orderScored_) return;
  orderScored_ = true;
  if (!deliveryOrder) deliveryOrder = std::make_shared<DeliveryOrder>();

  const int price = order->price;
  // Read before AddLocalCoin runs below: a negative change there is added to currentSuppliesUsed
  // and would pass for supplies.
  const int supplies = currentSuppliesUsed;
  std::shared_ptr<OrderAccuracy> result = order->GetAccuracy(*deliveryOrder);
  if (!result) result = std::make_shared<OrderAccuracy>();
  const DeliveryScore s = ScoreDelivery(price, *result, order->customer, GetMaxCustomerWaitTime(), CookingTimer,
                                        GetTipsBonus(), GetDataCustomerEmotion());
  AddLocalCoin(s.LocalCoinChange());

  if (s.fame > 0) {
    const int fame = s.fame;
    // The icons fly from the callback, after the fame has been received. The amount is captured by
    // value because the score is gone by then.
    ReceiveCommon(ECommonResource::Fame, fame, EResourceFrom::GameDrop, [fame] {
      GameplayServices::Ui().ShowCommonObjectFly(ECommonResource::Fame, fame, GameplayServices::Counter().EmojiPosition());
    });
  }

  EFeedback feedback = s.feedback;
  if (order->feedbackConvensation.lstTxtOrder.empty()) {
    const DataConvensation& lines = GetDataConvensation();
    std::string text = lines.GetFeedbackText(feedback);
    // The later test wins: the burned line replaces the one for the feedback kind, and the
    // overtime line replaces both.
    if (result->isOverCooked) text = lines.GetBurnedFeedback();
    if (s.m == 0.0f) text = lines.GetOvertimeFeedback();
    order->feedbackConvensation.AddText(text, EConvensationResponse::None, EConvensationResponse::None);
  } else {
    // An order that brings its own feedback lines keeps them, and the customer reacts as to a
    // Great one. The money, the emotion and the accuracy still come from the score.
    feedback = EFeedback::Great;
  }

  GameplayServices::Counter().ShowEmoji(s.emotion, 0.5f);
  GameplayServices::Counter().PlayAnimReceive(feedback, result->isPerfect);

  std::shared_ptr<OrderCompletionData> record =
      GetOrderCompletionData(DayId, supplies, price, -s.refund, s.tip, s.Profit(supplies), s.fame, s.emotion, s.t,
                             s.patientEmotion);
  // CompleteOrder ignores a null record, and then the customer would not count as served and would
  // be due again. This plain record with the same values prevents that.
  if (!record) {
    record = std::make_shared<OrderCompletionData>(DayId, supplies, price, -s.refund, s.tip, s.Profit(supplies),
                                                   s.fame, s.emotion, s.t, s.patientEmotion);
  }
  record->accuracy = s.accuracy;

  engine::Ref<GameplayManager> self(this);
  // The speech box, the walk-out, the booking and the profit popup follow one another. The booking
  // comes before the popup, so NextOrder finds todayCustomerServed already raised and StartOrder
  // can tell whether the day is over.
  GameplayServices::Ui().ShowBoxChat(order->feedbackConvensation, [self, record] {
    GameplayServices::Counter().DeactiveCustomer([self, record] {
      GameplayManager* m = self.Get();
      if (!m) return;
      m->CompleteOrder(record);
      GameplayServices::Ui().ShowPopupProfit(record, [self] {
        if (GameplayManager* mm = self.Get()) mm->NextOrder();
      });
    });
  });
}

void GameplayManager::CompleteOrder(std::shared_ptr<OrderCompletionData> data) {
  if (!data) return;
  todayCustomerServed += 1;
  if (!dayData) dayData = std::make_shared<OrderCompletionData>();
  dayData->suppliesUsed += data->suppliesUsed;
  dayData->paidPrice += data->paidPrice;
  dayData->refund += data->refund;
  dayData->tips += data->tips;
  dayData->profit += data->profit;
  dayData->fame += data->fame;
  // The best single order, unlike the sums above: profits of 20, -5 and 30 leave a profit of 45
  // and a maxProfit of 30.
  if (data->profit > dayData->maxProfit) dayData->maxProfit = data->profit;
  dayData->emotions.insert(dayData->emotions.end(), data->emotions.begin(), data->emotions.end());

  CookingOrder* order = GetCurrentOrder();
  EventParameters parameters{
      {"level", std::to_string(DayId)},
      {"order_id", std::to_string(OrderId)},
      {"order_price", order ? order->price : data->paidPrice},
      {"order_customer", engine::EnumToString(order ? order->customer : ECustomer::Random)},
      {"accuracy", data->accuracy},
      {"profit", std::to_string(data->profit)},
      {"tips", data->tips},
      {"time_play", static_cast<int>(CookingTimer)},
      {"first_session", FirstSession()},
      {"retry", std::to_string(PlayerInfo().GetOrderTry(OrderId))}};
  AppServices::Analytics().LogEventByParameters("complete_order", parameters);

  if (todayCustomerServed == 1) PlayerInfo().SetFirstAction(EFirstAction::firstOrderDeleveried);
  else if (todayCustomerServed == 2) PlayerInfo().SetFirstAction(EFirstAction::secondOrderDeleveried);

  // Raised after the event and GetOrderTry above have used the number of the finished order.
  OrderId += 1;

  AchievementController& achievements = Achievements();
  achievements.UpdateProgress(EQuestAction::OrderCompleted, 1, false);
  // The first emotion alone stands for the order here, and moods other than Happy and Angry move
  // neither count.
  if (!data->emotions.empty()) {
    if (data->emotions.front() == EEmotion::Happy) achievements.UpdateProgress(EQuestAction::HappyOrder, 1, false);
    else if (data->emotions.front() == EEmotion::Angry)
      achievements.UpdateProgress(EQuestAction::AngryOrder, 1, false);
  }
  if (achievements.GetProgress(EQuestAction::MaxOrderProfit) < data->maxProfit)
    achievements.UpdateProgress(EQuestAction::MaxOrderProfit, data->maxProfit, true);
  // A loss is left out, so it does not lower the profit earned so far.
  if (data->profit > 0) achievements.UpdateProgress(EQuestAction::EarnProfit, data->profit, false);

  BookProfit(data->profit);
}

void GameplayManager::BookProfit(int profit) {
  PlayerResourceLocal& wallet = Wallet();
  int amount = profit;
  // A loss is limited to what the wallet holds: with 50 coins and a profit of -80 the amount is
  // max(-80, -50) = -50.
  if (amount < 0) amount = std::max(amount, -wallet.GetCommonResource(ECommonResource::Coin));
  ReceiveCommon(ECommonResource::Coin, amount, EResourceFrom::CompleteOrder);
  const int coins = wallet.GetCommonResource(ECommonResource::Coin);
  // LocalCoin can differ from the wallet, for instance after a loss that was cut above. The wallet
  // wins, and listeners hear of it when the number changes.
  if (LocalCoin != coins) {
    LocalCoin = coins;
    engine::Events::Emit(ON_LOCAL_COIN_UPDATE, LocalCoin);
  }
}

void GameplayManager::NextOrder() { SetState(EGameplayState::Ordering); }

// Reached from StartOrder when no customer is left. The state stays Ordering; dayCompleted_ keeps
// StartOrder shut until IEInit lowers it for a new day.
void GameplayManager::CompleteDay() {
  engine::Log::Info("End Day");
  if (!dayData) dayData = std::make_shared<OrderCompletionData>();
  AchievementController& achievements = Achievements();
  // Compares the sum over the day, not the best single order that maxProfit holds.
  if (achievements.GetProgress(EQuestAction::MaxDayProfit) < dayData->profit)
    achievements.UpdateProgress(EQuestAction::MaxDayProfit, dayData->profit, true);
  // Perfect: every customer left happy (disappointed and penniless ones are
  // worse than angry ones, so they spoil the day too).
  const auto& emotions = dayData->emotions;
  const bool perfect =
      std::all_of(emotions.begin(), emotions.end(), [](EEmotion e) { return e == EEmotion::Happy; });
  if (perfect) achievements.UpdateProgress(EQuestAction::PerfectDay, 1, false);

  GameplayServices::Ui().ShowPopupEndDaySummary(dayData);

  // The time sent here is SessionTimer, which grows by one with each tick, whereas complete_order
  // sends the CookingTimer of a single order.
  EventParameters parameters{{"mode", engine::EnumToString(GameplayServices::Game().GameMode())},
                             {"level", std::to_string(DayId)},
                             {"time_play", static_cast<int>(SessionTimer)},
                             {"profit", std::to_string(dayData->profit)},
                             {"emotions", engine::EnumToString(dayData->GetAverageEmotion())},
                             {"retry", PlayerInfo().GetLevelTry(DayId)}};
  AppServices::Analytics().LogEventByParameters("end_level", parameters);

  PlayerInfo().OnCompleteDay();
  GameplayServices::Game().LogAttributionEvent("af_level_achieved", {{"level", std::to_string(DayId)}});
}
