// The burger kitchen through the game's real start-up, headless, driven only
// by pointer events at screen positions (the path the mouse takes): a new
// player lands in day 1, takes the first order, cooks, builds and boxes a
// cheeseburger, sends it on the tray and hands it to the customer; a player
// back after day 1 goes from the home screen's play button to day 2 and
// serves its first order (a burger and fries) across the three tables, with
// the tray filled up by empty boxes from the stack.
//
// With GAME_SCREENSHOT_DIR set, the software renderer also writes the
// kitchen's screenshots there (docs/screenshots/burger-kitchen-*.png: the
// grill with its clocks, a burger being built, the tray on the serving table
// on day 1 and day 2, a full tray, the sorting table of day 2, the tray at the counter).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/quests/AchievementController.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/ui/UIManager.h"
#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMetrics.h"
#include "game/GameComposition.h"
#include "gameplay/scroller/SceneSelectButton.h"
#include "gameplay/speech/PopupBoxChat.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"
#include "platform/Services.h"
#include "tests/e2e/BurgerPlayer.h"

namespace {

using namespace Quelt::BurgerMode;
using engine::GameObject;
using engine::Vector2;
using I = EBurgerIngredient;

class E2EBurgerKitchen : public ::testing::Test, public e2e::BurgerPlayer {
 protected:
  // Boots the composed game on these saved records (none: a new player).
  void Start(const e2e::Records& records = {}) {
    UseStore(std::make_unique<engine::MemoryPrefStore>(), records);
    // The front end after the run's runtime: it installs its fonts and screen there.
    if (const char* dir = std::getenv("GAME_SCREENSHOT_DIR")) {
      shotDir = dir;
      app = std::make_unique<engine::sdl::SdlApp>();
      if (!app->Init(e2e::ScreenshotAppOptions())) app.reset();
    }
    ComposeAndBoot();
  }
  ~E2EBurgerKitchen() override { app.reset(); }

  // The display's popups that open on their own are dealt with as a player
  // would: the order preview is closed, a welcome gift taken, an order
  // result continued.
  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      if (done()) return true;
      ClosePopups();
      runner.Step();
    }
    return done();
  }
  void Wait(float seconds) {
    StepUntil([] { return false; }, seconds);
  }
  void ClosePopups() {
    UIManager* m = UIManager::Instance();
    if (closing_ || !m) return;
    closing_ = true;
    auto open = [m](const char* name) -> UIBase* {
      auto it = m->dicUsedUI.find(name);
      UIBase* p = it != m->dicUsedUI.end() ? it->second.Get() : nullptr;
      return p && p->IsOpen() ? p : nullptr;
    };
    const std::pair<const char*, const char*> buttons[] = {{"Popup Preview Order", "Bg/BtnClose"},
                                                           {"Popup Ads Booster Burger", "Panel/BtnAds"},
                                                           {"Popup Order Profit", "Panel/BtnNext"}};
    for (const auto& [name, button] : buttons) {
      if (UIBase* p = open(name)) {
        runner.RunSeconds(0.6f);
        TapUi(p->gameObject()->Find(button));
        runner.RunSeconds(0.5f);
      }
    }
    closing_ = false;
  }
  bool closing_ = false;

  Quelt::PopupBoxChat* Box() const {
    UIManager* m = UIManager::Instance();
    return m ? dynamic_cast<Quelt::PopupBoxChat*>(m->GetUI(Quelt::PopupBoxChat::kTemplateName)) : nullptr;
  }

  // Reads the customer's lines (at most `lines`) with the speech box's buttons, accepting the order.
  void ReadOrder(int lines) {
    GameplayBurger* kitchen = Kitchen();
    for (int line = 0; line < lines && kitchen->CurrentState() == EGameplayState::Ordering; ++line) {
      ASSERT_TRUE(StepUntil([&] { return !Box()->IsOpen() || !Box()->IsTyping(); }));
      if (!Box()->IsOpen()) break;
      GameObject* button = Box()->btnAccept->gameObject()->activeSelf() ? Box()->btnAccept->gameObject()
                                                                         : Box()->btnNext->gameObject();
      ASSERT_TRUE(StepUntil([&] { return button->activeInHierarchy(); }, 5.0f));
      TapUi(button);
      Wait(0.2f);
    }
  }
  // Reads and accepts the order, up to the cooking.
  void AcceptOrder() {
    ReadOrder(6);
    ASSERT_TRUE(StepUntil([&] { return Kitchen()->CurrentState() == EGameplayState::Cooking; }));
  }

  // The kitchen scrolls with the table buttons, as the player does.
  void GoToTable(EBurgerTable table) {
    BurgerCookingScene* scene = Kitchen()->burgerCookingScene.Get();
    const int target = scene->ActiveIndex(table);
    for (int i = 0; i < 4 && scene->currentTable != target; ++i) {
      SceneSelectButton* button =
          scene->currentTable < target ? scene->nextSelectedButton.Get() : scene->previousSelectedButton.Get();
      TapUi(button->gameObject());
      Wait(0.8f);
    }
    ASSERT_EQ(scene->currentTable, target);
  }

  void Shot(const std::string& name) {
    if (!app) return;
    app->Render();
    const std::string path = shotDir + "/" + name + ".png";
    EXPECT_TRUE(app->SaveScreenshot(path)) << path;
  }

  std::unique_ptr<engine::sdl::SdlApp> app;
  std::string shotDir;
};

