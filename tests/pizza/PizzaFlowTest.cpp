// The pizza kitchen's flow on a small kitchen (manager, counter with two
// customers, the display, no stations): the transition table, the touch
// rules, the booster button, the counter's holds and unlocks, customers
// alternating, the delivery zone's edge, the payout and the reactions.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/data/IController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/touch/TouchController.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaOrderScene.h"
#include "pizza/PizzaTouch.h"
#include "pizza/UIBaner.h"
#include "pizza/UIGameplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/CustomerData.h"
#include "pizza/stations/Toppings.h"
#include "tests/pizza/PizzaTestSupport.h"

namespace pizzatest {
namespace {

using engine::Vector2;
using Quelt::Customer;

// ---------------------------------------------------------------- the payout

TEST(PizzaPayout, PaidAndTipArePerHundredOfThePriceAndTheProfitAddsTheSupplies) {
  // `tips` says whether the extra tips booster runs and `value` is its effect; the last four
  // fields are the results.
  struct Case {
    int price, supplies;
    bool tips;
    float value;
    int paid, tip, profit, refund;
  };
  // Paid is price / 100. The tip is the same amount, raised by `value` when tips is set. The
  // profit is paid + tip + supplies, where supplies is negative, and the refund is paid - price.
  // In the last row that gives 70, 70 * 1.5 = 105, 70 + 105 - 40 = 135 and 70 - 7000 = -6930.
  const Case cases[] = {
      {0, -7, false, 0.0f, 0, 0, -7, 0},            // an unpriced pizza: the profit is the supplies
      {1000, 0, true, 1.0f, 10, 20, 30, -990},      // extra tips at 1 doubles the tip
      {1000, -5, false, 0.0f, 10, 10, 15, -990},
      {150, 0, false, 0.0f, 1, 1, 2, -149},         // whole parts
      {7000, -40, true, 0.5f, 70, 105, 135, -6930},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.price) + " " + std::to_string(c.supplies));
    const PizzaPayout p = ComputePizzaPayout(c.price, c.supplies, c.tips, c.value);
    EXPECT_EQ(p.paid, c.paid);
    EXPECT_EQ(p.tip, c.tip);
    EXPECT_EQ(p.profit, c.profit);
    EXPECT_EQ(p.refund, c.refund);
  }
}

// ---------------------------------------------------------------- a small kitchen

class PizzaFlowTest : public PizzaTest {
 protected:
  // Builds the objects by hand and links them before any frame runs. The counter needs its
  // customers and the kitchen needs its counter before a test can serve an order.
  PizzaFlowTest() {
    sounds_ = std::make_shared<Sounds>();
    GameplayServices::SetScene(sounds_);
    engine::GameObject::Create("Touch")->AddComponent<Quelt::TouchController>();
    kitchen_ = engine::GameObject::Create("Kitchen")->AddComponent<GameplayPizza>();
    counter_ = engine::GameObject::Create("Counter")->AddComponent<PizzaOrderScene>();
    for (int i = 0; i < 2; ++i) {
      auto* c = engine::GameObject::Create("Customer " + std::to_string(i))->AddComponent<Customer>();
      counter_->lstCustomer.push_back(engine::Ref<Customer>(c));
      c->gameObject()->SetActive(false);  // shown while at the counter, as the scene builds them
    }
    kitchen_->scenePizzaOrder = engine::Ref<PizzaOrderScene>(counter_);
    engine::GameObject* canvas = engine::ui::CreateUiObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    hud_ = BuildPizzaHud(canvas);
    Quelt::BuildUIBaner(engine::ui::CreateUiObject("Banner", canvas));
    StartKitchen();
    // The kitchen's working coins start equal to the wallet's, which lets a test compare the two
    // after a payout.
    Pizza().localCoin = Load<PlayerResourceLocal>().GetCommonResource(ECommonResource::Coin);
    kitchen_->initialized = true;
    Frames(2);
  }

  // Scene services that report everything as present and swallow the sounds, so the flow runs
  // without a real scene.
  struct Sounds : ISceneServices {
    bool ResolutionManagerExists() const override { return true; }
    bool ObjectPoolerExists() const override { return true; }
    void PlaySfx(ESfx) override {}
  };

