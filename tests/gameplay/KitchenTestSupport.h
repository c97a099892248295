/*
 * Lets a test play whole kitchen days by setting plain fields and reading plain vectors.
 * TestKitchen feeds the loop: its day holds the orders, NewOrder picks one by the number of
 * customers served, and GetCurrentOrder hands it out. The loop answers through the fakes, which
 * append each request to a list or raise a counter, and run completion callbacks at once unless a
 * test holds them. KitchenTest shares ownership of the fakes with the service registries, so the
 * objects a test inspects are the ones the loop talks to.
 */
#pragma once
// A test kitchen that fills the kitchen loop's contract, recording fakes for
// the loop's hooks (display, counter, scroller, game manager, kitchen
// services, scene) and a fixture that runs a whole headless kitchen scene on
// freshly loaded data controllers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/startup/DataSystem.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/player/TimerSystem.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/touch/TouchController.h"
#include "platform/Services.h"
#include "tests/support/app/AppTestSupport.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace kitchentest {

// An order whose score is set by the test instead of being worked out from the delivered dishes.
class TestOrder : public CookingOrder {
 public:
  float accuracy = 100.0f;  // total accuracy of a non-empty delivery
  bool overCooked = false;
  bool perfect = false;
  std::shared_ptr<OrderAccuracy> GetAccuracy(const DeliveryOrder& delivery) override {
    auto a = std::make_shared<OrderAccuracy>();
    // An empty delivery gets a default OrderAccuracy, so the three fields above have no effect on
    // it: even with accuracy at 100, a customer who received nothing is not scored as fully
    // served.
    if (delivery.lstDeliveryDish.empty()) return a;
    a->totalAccuracy = accuracy;
    a->isOverCooked = overCooked;
    a->isPerfect = perfect;
    return a;
  }
};

class TestDay : public CookingDay {
 public:
  std::vector<std::shared_ptr<TestOrder>> orders;
  // The length of the day follows the list, so adding an order to the plan also makes the day one
  // customer longer.
  int GetToDayOrders() const override { return static_cast<int>(orders.size()); }
};

// Fills every abstract step of the loop with a fixed day plan.
class TestKitchen : public GameplayManager {
 public:
  // This and firstOrderId are copied into the manager while IEInitGame runs, so set them in Boot's
  // setup; a later change does not reach DayId or OrderId.
  int dayToPlay = 1;
  int firstOrderId = 1;
  float tipsBonus = 1.0f;
  float bonusSatisfying = 1.0f;
  bool forceSupport = false;
  TestDay day;
  // Keeps the order alive while the loop holds the raw pointer from GetCurrentOrder. It is null
  // before the first NewOrder and once the plan has run out.
  std::shared_ptr<TestOrder> current;
  int newOrderCalls = 0;
  int supportChecks = 0;
  int boosterUpdates = 0;
  int promoteChecks = 0;

  engine::Routine IEInitGame() override {
    DayId = dayToPlay;
    OrderId = firstOrderId;
    // Gives control back for one frame, so start-up cannot finish within the call that began it
    // and callers have to step the runtime.
    co_await engine::NextFrame();
  }
  float GetTipsBonus() override { return tipsBonus; }
  float GetBonusSatifying() override { return bonusSatisfying; }
  CookingDay* GetCookingDay() override { return &day; }
  CookingOrder* GetCurrentOrder() override { return current.get(); }
  void OnBoosterUpdate() override { ++boosterUpdates; }
  void CheckPromoteIngredient(std::function<void()> callback) override {
    ++promoteChecks;
    // Counts and then still runs the base behaviour, because the callback has to reach it;
    // CheckSupportAction and OnBoosterUpdate replace the base step with a bare count.
    GameplayManager::CheckPromoteIngredient(std::move(callback));
  }
  bool ForceShowSupportAction() override { return forceSupport; }
  void CheckSupportAction() override { ++supportChecks; }
  void NewOrder() override {
    ++newOrderCalls;
    // The index is the number of customers served, not the number of calls. With two orders
    // planned, 0 served gives the first, 1 the second and 2 gives null, while a repeated call with
    // nobody served in between picks the same order again.
    const int i = todayCustomerServed;
    current = i >= 0 && i < static_cast<int>(day.orders.size()) ? day.orders[static_cast<size_t>(i)] : nullptr;
  }
  std::shared_ptr<OrderCompletionData> GetOrderCompletionData(int dayId, int suppliesUsed, int paidPrice, int refund,
                                                              int tips, int profit, int fame, EEmotion emotion,
                                                              float patient, EEmotion patientEmotion) override {
    return std::make_shared<OrderCompletionData>(dayId, suppliesUsed, paidPrice, refund, tips, profit, fame, emotion,
                                                 patient, patientEmotion);
  }
};