TEST_F(E2EBurgerKitchen, ANewPlayerServesTheFirstCheeseburgerWithThePointerAlone) {
  Start();
  ASSERT_TRUE(StepUntil([] { return InState(EGameState::Gameplay); })) << "the game did not reach the kitchen";
  EXPECT_EQ(engine::Runtime::Current().activeScene()->name(), Constant::SCENE_BURGER);
  GameplayBurger* kitchen = Kitchen();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->DayId, 1);
  PlayerResourceLocal& wallet = IController<PlayerResourceLocal>::Instance();
  const int walletBefore = wallet.GetCommonResource(ECommonResource::Coin);

  // The customer speaks the order; the player reads it and accepts.
  ASSERT_TRUE(StepUntil([&] { return Box() && Box()->IsOpen(); }));
  BurgerOrder* order = kitchen->GetBurgerOrder();
  ASSERT_NE(order, nullptr);
  ASSERT_EQ(order->lstDishes.size(), 1u);
  EXPECT_EQ(order->lstDishes[0]->lstIngredient,
            (std::vector<I>{I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}));
  const int coinsBeforeOrder = kitchen->LocalCoin;
  ASSERT_NO_FATAL_FAILURE(ReadOrder(5));
  EXPECT_EQ(kitchen->LocalCoin, coinsBeforeOrder + order->price);
  ASSERT_TRUE(StepUntil([&] { return kitchen->CurrentState() == EGameplayState::Cooking; }));
  BurgerCookingScene* scene = kitchen->burgerCookingScene.Get();
  ASSERT_TRUE(StepUntil([&] { return !kitchen->burgerOrderScene->IsActive && !scene->changingScene; }));
  Wait(0.5f);
  EXPECT_EQ(scene->lstActiveTable.size(), 2u) << "day 1: the cooking and serving tables";

  // A bun and a patty onto the grill: a tap on each source.
  ASSERT_NE(Source(I::BurgerBun), nullptr);
  ASSERT_NE(Source(I::BeefPatty), nullptr);
  TapWorld(Source(I::BurgerBun)->GetInteractionCenter());
  TapWorld(Source(I::BeefPatty)->GetInteractionCenter());
  ASSERT_TRUE(StepUntil([&] { return Layer(I::BurgerBunBottom) && Layer(I::BurgerBunTop) && Layer(I::BeefPatty); }, 2));
  EXPECT_EQ(kitchen->LocalCoin, coinsBeforeOrder + order->price - 2 - 3) << "a bun costs 2, a patty 3";
  const I grilled[] = {I::BurgerBunBottom, I::BurgerBunTop, I::BeefPatty};
  // Each side cooks, the player turns it over with a tap, the other side cooks.
  for (I i : grilled) {
    ASSERT_TRUE(StepUntil([&] { return Layer(i)->CheckActionFlip() && Layer(i)->IsActive(); }, 40.0f))
        << engine::EnumToString(i);
  }
  for (I i : grilled) TapWorld(Layer(i)->GetInteractionCenter());
  Wait(1.0f);
  Shot("burger-kitchen-cooking");
  for (I i : grilled)
    ASSERT_TRUE(StepUntil([&] {
      BurgerCookingLayer* l = Layer(i);
      return l && l->IngredientState() == EBurgerIngredientState::Cooked && !l->fliped && l->IsActive();
    }, 40.0f)) << engine::EnumToString(i);

  // Onto the sorting board: a tap sends each to the first free cell.
  for (I i : grilled) {
    TapWorld(Layer(i)->GetInteractionCenter());
    ASSERT_TRUE(StepUntil([&] { return kitchen->GetBurgerBase(i) != nullptr; }, 3.0f)) << engine::EnumToString(i);
  }
  Wait(0.6f);
  BurgerBase* burger = kitchen->GetBurgerBase(I::BurgerBunBottom);
  ASSERT_NE(burger, nullptr);
  // The patty on the bun, cheese from its tray, the top bun to close it.
  DragWorld(kitchen->GetBurgerBase(I::BeefPatty)->GetInteractionCenter(), burger->GetInteractionCenter());
  ASSERT_EQ(burger->LayerCount(), 2);
  Wait(0.5f);
  DragWorld(Source(I::Cheese)->GetInteractionCenter(), burger->GetNextIngredientPosition());
  ASSERT_EQ(burger->LayerCount(), 3);
  Wait(0.5f);
  Shot("burger-kitchen-assembly");
  DragWorld(kitchen->GetBurgerBase(I::BurgerBunTop)->GetInteractionCenter(), burger->GetInteractionCenter());
  ASSERT_EQ(burger->LayerCount(), 4);
  EXPECT_TRUE(burger->IsCompleteBurger());
  Wait(0.6f);

  // Into the box on the cooking table, and a tap sends the box to the tray.
  BurgerEmptyBox* box = kitchen->burgerCookingTable->GetEmptyBox();
  ASSERT_NE(box, nullptr);
  DragWorld(burger->GetInteractionCenter(), box->GetInteractionCenter());
  ASSERT_NE(box->GetBurgerBase(), nullptr);
  std::vector<I> boxed;
  for (const BurgerIngredientObject& l : *box->GetBurgerBase()->lstIngredient) {
    boxed.push_back(l.ingredient);
    EXPECT_EQ(l.ingredientState, EBurgerIngredientState::Cooked);
  }
  EXPECT_EQ(boxed, (std::vector<I>{I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}));
  Wait(0.6f);
  TapWorld(box->GetInteractionCenter());
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  ASSERT_EQ(tray->Count(), 1);
  ASSERT_EQ(tray->GetDeleveryDishes().size(), 1u);
  EXPECT_EQ(tray->GetDeleveryDishes()[0]->perfectMatchDish, order->lstDishes[0].get()) << "a perfect cheeseburger";
  // One dish ordered, one on the tray: the kitchen scrolls to the serving table.
  ASSERT_TRUE(StepUntil([&] { return scene->currentTable == scene->ActiveIndex(EBurgerTable::Serving); }, 2.0f));
  Wait(1.0f);
  Shot("burger-kitchen-serving");

  // The bell sends the tray; the kitchen slides away and the tray comes to the counter.
  TapWorld(kitchen->deleveryBell->GetInteractionCenter());
  EXPECT_TRUE(tray->Delevering());
  ASSERT_TRUE(StepUntil([&] { return kitchen->CurrentState() == EGameplayState::Delivering; }, 5.0f));
  ASSERT_TRUE(StepUntil([&] { return kitchen->burgerOrderScene->IsActive; }, 5.0f));
  Wait(0.5f);
  BurgerDeleveryZone* zone = tray->deliveryZone.Get();
  ASSERT_NE(zone, nullptr);
  // Dropped beside the customer it comes back; dropped on the customer it is handed over.
  const Vector2 trayAt = tray->GetInteractionCenter();
  DragWorld(trayAt, trayAt + Vector2{0.0f, -4.0f});
  Wait(0.7f);
  EXPECT_FALSE(tray->IsEmpty());
  EXPECT_EQ(kitchen->todayCustomerServed, 0);
  DragWorld(tray->GetInteractionCenter(), zone->GetInteractionCenter());
  EXPECT_TRUE(tray->IsEmpty());

  // The customer answers, leaves, and the kitchen loop books the order.
  ASSERT_TRUE(StepUntil([&] { return Box()->IsOpen() && !Box()->IsTyping(); }));
  ASSERT_TRUE(StepUntil([&] { return Box()->btnAccept->gameObject()->activeInHierarchy(); }, 5.0f));
  TapUi(Box()->btnAccept->gameObject());
  ASSERT_TRUE(StepUntil([&] { return kitchen->todayCustomerServed == 1; }, 10.0f));
  ASSERT_NE(kitchen->dayData, nullptr);
  const int profit = kitchen->dayData->profit;
  EXPECT_EQ(profit, order->price - 5 - 1 + kitchen->dayData->tips) << "price, less a bun, a patty and cheese, plus the tip";
  EXPECT_EQ(kitchen->dayData->refund, 0);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), walletBefore + profit);
  EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::OrderCompleted), 1);
}

}  // namespace

