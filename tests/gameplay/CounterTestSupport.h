#pragma once
// Headless set-ups for the counter, speech box, scroller, tutorial and
// display tests: a fresh run on the shipped assets, a kitchen loop manager
// whose state the test sets, and a display stand-in that records what the
// loop asks of it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/ConfigAsset.h"
#include "app/startup/DataSystem.h"
#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameplayHooks.h"
#include "game/dev/TestKitchen.h"

namespace countertest {

class FlyRecorder : public IGameplayUi {
 public:
  std::vector<std::pair<ECommonResource, int>> flies;
  std::vector<std::vector<std::string>> chats;
  void ShowBoxChat(const Convensation& c, std::function<void()> onClose) override {
    std::vector<std::string> lines;
    for (const auto& l : c.lstTxtOrder) lines.push_back(l.text);
    chats.push_back(lines);
    if (onClose) onClose();
  }
  void ShowPopupProfit(std::shared_ptr<OrderCompletionData>, std::function<void()> onClose) override {
    if (onClose) onClose();
  }
  void ShowPopupEndDaySummary(std::shared_ptr<OrderCompletionData>) override {}
  void ShowCommonObjectFly(ECommonResource type, int amount, engine::Vector2) override {
    flies.emplace_back(type, amount);
  }
  void ShowObjectFlyToEmojiBar(const std::string&, int, float) override {}
  void ShowPopupWarning(std::function<void()> close, const std::string&, const std::string&,
                        const std::string&) override {
    if (close) close();
  }
  void ShowBoosterStatus(int) override {}
};

class CounterTest : public ::testing::Test {
 protected:
  CounterTest() {
    runner_ = std::make_unique<engine::HeadlessRunner>();
    engine::GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  }
  ~CounterTest() override {
    runner_.reset();
  }

  engine::Runtime& rt() { return runner_->runtime(); }
  void Step(int frames = 1) { runner_->Step(frames); }
  // Steps whole frames for `seconds` of game time at the fixed step.
  void StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    runner_->Step(frames);
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    return runner_->RunUntil(done, maxFrames);
  }

  engine::Camera* MakeCamera(float orthographicSize = 8.8888f) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(orthographicSize);
    return cam;
  }
  // A kitchen loop manager in `state` that never starts its day.
  kitchen_test::TestKitchen* MakeKitchen(EGameplayState state = EGameplayState::Ordering) {
    engine::GameObject* go = engine::GameObject::Create("Kitchen");
    auto* k = go->AddComponent<kitchen_test::TestKitchen>();
    k->currentState = state;
    return k;
  }

 private:
  std::unique_ptr<engine::HeadlessRunner> runner_;
};

}  // namespace countertest