// Builds an order for the day plan; overCooked and perfect keep their false defaults and can be
// set on the returned object.
inline std::shared_ptr<TestOrder> Order(int price, float estimateTime, ECustomer customer = ECustomer::Cat,
                                        float accuracy = 100.0f) {
  auto o = std::make_shared<TestOrder>();
  o->price = price;
  o->estimateTime = estimateTime;
  o->customer = customer;
  o->accuracy = accuracy;
  return o;
}

// The display: records every popup; speech boxes and profit popups close at
// once unless told to hold them.
class RecordingUi : public IGameplayUi {
 public:
  struct Chat {
    std::vector<std::string> lines;
    float time;
  };
  struct Profit {
    std::shared_ptr<OrderCompletionData> data;
    int localCoin;
    int walletCoin;
  };
  struct Warning {
    std::string desc, title, ok;
  };
  // When true, ShowBoxChat stores onClose in heldChatClosers and the test must run it to let the
  // loop go on. Profit popups do not look at this flag.
  bool holdChats = false;
  std::vector<Chat> chats;
  std::vector<std::function<void()>> heldChatClosers;
  std::vector<Profit> profits;
  std::vector<std::shared_ptr<OrderCompletionData>> summaries;
  std::vector<Warning> warnings;
  // Holds one closer at a time: a second warning replaces the closer of the first, although both
  // stay listed in warnings.
  std::function<void()> pendingWarningClose;
  std::vector<std::pair<ECommonResource, int>> flies;
  std::vector<std::string> emojiBarFlies;
  std::vector<int> boosterStatus;

  void ShowBoxChat(const Convensation& c, std::function<void()> onClose) override;
  void ShowPopupProfit(std::shared_ptr<OrderCompletionData> data, std::function<void()> onClose) override;
  void ShowPopupEndDaySummary(std::shared_ptr<OrderCompletionData> dayData) override { summaries.push_back(dayData); }
  void ShowCommonObjectFly(ECommonResource type, int amount, engine::Vector2) override {
    flies.emplace_back(type, amount);
  }
  void ShowObjectFlyToEmojiBar(const std::string& sprite, int count, float) override {
    // Adds one entry per flying item, so a count of 3 appends the sprite three times and a count
    // of 0 or less appends nothing.
    for (int i = 0; i < count; ++i) emojiBarFlies.push_back(sprite);
  }
  void ShowPopupWarning(std::function<void()> actionClose, const std::string& desc, const std::string& title,
                        const std::string& ok) override {
    warnings.push_back({desc, title, ok});
    pendingWarningClose = std::move(actionClose);
  }
  void ShowBoosterStatus(int b) override { boosterStatus.push_back(b); }
  void CloseWarning() {
    // The closer is moved out and the slot cleared before the call. If closing opens another
    // warning, its new closer is then kept rather than wiped, and calling CloseWarning twice runs
    // the closer once.
    auto close = std::move(pendingWarningClose);
    pendingWarningClose = nullptr;
    if (close) close();
  }
};

class RecordingCounter : public IOrderCounter {
 public:
  std::vector<ECustomer> customers;
  std::vector<std::pair<EFeedback, bool>> reactions;
  std::vector<EEmotion> emojis;
  std::vector<int> money;
  int walkIns = 0, walkOuts = 0, talks = 0;
  ECustomer NewCustomer(const CookingOrder& order) override {
    // Random is settled as Fox, so a test gets the same customer on every run; other customers
    // pass through unchanged.
    ECustomer c = order.customer == ECustomer::Random ? ECustomer::Fox : order.customer;
    customers.push_back(c);
    return c;
  }
  // onDone runs inside the call, so walking in and out takes no game time and the loop may already
  // be in its next step when this returns.
  void ActiveCustomer(std::function<void()> onDone) override {
    ++walkIns;
    if (onDone) onDone();
  }
  void DeactiveCustomer(std::function<void()> onDone) override {
    ++walkOuts;
    if (onDone) onDone();
  }
  void PlayOrderAnim() override { ++talks; }
  void PlayAnimReceive(EFeedback f, bool perfect) override { reactions.emplace_back(f, perfect); }
  void ShowEmoji(EEmotion e, float) override { emojis.push_back(e); }
  engine::Vector2 EmojiPosition() const override { return {1, 2}; }
  void AddMoney(int m) override { money.push_back(m); }
};