  void Frames(int n) { rt().StepFrames(n); }
  // Turns seconds into frames at 60 per second, with one extra so that a timer ending exactly then
  // has fired: 3.5 s is 211 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
  bool CustomerIn() {
    return std::any_of(counter_->lstCustomer.begin(), counter_->lstCustomer.end(),
                       [](const engine::Ref<Customer>& c) { return c && c->IsActive(); });
  }
  // The counter in Order serves the next customer; the pizza starts.
  void ServeToEmpty() {
    // The counter takes orders in the Order state, so the state is set first. The 3.5 s cover the
    // customer's arrival and the 2 s between accepting the order and the start of the pizza.
    kitchen_->ChangeState(EPizzaState::Order);
    counter_->StartOrder(false);
    Seconds(3.5f);
  }
  // With everything unlocked no unlock popup is due, so nothing holds the counter before a
  // customer.
  void UnlockAll() {
    for (EPizzaIngredient i : Helper::GetListEnum<EPizzaIngredient>()) Pizza().cachedData.UnlockIngredient(i);
    Pizza().cachedData.halfHalfUnlocked = true;
  }
  // Ends because the count moves pending dough into an empty slot, so the free take finds one
  // while the count is above zero. The free take leaves the coins untouched.
  void EmptyDough() {
    while (Pizza().GetValidDough() > 0) Pizza().UseDough();
  }

  GameplayPizza* kitchen_ = nullptr;
  PizzaOrderScene* counter_ = nullptr;
  UIGameplay* hud_ = nullptr;
  std::shared_ptr<Sounds> sounds_;
  engine::LogCapture log_;
};

TEST_F(PizzaFlowTest, EveryChangeUnselectsTheBinAndTellsTheListenersEvenForTheSameState) {
  auto* bin = engine::GameObject::Create("Bin")->AddComponent<IngredientBox>();
  int told = 0;
  kitchen_->OnPizzaStateChange.Add([&] { ++told; });
  kitchen_->ChangeState(EPizzaState::Rolled);
  kitchen_->OnTouchIngredient(bin);
  EXPECT_EQ(kitchen_->interactinIngredient.Get(), bin);
  // The same state again on purpose: the call must still clear the selection and notify, which
  // brings `told` to 2.
  kitchen_->ChangeState(EPizzaState::Rolled);
  EXPECT_EQ(kitchen_->interactinIngredient.Get(), nullptr) << "a repeated state runs its steps again";
  EXPECT_EQ(told, 2);
  // The first tap selects and the second clears, so the final null comes from the toggle and not
  // from a refused tap.
  kitchen_->OnTouchIngredient(bin);
  kitchen_->OnTouchIngredient(bin);
  EXPECT_EQ(kitchen_->interactinIngredient.Get(), nullptr) << "a tap on the selected bin unselects it";
  kitchen_->ChangeState(EPizzaState::Backed);
  kitchen_->OnTouchIngredient(bin);
  EXPECT_EQ(kitchen_->interactinIngredient.Get(), nullptr) << "bins take taps only in Rolled";
}

TEST_F(PizzaFlowTest, TouchRulesByStateAndByTheObjectBeingDragged) {
  auto* oven = engine::GameObject::Create("Oven")->AddComponent<ButtonAdsBooster>();
  auto* board = engine::GameObject::Create("Board")->AddComponent<IngredientBox>();
  // A rule without an object accepts whatever is being dragged, or nothing at all, as long as the
  // state matches. The rule below also demands that the board is the object held.
  PizzaInteraction any{EPizzaState::Rolled, {}};
  PizzaInteraction fromBoard{EPizzaState::Rolled, engine::Ref<Quelt::TouchObject>(board)};
  struct Row {
    EPizzaState state;
    Quelt::TouchObject* held;
    bool any, fromBoard;
  };
  const Row rows[] = {
      {EPizzaState::Rolled, nullptr, true, false},
      {EPizzaState::Rolled, board, true, true},
      {EPizzaState::Rolled, oven, true, false},
      {EPizzaState::Backed, board, false, false},
  };
  for (const Row& r : rows) {
    // Writes the state directly instead of calling ChangeState, so only the rule is tested and no
    // state step or listener runs.
    kitchen_->PizzaState = r.state;
    Quelt::TouchController::Instance()->interactingObject = engine::Ref<Quelt::TouchObject>(r.held);
    EXPECT_EQ(any.ValidInteraction(), r.any);
    EXPECT_EQ(fromBoard.ValidInteraction(), r.fromBoard);
  }
  // An object with an empty rule list refuses every touch; one matching rule is enough to allow
  // it.
  oven->interactions.clear();
  EXPECT_FALSE(oven->ValidInteraction()) << "no rule, no touch";
  oven->interactions = {any};
  kitchen_->PizzaState = EPizzaState::Rolled;
  EXPECT_TRUE(oven->ValidInteraction());
}

