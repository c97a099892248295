/*
 * Gives popup tests a running UI with fakes in place of the kitchen, wallet, loading screen and
 * game state. The fixture's constructor installs the fakes, sprites and templates, builds the
 * manager and canvas, and runs one frame. A test then registers a popup template by name, opens it
 * through the manager and steps frames. The fakes are shared with the hooks, so changing a field
 * on the fixture's copy changes what the popup code reads.
 */
#pragma once
// A fresh runtime with the popup framework set up as a screen would have it:
// a canvas whose root is the safe area, the popup manager, a home screen with
// coin and gem bar targets, a pooler, fixed sprite and template registries,
// fake kitchen and wallet hooks, and small builders for test popups.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/CoreHooks.h"
#include "core/pooling/ObjectPooler.h"
#include "core/ui/DataSprites.h"
#include "core/ui/ImageLoader.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiAnimator.h"
#include "core/ui/UiHooks.h"
#include "core/ui/UiTemplates.h"
#include "engine/Events.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiMetrics.h"

namespace popuptest {

enum class KitchenState { Ordering, Cooking, Delivering, Pause };

// The kitchen loop's pause rules: entering Pause stops game time and keeps the
// last other state; any other state becomes the last state and restarts time.
class FakeKitchen : public IKitchenPause {
 public:
  KitchenState state = KitchenState::Cooking;
  KitchenState lastState = KitchenState::Cooking;
  bool exists = true;
  int pauseCalls = 0;
  // Pause returns before lastState is written, so pausing twice still resumes correctly: Cooking,
  // Pause, Pause, then ResumeLastState gives Cooking with time scale 1.
  void SetState(KitchenState s) {
    if (s == KitchenState::Pause) {
      state = s;
      engine::Time::SetTimeScale(0);
      return;
    }
    lastState = s;
    state = s;
    engine::Time::SetTimeScale(1);
  }
  bool Exists() const override { return exists; }
  bool IsPaused() const override { return state == KitchenState::Pause; }
  void Pause() override {
    // Counts calls made through the interface only; a test that calls SetState(Pause) directly
    // leaves the count alone.
    ++pauseCalls;
    SetState(KitchenState::Pause);
  }
  void ResumeLastState() override { SetState(lastState); }
};

class FakeWallet : public IWalletBalance {
 public:
  std::map<ECommonResource, int64_t> balance;
  int64_t GetCommonResource(ECommonResource type) const override {
    auto it = balance.find(type);
    // A resource that was never set reads as 0, and the lookup adds no entry.
    return it == balance.end() ? 0 : it->second;
  }
  void Set(ECommonResource type, int64_t value) {
    // The balance is stored before the event goes out, so a listener that reads it back sees the
    // new value. Writing to the map directly sends no event.
    balance[type] = value;
    engine::Events::Emit("ON_PLAYER_HEARTH_UPDATE");
  }
};

class FakeGameState : public IGameStateReader {
 public:
  bool gameplay = false;
  // Derived from the one flag, so home and gameplay are never both true.
  bool IsHome() const override { return !gameplay; }
  bool IsGameplay() const override { return gameplay; }
};

class FakeLoading : public ILoadingScreen {
 public:
  bool playing = false;
  bool Playing() const override { return playing; }
};

// A home screen with two bar targets.
class TestHome : public engine::Component, public IHomeScreen {
 public:
  // Both targets are null until the fixture's constructor creates the bars.
  engine::GameObject* coinBar = nullptr;
  engine::GameObject* gemBar = nullptr;
  int initHomeCalls = 0;
  engine::GameObject* CoinBarTarget() const override { return coinBar; }
  engine::GameObject* GemBarTarget() const override { return gemBar; }
  void InitHome() override { ++initHomeCalls; }
};

// A popup that counts its hooks.
class CountingPopup : public UIBase {
 public:
  int showCompleteCalls = 0;
  int afterHideCalls = 0;
  void OnShowComplete() override { ++showCompleteCalls; }
  void AfterHideAction() override { ++afterHideCalls; }
};

inline DataSprites TestSprites() {
  DataSprites d;
  for (auto res : {EUIResourceResolution::x100, EUIResourceResolution::x200}) {
    // Only the resource icons differ by resolution: Coin is "ui/icon_coin_100" at x100 and
    // "ui/icon_coin_200" at x200. The item backgrounds and borders below use one name for both.
    std::string suffix = res == EUIResourceResolution::x100 ? "_100" : "_200";
    d.dicCommomSprites[res] = {{ECommonResource::Coin, "ui/icon_coin" + suffix},
                               {ECommonResource::Gem, "ui/icon_gem" + suffix},
                               {ECommonResource::Fame, "ui/icon_fame" + suffix}};
    // Only Common and Epic have entries; a test that shows another rarity must add its own.
    d.dicItemBg[res] = {{ERarity::Common, "ui/item_bg_common"}, {ERarity::Epic, "ui/item_bg_epic"}};
    d.dicItemBorder[res] = {{ERarity::Common, "ui/item_border"}, {ERarity::Epic, "ui/item_border"}};
  }
  d.dicButtonColor = {{EButtonColor::Green, "ui/button_green"},
                      {EButtonColor::Yellow, "ui/button_yellow"},
                      {EButtonColor::Blue, "ui/button_blue"},
                      {EButtonColor::Gray, "ui/button_grey"}};
  // Each pair holds the on icon first, then the off icon.
  d.dicSettingIcon = {{EGameSetting::Music, {"ui/icon_music_on", "ui/icon_music_off"}},
                      {EGameSetting::Sound, {"ui/icon_sound_on", "ui/icon_sound_off"}},
                      {EGameSetting::Vibration, {"ui/icon_vibration_on", "ui/icon_vibration_off"}}};
  return d;
}

struct PopupFixture : ::testing::Test {
  // `frame`: real (and game) seconds per stepped frame.
  explicit PopupFixture(float frame = 0.1f) : rt{engine::RuntimeOptions{frame}} {
    // The fakes already exist here, because member initialisers run before the constructor body.
    UiHooks::SetKitchen(kitchen);
    UiHooks::SetWallet(wallet);
    UiHooks::SetLoading(loading);
    CoreHooks::SetGameState(gameState);
    DataGamePrefabs prefabs;
    prefabs.uIFlyingObject = "Core/UIFlyingObject";
    prefabs.uiResourceItem = "Core/UiResourceItem";
    UiData::Set(TestSprites(), prefabs);
    UiTemplates::Register(rt);

    engine::GameObject* keep = engine::GameObject::Create("Managers");
    manager = UIManager::Build(keep);
    keep->AddComponent<ObjectPooler>();

    canvas = engine::ui::CreateUiObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>();
    manager->uISafeZone = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(canvas));
    home = canvas->AddComponent<TestHome>();
    home->coinBar = engine::ui::CreateUiObject("CoinBar", canvas);
    // The two targets differ only in the sign of x, so the end point of a flight tells which bar
    // it went to.
    engine::ui::RectTransform::Of(home->coinBar)->SetAnchoredPosition({-300, 850});
    home->gemBar = engine::ui::CreateUiObject("GemBar", canvas);
    engine::ui::RectTransform::Of(home->gemBar)->SetAnchoredPosition({300, 850});
    // One frame has passed before the test body starts, so frame counts and elapsed time do not
    // begin at zero.
    rt.Step();
  }