// The scroller and the counter behind it: back at the counter in Ordering
// the next order starts 1 s later, as the burger counter does; the kitchen
// sliding in restarts and starts the patience timer, as the order preview does.
class TestScroller : public IKitchenScroller {
 public:
  int starts = 0, ends = 0;
  // Set to false to let the patience timer run on after the scene has slid back to the counter.
  bool stopTimerAtCounter = true;
  void StartScene() override;
  void EndScene() override;
};

class RecordingGame : public IGameLink {
 public:
  std::vector<std::string> interPlacements;
  std::vector<int> interServedCounts;  // todayCustomerServed at each request
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> attribution;
  void ShowInterAds(const std::string& placement, std::function<void()> actionClose) override;
  EGameMode GameMode() const override { return EGameMode::Burger; }
  void LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    attribution.emplace_back(name, values);
  }
};

// A kitchen's own boosters, as the loop knows them: by number.
enum class Booster : int { FastCooking = 0, ChillCustomer = 1, ExtraTips = 2 };
// The hooks take boosters as plain int, and a scoped enum does not convert by itself.
constexpr int B(Booster b) { return static_cast<int>(b); }

class FakeKitchenServices : public IKitchenServices {
 public:
  bool chillActive = false;
  std::vector<int> on, offers;
  std::vector<engine::GameObject*> tutorialActions;
  // Active and on are separate here: chillActive alone decides this answer, while IsBoosterOn
  // searches the on list. Switching a booster on therefore does not make it active.
  bool IsBoosterActive(int b) const override { return b == B(Booster::ChillCustomer) && chillActive; }
  bool IsBoosterOn(int b) const override;
  // Appends without looking for duplicates, so switching the same booster on twice leaves two
  // entries for a test to count.
  void SetBoosterOn(int b) override { on.push_back(b); }
  std::string GetBoosterEffectIcon(int) const override { return "chill_icon"; }
  void ShowPopupAdsBooster(int b) override { offers.push_back(b); }
  std::optional<int> CalmBooster() const override { return B(Booster::ChillCustomer); }
  std::optional<int> TipsBooster() const override { return B(Booster::ExtraTips); }
  void OnTutorialAction(engine::GameObject* target) override { tutorialActions.push_back(target); }
};

class RecordingScene : public ISceneServices {
 public:
  struct Sound {
    ESfx sfx;
    // The frame number lets a test tell whether two sounds were played in the same frame or in
    // which order they came.
    long long frame;
  };
  std::vector<Sound> sounds;
  bool ResolutionManagerExists() const override { return true; }
  bool ObjectPoolerExists() const override { return true; }
  void PlaySfx(ESfx sfx) override;
  int Count(ESfx sfx) const;
};

// A headless kitchen scene: data controllers loaded, hooks recorded, the
// touch controller and a camera in place; Boot() makes and starts the kitchen.
class KitchenTest : public ControllerTest {
 protected:
  KitchenTest();
  ~KitchenTest() override;

  // Creates the kitchen (configure it in `setup`) and runs its start-up.
  TestKitchen& Boot(const std::function<void(TestKitchen&)>& setup = {});
  // Steps until `done` or maxFrames; true when done.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000);
  void StepSeconds(float seconds);
  int WalletCoins() const;
  int Progress(EQuestAction a) const;

  // Null until Boot has run; tests can also use the reference Boot returns.
  TestKitchen* kitchen = nullptr;
  Quelt::TouchController* touch = nullptr;
  engine::Camera* camera = nullptr;
  // The fakes are built by these initializers, before the constructor's body hands them to the
  // registries.
  std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
  std::shared_ptr<RecordingCounter> counter = std::make_shared<RecordingCounter>();
  std::shared_ptr<TestScroller> scroller = std::make_shared<TestScroller>();
  std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
  std::shared_ptr<FakeKitchenServices> services = std::make_shared<FakeKitchenServices>();
  std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
  std::shared_ptr<platform::LocalConnectivity> connectivity = std::make_shared<platform::LocalConnectivity>();
  std::shared_ptr<apptest::FakeNotice> notice = std::make_shared<apptest::FakeNotice>();
};

}  // namespace kitchentest
