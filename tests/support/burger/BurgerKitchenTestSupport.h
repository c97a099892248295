#pragma once
// A headless burger kitchen: the data controllers loaded on a fresh store,
// the kitchen loop's display and counter recorded, and a scene with the
// kitchen manager, its cooking scene and every station built as the game
// builds them. Touches go through the "TouchLock" action in world points.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "burger/BurgerTutorialController.h"
#include "engine/Camera.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/touch/TouchController.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace burger_kitchen_test {

using namespace Quelt::BurgerMode;
using engine::Vector2;

// Speech boxes and popups close at once; everything is counted.
class QuietUi : public IGameplayUi {
 public:
  int chats = 0, profits = 0, summaries = 0;
  void ShowBoxChat(const Convensation&, std::function<void()> onClose) override {
    ++chats;
    if (onClose) onClose();
  }
  void ShowPopupProfit(std::shared_ptr<OrderCompletionData>, std::function<void()> onClose) override {
    ++profits;
    if (onClose) onClose();
  }
  void ShowPopupEndDaySummary(std::shared_ptr<OrderCompletionData>) override { ++summaries; }
  void ShowCommonObjectFly(ECommonResource, int, engine::Vector2) override {}
  void ShowObjectFlyToEmojiBar(const std::string&, int, float) override {}
  void ShowPopupWarning(std::function<void()> close, const std::string&, const std::string&,
                        const std::string&) override {
    if (close) close();
  }
  void ShowBoosterStatus(int) override {}
};

class QuietCounter : public IOrderCounter {
 public:
  std::vector<int> money;
  ECustomer NewCustomer(const CookingOrder& order) override {
    return order.customer == ECustomer::Random ? ECustomer::Fox : order.customer;
  }
  void ActiveCustomer(std::function<void()> onDone) override {
    if (onDone) onDone();
  }
  void DeactiveCustomer(std::function<void()> onDone) override {
    if (onDone) onDone();
  }
  void PlayOrderAnim() override {}
  void PlayAnimReceive(EFeedback, bool) override {}
  void ShowEmoji(EEmotion, float) override {}
  engine::Vector2 EmojiPosition() const override { return {}; }
  void AddMoney(int m) override { money.push_back(m); }
};

class BurgerKitchenTest : public ControllerTest {
 protected:
  BurgerKitchenTest();
  ~BurgerKitchenTest() override;

  // Builds the kitchen scene and runs the kitchen's start-up with `completedDays`
  // days done; `beforeStart` runs after the controllers are loaded.
  void Boot(int completedDays = 0, const std::function<void()>& beforeStart = {});
  // The kitchen in Cooking with its order timer running (no order, no slide).
  void Cook();
  // Completes the first tutorial step, so placed items cook at once.
  void CompleteTut(EBurgerTutorial step);

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);
  void StepSeconds(float seconds);
  int Frames(float seconds) const;

  Vector2 Screen(Vector2 world) const;
  void Down(Vector2 world);
  void Move(Vector2 world);
  void Up();
  void Tap(Vector2 world);
  // Press at `from`, carry to `to` (the carry settles), lift there.
  void Drag(Vector2 from, Vector2 to);

  BurgerIngredient* Source(EBurgerIngredient ingredient) const;
  std::vector<BurgerCookingLayer*> Layers() const;
  BurgerCookingLayer* LayerOf(EBurgerIngredient ingredient) const;
  BurgerSodaMachine* Machine(EBurgerIngredient drink) const;
  Vector2 Center(const Quelt::TouchObject* obj) const { return obj->GetInteractionCenter(); }
  // Waits until every placed item has landed and is touchable.
  bool WaitLanded(int count);
  int LocalCoin() const { return kitchen->LocalCoin; }
  void SetLocalCoin(int coins) { kitchen->LocalCoin = coins; }

  GameplayBurger* kitchen = nullptr;
  BurgerCookingScene* scene = nullptr;
  BurgerTutorialController* tutorial = nullptr;
  engine::Camera* camera = nullptr;
  Quelt::TouchController* touch = nullptr;
  std::shared_ptr<QuietUi> ui = std::make_shared<QuietUi>();
  std::shared_ptr<QuietCounter> counter = std::make_shared<QuietCounter>();
};

}  // namespace burger_kitchen_test