  // The constructor does not do this, so a test that needs the manager to know the home screen
  // must call it; other tests run without one.
  void RegisterHome() { manager->uIHome = ScreenRef<IHomeScreen>(home); }

  // Registers a popup template "name": root with a CountingPopup, a close
  // button and an input block.
  void RegisterPopup(const std::string& name, bool allowBackKey = true, bool activeOnNormalTimeScale = false) {
    // The flags are captured by value because the builder runs when the popup is created, after
    // this call has returned.
    rt.RegisterTemplate(UIManager::TemplatePath(name), [allowBackKey, activeOnNormalTimeScale](engine::GameObject* parent) {
      engine::GameObject* root = engine::ui::CreateUiObject("Popup", parent);
      auto* popup = root->AddComponent<CountingPopup>();
      popup->allowBackKey = allowBackKey;
      popup->activeOnNormalTimeScale = activeOnNormalTimeScale;
      engine::GameObject* close = engine::ui::CreateUiObject("BtnClose", root);
      close->AddComponent<engine::ui::Image>();
      popup->buttonClose = engine::Ref<engine::ui::Button>(close->AddComponent<engine::ui::Button>());
      engine::GameObject* block = engine::ui::CreateUiObject("Block", root);
      // The block starts inactive, so a test that finds it active knows something switched it on.
      block->SetActive(false);
      popup->blockPanel = engine::Ref<engine::GameObject>(block);
      return root;
    });
  }

  CountingPopup* Open(const std::string& name) {
    // Gives null, and shows nothing, when the manager returns no popup or one that is not a
    // CountingPopup. Register the name with RegisterPopup first.
    auto* popup = dynamic_cast<CountingPopup*>(manager->GetUI(name));
    if (popup) popup->Show();
    return popup;
  }

  // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not lose
  // one. At 0.1 s per frame, 0.36 s gives 3.6 + 0.5, cut to 4 frames, while 0.04 s gives none.
  void StepSeconds(float seconds) { rt.StepFrames(static_cast<int>(seconds / rt.options().fixedDelta + 0.5f)); }

  // Declared first, so the runtime exists before the other members and is destroyed after them.
  // The raw pointers below refer to engine objects that the fixture does not delete itself.
  engine::Runtime rt;
  std::shared_ptr<FakeKitchen> kitchen = std::make_shared<FakeKitchen>();
  std::shared_ptr<FakeWallet> wallet = std::make_shared<FakeWallet>();
  std::shared_ptr<FakeLoading> loading = std::make_shared<FakeLoading>();
  std::shared_ptr<FakeGameState> gameState = std::make_shared<FakeGameState>();
  UIManager* manager = nullptr;
  engine::GameObject* canvas = nullptr;
  TestHome* home = nullptr;
};

}  // namespace popuptest
