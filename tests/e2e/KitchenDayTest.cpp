// A whole day in the test kitchen, headless: each customer walks in, speaks
// the order in the speech box, is accepted with a tap, the kitchen slides in,
// the bell is rung at the serving table, the counter comes back, the customer
// says a feedback line, leaves, and is paid for; after three customers the
// day ends.
#include <gtest/gtest.h>

#include <set>

#include "app/startup/ConfigAsset.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/data/IController.h"
#include "core/ui/UIManager.h"
#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/counter/OrderScene.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "gameplay/speech/PopupBoxChat.h"
#include "game/dev/KitchenTestScene.h"
#include "game/dev/TestKitchen.h"
#include "platform/Services.h"

namespace {

using engine::GameObject;

class E2EKitchenDay : public ::testing::Test {
 protected:
  E2EKitchenDay() {
    RegisterKitchenTestScene(runner.runtime());
    runner.Boot(kKitchenTestScene);
  }
  ~E2EKitchenDay() override {
  }

  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  kitchen_test::TestKitchen* Kitchen() {
    return dynamic_cast<kitchen_test::TestKitchen*>(GameplayManager::Instance());
  }
  Quelt::PopupBoxChat* Box() {
    UIManager* m = UIManager::Instance();
    return m ? dynamic_cast<Quelt::PopupBoxChat*>(m->GetUI(Quelt::PopupBoxChat::kTemplateName)) : nullptr;
  }
  OrderScene* Counter() { return engine::FindObjectOfType<OrderScene>(); }
  // A tap with the pointer at a world point or on a UI object.
  void TapWorld(engine::Vector2 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    Tap({s.x, s.y});
  }
  void TapUi(GameObject* go) {
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::Rect r = engine::ui::RectTransform::Of(go)->WorldRect();
    Tap(r.center());
  }
  void Tap(engine::Vector2 screen) {
    engine::ui::PointerInput::Down(0, screen);
    runner.Step();
    engine::ui::PointerInput::Up(0, screen);
    runner.Step();
  }

  engine::HeadlessRunner runner;
};

TEST_F(E2EKitchenDay, TheKitchenKnowsItsScrollerCounterAndFocusMask) {
  ASSERT_TRUE(StepUntil([this] { return Kitchen() && Kitchen()->Initialized(); }));
  EXPECT_EQ(Kitchen()->orderScene.Get(), Counter());
  EXPECT_EQ(Kitchen()->cookingScene.Get(), engine::FindObjectOfType<Quelt::CookingScene>());
  EXPECT_NE(Kitchen()->cookingScene.Get(), nullptr);
  EXPECT_EQ(Kitchen()->tutorialFocusMask.Get(), engine::FindObjectOfType<Quelt::TutorialFocusMask>(true));
  EXPECT_NE(Kitchen()->tutorialFocusMask.Get(), nullptr);
}

TEST_F(E2EKitchenDay, CustomersEnterSpeakAreServedAndLeave) {
  ASSERT_TRUE(StepUntil([this] { return Kitchen() && Kitchen()->Initialized(); }));
  const int startCoins = IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin);
  std::vector<ECustomer> served;
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE("customer " + std::to_string(n + 1));
    OrderScene* counter = Counter();
    ASSERT_NE(counter, nullptr);
    // The customer walks in and speaks: a greeting that moves on by itself
    // (a tap on the bubble skips the wait), then the order.
    ASSERT_TRUE(StepUntil([&] { return counter->customer->IsActive(); }));
    EXPECT_NE(counter->CurrentCustomer, ECustomer::Random);
    served.push_back(counter->CurrentCustomer);
    ASSERT_TRUE(StepUntil([&] { return Box() && Box()->IsOpen() && !Box()->IsTyping(); }));
    EXPECT_EQ(Box()->idShow, 0);
    TapUi(Box()->imgBoxChat->gameObject());
    EXPECT_EQ(Box()->idShow, 1);
    ASSERT_TRUE(StepUntil([&] { return Box()->btnAccept->gameObject()->activeSelf(); }));
    EXPECT_NE(Box()->txtChat->text().find("please"), std::string::npos) << Box()->txtChat->text();
    const int coinsBefore = Kitchen()->LocalCoin;
    TapUi(Box()->btnAccept->gameObject());
    EXPECT_EQ(Kitchen()->LocalCoin, coinsBefore + Kitchen()->current->price);

    // Cooking: the kitchen slides in over the counter.
    ASSERT_TRUE(StepUntil([&] { return Kitchen()->CurrentState() == EGameplayState::Cooking; }));
    ASSERT_TRUE(StepUntil([&] { return !counter->IsActive; }));
    auto* scene = engine::FindObjectOfType<kitchen_test::TestCookingScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_NEAR(counter->rectTransform->anchorMax().x, 0.0f, 1e-4f);
    EXPECT_EQ(scene->currentTable, 0);
    TapUi(scene->nextSelectedButton->gameObject());  // to the serving table
    EXPECT_EQ(scene->currentTable, 1);
    runner.RunSeconds(0.5f);
    auto* bell = engine::FindObjectOfType<kitchen_test::DeliveryBell>();
    ASSERT_NE(bell, nullptr);
    TapWorld(bell->GetInteractionCenter());
    EXPECT_EQ(bell->rings, n + 1);
    EXPECT_EQ(Kitchen()->CurrentState(), EGameplayState::Delivering);

    // Back at the counter: the customer reacts, says the feedback line and leaves.
    ASSERT_TRUE(StepUntil([&] { return counter->IsActive; }));
    ASSERT_TRUE(StepUntil([&] { return Box()->IsOpen() && !Box()->IsTyping(); }));
    EXPECT_FALSE(Box()->btnAccept->gameObject()->activeSelf());
    EXPECT_FALSE(Box()->txtChat->text().empty());
    ASSERT_TRUE(StepUntil([&] { return !counter->customer->IsActive(); }, 10.0f));
    ASSERT_TRUE(StepUntil([&] { return Kitchen()->todayCustomerServed == n + 1; }, 5.0f));
  }
  ASSERT_TRUE(runner.RunUntil([&] { return Kitchen()->dayData && Kitchen()->dayData->emotions.size() == 3; }, 600));
  runner.RunSeconds(3.0f);
  EXPECT_EQ(Kitchen()->todayCustomerServed, 3);
  EXPECT_EQ(served[1], ECustomer::Fox);
  const int endCoins = IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin);
  EXPECT_GT(endCoins, startCoins);
  EXPECT_EQ(Kitchen()->LocalCoin, endCoins);
}

}  // namespace