namespace {

// A player back after day 1 (the first frier bought, the day-1 gift in the
// pantry) starts at home; the play button opens day 2 in the burger kitchen.
TEST_F(E2EBurgerKitchen, FromTheHomeScreenThePlayButtonOpensDayTwoWhereAnOrderIsServed) {
  Start({{"achievement", "{\"dicAchivementProgress\":{\"DayCompleted\":1}}"},
         {"burger_upgrade", "{\"lstUpgradePurchased\":[\"FirstFrier\"]}"},
         {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\"]}"}});
  ASSERT_TRUE(StepUntil([] {
    UIManager* ui = UIManager::Instance();
    return InState(EGameState::Home) && ui && ui->Initialized();
  })) << "the game did not reach the home screen";
  EXPECT_EQ(engine::Runtime::Current().activeScene()->name(), Constant::SCENE_MAIN_UI);
  Wait(1.0f);
  UiHome* home = UiHome::Current();
  ASSERT_NE(home, nullptr);
  TapUi(home->homePlayButton->gameObject());
  ASSERT_TRUE(StepUntil([] { return InState(EGameState::Gameplay); })) << "the play button did not start the kitchen";
  EXPECT_EQ(engine::Runtime::Current().activeScene()->name(), Constant::SCENE_BURGER);
  GameplayBurger* kitchen = Kitchen();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->DayId, 2);
  ASSERT_TRUE(StepUntil([&] { return Box() && Box()->IsOpen(); }));
  AcceptOrder();
  BurgerCookingScene* scene = kitchen->burgerCookingScene.Get();
  ASSERT_TRUE(StepUntil([&] { return !kitchen->burgerOrderScene->IsActive && !scene->changingScene; }));
  Wait(0.5f);
  EXPECT_EQ(scene->lstActiveTable.size(), 3u);
  BurgerOrder* order = kitchen->GetBurgerOrder();
  ASSERT_NE(order, nullptr);
  ASSERT_EQ(order->lstDishes.size(), 2u);
  EXPECT_EQ(order->lstDishes[0]->lstIngredient,
            (std::vector<I>{I::BurgerBunBottom, I::BeefPatty, I::Cucumber, I::Mayonnaise, I::BurgerBunTop}));
  EXPECT_EQ(order->lstDishes[1]->lstIngredient, (std::vector<I>{I::FrenchFries}));
  PlayerResourceLocal& wallet = IController<PlayerResourceLocal>::Instance();
  const int walletBefore = wallet.GetCommonResource(ECommonResource::Coin);