TEST_F(PizzaFlowTest, TheFastBakeButtonShowsFromTheSixthCompletedPizzaUnlessTheBoosterRuns) {
  auto* button = engine::GameObject::Create("Fast Bake")->AddComponent<ButtonAdsBooster>();
  for (int completed = 0; completed <= 6; ++completed) {
    // Five completed pizzas mean the sixth is being made, so the button first shows at 5. Below
    // that even SetActive(true) leaves it hidden.
    Pizza().cachedData.totalPizzaMade = completed;
    button->SetActive(true);
    EXPECT_EQ(button->IsActive(), completed > 4) << completed;
  }
  button->SetActive(false);
  EXPECT_FALSE(button->IsActive());
}

TEST_F(PizzaFlowTest, TheBoosterPanelStartsCollapsedAndExpandsToTheThreeTimedBoosters) {
  BoosterUI* panel = engine::FindObjectOfType<BoosterUI>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isMinimized);
  EXPECT_FALSE(panel->btnExpand->activeSelf()) << "no boosters before the sixth pizza";
  Pizza().cachedData.totalPizzaMade = 5;
  // The count was written directly, which tells nobody. Raising the dough event makes the panel
  // look at it again.
  Pizza().OnDoughUpdate.Invoke();
  EXPECT_TRUE(panel->btnExpand->activeSelf());
  panel->OnClickExpand();
  // Gives the expanding panel time to finish before its buttons are checked.
  Seconds(0.6f);
  EXPECT_FALSE(panel->isMinimized);
  EXPECT_TRUE(panel->btnCollapse->activeSelf());
  EXPECT_FALSE(panel->btnExpand->activeSelf());
  std::vector<EPizzaBooster> shown;
  for (auto& s : panel->lstBoosterStatus)
    if (s->gameObject()->activeSelf()) {
      shown.push_back(s->boosterType);
      EXPECT_TRUE(s->adsIcon->activeSelf());
      // An empty timer next to a visible icon marks a booster that is offered but not running.
      EXPECT_EQ(s->txtTimer->text(), "");
    }
  EXPECT_EQ(shown, (std::vector<EPizzaBooster>{EPizzaBooster::FastBake, EPizzaBooster::AutoToping, EPizzaBooster::ExtraTips}));
}

TEST_F(PizzaFlowTest, TheCounterHoldsForDoughBeforeCoinsAndNoCustomerComes) {
  // Both holds apply at once here, so the test can tell which one the counter resolves first.
  EmptyDough();
  Pizza().localCoin = 0;
  kitchen_->ChangeState(EPizzaState::Order);
  counter_->StartOrder(false);
  Seconds(2.0f);
  EXPECT_TRUE(counter_->Waiting());
  EXPECT_FALSE(CustomerIn());
  Pizza().HackCoin(10);
  Seconds(2.0f);
  EXPECT_FALSE(CustomerIn()) << "coins do not end the dough wait";
  // The coins go back to zero before the dough arrives, otherwise both holds would end together
  // and the coin wait would never show.
  Pizza().localCoin = 0;
  Pizza().AddDoughCount(6);
  Seconds(2.0f);
  EXPECT_TRUE(counter_->Waiting()) << "then the coin wait";
  EXPECT_FALSE(CustomerIn());
  Pizza().HackCoin(10);
  // The same span as in ServeToEmpty: the customer comes, orders, and the kitchen reaches Empty.
  Seconds(3.5f);
  EXPECT_TRUE(CustomerIn());
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Empty) << "2 s after the order is accepted";
}

