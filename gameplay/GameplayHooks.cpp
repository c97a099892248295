#include "gameplay/GameplayHooks.h"

#include "app/startup/GameManager.h"
#include "app/startup/SceneHooks.h"
#include "core/CoreHooks.h"
#include "core/ui/UiHooks.h"
#include "engine/HookSlot.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/ResolutionManager.h"
#include "core/sound/AudioManager.h"
#include "gameplay/GameplayManager.h"

namespace {

class NoUi : public IGameplayUi {
 public:
  void ShowBoxChat(const Convensation&, std::function<void()> onClose) override {
    if (onClose) onClose();
  }
  void ShowPopupProfit(std::shared_ptr<OrderCompletionData>, std::function<void()> onClose) override {
    if (onClose) onClose();
  }
  void ShowPopupEndDaySummary(std::shared_ptr<OrderCompletionData>) override {}
  void ShowCommonObjectFly(ECommonResource, int, engine::Vector2) override {}
  void ShowObjectFlyToEmojiBar(const std::string&, int, float) override {}
  void ShowPopupWarning(std::function<void()> actionClose, const std::string&, const std::string&,
                        const std::string&) override {
    if (actionClose) actionClose();
  }
  void ShowBoosterStatus(int) override {}
};

class NoCounter : public IOrderCounter {
 public:
  ECustomer NewCustomer(const CookingOrder& order) override { return order.customer; }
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
  void AddMoney(int) override {}
};

class NoScroller : public IKitchenScroller {
 public:
  void StartScene() override {}
  void EndScene() override {}
};

class DefaultGame : public IGameLink {
 public:
  void ShowInterAds(const std::string&, std::function<void()> actionClose) override {
    if (actionClose) actionClose();
  }
  EGameMode GameMode() const override {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameMode() : EGameMode::Burger;
  }
  void LogAttributionEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

class NoKitchen : public IKitchenServices {
 public:
  bool IsBoosterActive(int) const override { return false; }
  bool IsBoosterOn(int) const override { return false; }
  void SetBoosterOn(int) override {}
  std::string GetBoosterEffectIcon(int) const override { return {}; }
  void ShowPopupAdsBooster(int) override {}
  void OnTutorialAction(engine::GameObject*) override {}
};

class NoTutorial : public ITutorialFocus {
 public:
  void SetFocusObject(Quelt::TouchObject*, ETutFocusAction) override {}
};

class CoreScene : public ISceneServices {
 public:
  bool ResolutionManagerExists() const override { return ResolutionManager::Instance() != nullptr; }
  bool ObjectPoolerExists() const override { return ObjectPooler::Instance() != nullptr; }
  void PlaySfx(ESfx sfx) override {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(sfx);
  }
};

class KitchenLoopState : public IKitchenLoopState {
 public:
  bool Exists() const override { return GameplayManager::Instance() != nullptr; }
  bool IsInitialized() const override {
    GameplayManager* gm = GameplayManager::Instance();
    return gm && gm->Initialized();
  }
};

// Runs the manager's start-up as its own routine (it stops with the manager)
// and waits for it to end.
class KitchenStartup : public IKitchenStartup {
 public:
  bool Exists() const override { return GameplayManager::Instance() != nullptr; }
  engine::Routine IEInit() override {
    GameplayManager* gm = GameplayManager::Instance();
    if (!gm) co_return;
    engine::RoutineHandle running = gm->StartRoutine(gm->IEInit());
    co_await engine::WaitRoutine(running);
  }
};

template <typename I, typename Default>
using Slot = engine::HookSlot<I, Default>;

Slot<IGameplayUi, NoUi> g_ui;
Slot<IOrderCounter, NoCounter> g_counter;
Slot<IKitchenScroller, NoScroller> g_scroller;
Slot<IGameLink, DefaultGame> g_game;
Slot<IKitchenServices, NoKitchen> g_kitchen;
Slot<ITutorialFocus, NoTutorial> g_tutorial;
Slot<ISceneServices, CoreScene> g_scene;

// How the popups pause the kitchen loop and give it back its last state.
class KitchenPauseLink : public IKitchenPause {
 public:
  bool Exists() const override { return GameplayManager::Instance() != nullptr; }
  bool IsPaused() const override {
    GameplayManager* gm = GameplayManager::Instance();
    return gm && gm->CurrentState() == EGameplayState::Pause;
  }
  void Pause() override {
    if (GameplayManager* gm = GameplayManager::Instance()) gm->SetState(EGameplayState::Pause);
  }
  void ResumeLastState() override {
    if (GameplayManager* gm = GameplayManager::Instance()) gm->SetState(gm->LastState);
  }
};


}  // namespace

IGameplayUi& GameplayHooks::Ui() { return g_ui.Get(); }
void GameplayHooks::SetUi(std::shared_ptr<IGameplayUi> hook) { g_ui.hook = std::move(hook); }
IOrderCounter& GameplayHooks::Counter() { return g_counter.Get(); }
void GameplayHooks::SetCounter(std::shared_ptr<IOrderCounter> hook) { g_counter.hook = std::move(hook); }
IKitchenScroller& GameplayHooks::Scroller() { return g_scroller.Get(); }
void GameplayHooks::SetScroller(std::shared_ptr<IKitchenScroller> hook) { g_scroller.hook = std::move(hook); }
IGameLink& GameplayHooks::Game() { return g_game.Get(); }
void GameplayHooks::SetGame(std::shared_ptr<IGameLink> hook) { g_game.hook = std::move(hook); }
IKitchenServices& GameplayHooks::Kitchen() { return g_kitchen.Get(); }
void GameplayHooks::SetKitchen(std::shared_ptr<IKitchenServices> hook) { g_kitchen.hook = std::move(hook); }
ITutorialFocus& GameplayHooks::Tutorial() { return g_tutorial.Get(); }
void GameplayHooks::SetTutorial(std::shared_ptr<ITutorialFocus> hook) { g_tutorial.hook = std::move(hook); }
ISceneServices& GameplayHooks::Scene() { return g_scene.Get(); }
void GameplayHooks::SetScene(std::shared_ptr<ISceneServices> hook) { g_scene.hook = std::move(hook); }

void GameplayHooks::Reset() {
  g_ui.hook.reset();
  g_counter.hook.reset();
  g_scroller.hook.reset();
  g_game.hook.reset();
  g_kitchen.hook.reset();
  g_tutorial.hook.reset();
  g_scene.hook.reset();
}

void RegisterKitchenLoopState() {
  CoreHooks::SetKitchenLoop(std::make_shared<KitchenLoopState>());
  UiHooks::SetKitchen(std::make_shared<KitchenPauseLink>());
}

void RegisterKitchenStartup() { SceneHooks::SetKitchen(std::make_shared<KitchenStartup>()); }

void RegisterKitchenLoopHooks() {
  RegisterKitchenLoopState();
  RegisterKitchenStartup();
}