  // Day 2: the rows under the sorting grid; grill and frier items go to the
  // cooking table wherever they are let go.
  GoToTable(EBurgerTable::Sorting);
  for (I i : {I::BurgerBun, I::BeefPatty, I::FrenchFries}) {
    ASSERT_NE(Source(i), nullptr) << engine::EnumToString(i);
    TapWorld(Source(i)->GetInteractionCenter());
  }
  ASSERT_TRUE(StepUntil([&] { return Layer(I::BurgerBunTop) && Layer(I::BeefPatty) && Layer(I::FrenchFries); }, 2));
  GoToTable(EBurgerTable::Cooking);
  const I grilled[] = {I::BurgerBunBottom, I::BurgerBunTop, I::BeefPatty};
  for (I i : grilled)
    ASSERT_TRUE(StepUntil([&] { return Layer(i)->CheckActionFlip() && Layer(i)->IsActive(); }, 40.0f))
        << engine::EnumToString(i);
  for (I i : grilled) TapWorld(Layer(i)->GetInteractionCenter());
  auto ready = [&](I i) {
    BurgerCookingLayer* l = Layer(i);
    return l && l->IngredientState() == EBurgerIngredientState::Cooked && !l->fliped && l->IsActive();
  };
  for (I i : {I::BurgerBunBottom, I::BurgerBunTop, I::BeefPatty, I::FrenchFries})
    ASSERT_TRUE(StepUntil([&] { return ready(i); }, 40.0f)) << engine::EnumToString(i);
  for (I i : {I::BurgerBunBottom, I::BurgerBunTop, I::BeefPatty, I::FrenchFries}) {
    TapWorld(Layer(i)->GetInteractionCenter());
    ASSERT_TRUE(StepUntil([&] { return kitchen->GetBurgerBase(i) != nullptr; }, 3.0f)) << engine::EnumToString(i);
  }