TEST_F(PizzaFlowTest, TwoReportsOfTheCounterInViewStartOneCustomer) {
  kitchen_->ChangeState(EPizzaState::Order);
  counter_->ChangeSceneDone(true);
  Seconds(0.5f);
  // Arrives while the first start is still waiting. It must neither bring a second customer nor
  // let the pending one come sooner.
  counter_->ChangeSceneDone(true);
  Seconds(1.5f);
  EXPECT_FALSE(CustomerIn()) << "the first visit waits one more second";
  Seconds(5.0f);
  // Counts the shown customers instead of asking whether there is one, since a doubled start would
  // show both.
  EXPECT_EQ(std::count_if(counter_->lstCustomer.begin(), counter_->lstCustomer.end(),
                          [](const engine::Ref<Customer>& c) { return c->gameObject()->activeSelf(); }),
            1);
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Empty);
}

TEST_F(PizzaFlowTest, DueUnlocksShowOneAfterAnotherBeforeTheCustomer) {
  Pizza().cachedData.totalPizzaMade = 2;  // cheese and the half-and-half recipe are due
  kitchen_->ChangeState(EPizzaState::Order);
  counter_->StartOrder(false);
  PopupUnlockIngredient* popup = hud_->popupUnlockIngredient.Get();
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(popup->halfHalfImage->gameObject()->activeSelf()) << "the ingredient first";
  // This click comes too early and must be ignored. The waits of 1.6 s used from here on just pass
  // the 1.5 s during which the popup cannot be closed.
  popup->OnClick();
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "not closable during its first 1.5 s";
  Seconds(1.6f);
  popup->OnClick();
  ASSERT_TRUE(popup->gameObject()->activeSelf()) << "the next unlock follows";
  bool sawHalfHalf = popup->halfHalfImage->gameObject()->activeSelf();
  // Clicks through whatever unlocks remain, without fixing how many there are. The limit of ten
  // keeps a popup that never closes from hanging the test.
  for (int i = 0; i < 10 && popup->gameObject()->activeSelf(); ++i) {
    EXPECT_FALSE(CustomerIn());
    Seconds(1.6f);
    // The half-and-half page may be any of those that follow, so seeing it once is remembered.
    sawHalfHalf = sawHalfHalf || popup->halfHalfImage->gameObject()->activeSelf();
    popup->OnClick();
  }
  EXPECT_TRUE(sawHalfHalf);
  EXPECT_TRUE(Pizza().HalfHalfUnlock());
  Seconds(3.5f);
  EXPECT_TRUE(CustomerIn());
}

TEST_F(PizzaFlowTest, TwoCustomersAlternateAndCompletingCountsOnlyADeliveredPizza) {
  UnlockAll();
  Customer* last = nullptr;
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    ServeToEmpty();
    ASSERT_EQ(kitchen_->PizzaState, EPizzaState::Empty);
    Customer* now = counter_->lastCustomer();
    // Compared with the customer of the round before. In the first round `last` is null, so this
    // only requires that there is one.
    EXPECT_NE(now, last);
    last = now;
    // Completing during Cutting must change neither the state nor the count. The same call after
    // Delevered is the one that counts, which is why the total below is n + 1 and not more.
    kitchen_->ChangeState(EPizzaState::Cutting);
    counter_->CompleteOrder(0, 0, 0, 0, 0);
    Frames(2);
    EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Cutting) << "no completion while the pizza is made";
    kitchen_->ChangeState(EPizzaState::Delevered);
    counter_->CompleteOrder(0, 0, 0, 0, 0);
    Frames(2);
    EXPECT_EQ(Pizza().GetCompletedPizza(), n + 1);
    EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Order);
    // After the payout the kitchen's coins and the wallet must agree again, as they did when the
    // fixture set them equal.
    EXPECT_EQ(Pizza().localCoin, IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin));
  }
  // The third round left the kitchen in Order, so this call has no delivered pizza to count.
  counter_->CompleteOrder(0, 0, 0, 0, 0);
  Frames(2);
  EXPECT_EQ(Pizza().GetCompletedPizza(), 3) << "completing in Order with no pizza made counts nothing";
}

TEST_F(PizzaFlowTest, ABoxDroppedJustOutsideTheZoneReturnsAndInsideIsScoredOnce) {
  ServeToEmpty();
  auto* zone = engine::GameObject::Create("Zone")->AddComponent<DeliveryZone>();
  zone->interactionZoneType = Quelt::EInteractionZone::Rectangle;
  // The zone reaches from -2 to 2 on both axes, so the drops at x = 2.01 and x = 1.99 lie 0.01 on
  // either side of its right edge.
  zone->rectangleBottomLeft = {-2, -2};
  zone->rectangleTopRight = {2, 2};
  auto* box = engine::GameObject::Create("Box")->AddComponent<FilledPizzaBox>();
  box->deliveryZone = engine::Ref<DeliveryZone>(zone);
  box->boxRenderer = engine::Ref<engine::SpriteRenderer>(box->gameObject()->AddComponent<engine::SpriteRenderer>());
  box->ePizzaStates = {EPizzaState::Delevering};
  counter_->filledPizzaBox = engine::Ref<FilledPizzaBox>(box);
  Seconds(0.5f);
  kitchen_->ChangeState(EPizzaState::Delevering);
  counter_->StartChangeScene();
  EXPECT_TRUE(box->Active());
  Quelt::TouchController::Instance()->interactingObject = engine::Ref<Quelt::TouchObject>(box);
  box->OnEndTouch({2.01f, 0.0f});
  // Long enough for the box to return, so the next drop starts from a box at rest.
  Seconds(0.6f);
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Delevering);
  EXPECT_TRUE(box->Active());
  box->OnEndTouch({1.99f, 0.0f});
  EXPECT_FALSE(box->Active()) << "untouchable from the drop";
  // A second drop inside the zone while the box is already fading; it must not score the delivery
  // again.
  box->OnEndTouch({1.0f, 0.0f});
  // The two waits of 0.3 s lie on either side of the end of the 0.5 s fade.
  Seconds(0.3f);
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Delevering) << "it fades for 0.5 s";
  Seconds(0.3f);
  EXPECT_EQ(counter_->DeliveriesScored(), 1);
  Frames(5);
  EXPECT_EQ(kitchen_->PizzaState, EPizzaState::Order) << "the order completes after the reaction";
  EXPECT_EQ(Pizza().GetCompletedPizza(), 1);
}

TEST_F(PizzaFlowTest, TheCustomerReactsByTheSharedFeedbackThresholds) {
  Customer* customer = counter_->lstCustomer[0].Get();
  struct Case {
    EFeedback feedback;
    std::vector<std::string> anims;
  };
  const Case cases[] = {{EFeedback::Great, {"happy", "order"}}, {EFeedback::Good, {"order"}}, {EFeedback::Bad, {"angry"}}};
  for (const Case& c : cases) {
    // A fresh capture for each case, so animations logged by an earlier reaction cannot satisfy
    // this one.
    engine::LogCapture log;
    bool done = false;
    PlayPizzaReaction(*customer, c.feedback, [&] { done = true; });
    // No frame has run since the call, so the reaction must report its end before it returns.
    EXPECT_TRUE(done);
    size_t at = 0;
    for (const std::string& a : c.anims) {
      // Each search starts where the last animation was found, so the names must appear in order:
      // for Great, "happy" and then "order".
      const size_t found = log.All().find("'" + a + "'", at);
      EXPECT_NE(found, std::string::npos) << a;
      at = found;
    }
  }
  // One score well inside the top band and one in the bottom band; the exact limits are not pinned
  // here.
  EXPECT_EQ(GetDataConvensation().GetFeedBack(95.0f), EFeedback::Great);
  EXPECT_EQ(GetDataConvensation().GetFeedBack(30.0f), EFeedback::Bad);
}

}  // namespace
}  // namespace pizzatest