  // The burger on the sorting table: patty, cucumber, mayonnaise, top bun;
  // into the box, onto the tray; then the fries in the next box.
  GoToTable(EBurgerTable::Sorting);
  BurgerBase* burger = kitchen->GetBurgerBase(I::BurgerBunBottom);
  ASSERT_NE(burger, nullptr);
  DragWorld(kitchen->GetBurgerBase(I::BeefPatty)->GetInteractionCenter(), burger->GetInteractionCenter());
  Wait(0.5f);
  for (I i : {I::Cucumber, I::Mayonnaise}) {
    ASSERT_NE(Source(i), nullptr) << engine::EnumToString(i);
    DragWorld(Source(i)->GetInteractionCenter(), burger->GetNextIngredientPosition());
    Wait(0.5f);
  }
  Shot("burger-kitchen-day2-sorting");
  DragWorld(kitchen->GetBurgerBase(I::BurgerBunTop)->GetInteractionCenter(), burger->GetInteractionCenter());
  ASSERT_EQ(burger->LayerCount(), 5);
  Wait(0.6f);
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  BurgerBase* fries = kitchen->GetBurgerBase(I::FrenchFries);
  for (BurgerBase* dish : {burger, fries}) {
    ASSERT_NE(dish, nullptr);
    BurgerEmptyBox* box = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (box = kitchen->burgerSortingTable->GetEmptyBox()) && !box->intray; }, 2.0f));
    Wait(0.4f);
    DragWorld(dish->GetInteractionCenter(), box->GetInteractionCenter());
    ASSERT_NE(box->GetBurgerBase(), nullptr);
    Wait(0.6f);
    TapWorld(box->GetInteractionCenter());
    ASSERT_TRUE(box->intray);
  }
  ASSERT_EQ(tray->Count(), 2);
  for (const auto& dish : tray->GetDeleveryDishes()) EXPECT_NE(dish->perfectMatchDish, nullptr);
  ASSERT_TRUE(StepUntil([&] { return scene->currentTable == scene->ActiveIndex(EBurgerTable::Serving); }, 2.0f));
  Wait(1.0f);
  Shot("burger-kitchen-day2-serving");
  // Three more boxes from the stack fill the tray; empty ones have their dishes too.
  auto* stack = engine::FindObjectOfType<BurgerEmptyBoxDrag>();
  ASSERT_NE(stack, nullptr);
  for (int n = 3; n <= 5; ++n) {
    DragWorld(stack->GetInteractionCenter(), tray->GetInteractionCenter());
    Wait(0.5f);
    ASSERT_EQ(tray->Count(), n);
  }
  EXPECT_EQ(tray->GetDeleveryDishes().size(), 5u);
  const Vector2 stackAt = stack->GetInteractionCenter();
  DragWorld(stackAt, tray->GetInteractionCenter());
  Wait(0.5f);
  EXPECT_EQ(tray->Count(), 5) << "a full tray takes no sixth box";
  Shot("burger-kitchen-full-tray");

  TapWorld(kitchen->deleveryBell->GetInteractionCenter());
  ASSERT_TRUE(StepUntil([&] { return kitchen->burgerOrderScene->IsActive; }, 6.0f));
  Wait(0.6f);
  Shot("burger-kitchen-delivery");
  DragWorld(tray->GetInteractionCenter(), tray->deliveryZone->GetInteractionCenter());
  EXPECT_TRUE(tray->IsEmpty());
  ASSERT_TRUE(StepUntil([&] { return Box()->IsOpen() && !Box()->IsTyping(); }));
  ASSERT_TRUE(StepUntil([&] { return Box()->btnAccept->gameObject()->activeInHierarchy(); }, 5.0f));
  TapUi(Box()->btnAccept->gameObject());
  ASSERT_TRUE(StepUntil([&] { return kitchen->todayCustomerServed == 1; }, 10.0f));
  ASSERT_NE(kitchen->dayData, nullptr);
  // (A refund here is the customer's patience: day 2's customers wait for the cooking.)
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), walletBefore + kitchen->dayData->profit);
}

}  // namespace
