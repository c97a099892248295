#include "gameplay/GameplayHooks.h"

#include "app/startup/GameManager.h"
#include "app/startup/SceneHooks.h"
#include "core/CoreHooks.h"
#include "core/ui/UiHooks.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "platform/Services.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/ResolutionManager.h"
#include "core/sound/AudioManager.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/counter/OrderScene.h"
#include "gameplay/hud/UiGameplay.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/tutorial/TutorialController.h"

namespace {

// The callbacks run inside the call, before it returns. With this class and NoCounter in place,
// GameplayManager::DeleveryDone therefore goes through the feedback, the walk-out, the booking and
// the next order in one call stack.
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
    // StartOrder's retry passes through here when the connection is down. It waits a second before
    // it calls StartOrder again, so closing at once does not turn into an endless recursion.
    if (actionClose) actionClose();
  }
  void ShowBoosterStatus(int) override {}
};

// The customer is returned as ordered, so a Random order stays Random here; choosing one is left
// to the real counter.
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

// Without the gameplay layer's link (a test of the loop alone): no ad, no attribution.
class DefaultGame : public IGameLink {
 public:
  void ShowInterAds(const std::string&, std::function<void()> actionClose) override {
    if (actionClose) actionClose();
  }
  // Burger is the answer while there is no game manager, so callers get a usable mode in that case
  // too.
  EGameMode GameMode() const override {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameMode() : EGameMode::Burger;
  }
  void LogAttributionEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

// The game manager behind the loop's link.
class GameManagerLink : public IGameLink {
 public:
  void ShowInterAds(const std::string& placement, std::function<void()> actionClose) override {
    GameManager* gm = GameManager::Instance();
    // The text must match the name of an EAdsInterPlacement member, as "CompleteOrder" from
    // StartOrder does.
    auto where = engine::EnumFromName<EAdsInterPlacement>(placement);
    // An unknown placement is logged, a missing game manager is passed over silently. Both still
    // run the close action, so a caller that waits for it goes on without an ad.
    if (!gm || !where) {
      if (!where) engine::Log::Error("Interstitial placement \"" + placement + "\" is unknown: no ad requested");
      if (actionClose) actionClose();
      return;
    }
    gm->ShowInterAds(std::move(actionClose), *where);
  }
  EGameMode GameMode() const override {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->GameMode() : EGameMode::Burger;
  }
  void LogAttributionEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
    platform::Services::Attribution().SendEvent(name, values);
  }
};

// CalmBooster and TipsBooster keep the interface's nullopt, so GameplayManager::StartTimer asks
// for no booster effect while no kitchen is registered.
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

// GameplayManager::IEInit polls the two existence checks until both managers are there. A sound
// asked for without an audio manager is dropped.
class CoreScene : public ISceneServices {
 public:
  bool ResolutionManagerExists() const override { return ResolutionManager::Instance() != nullptr; }
  bool ObjectPoolerExists() const override { return ObjectPooler::Instance() != nullptr; }
  void PlaySfx(ESfx sfx) override {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(sfx);
  }
};

// The two answers can differ: a manager that still waits in IEInit exists but is not initialized
// yet.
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
    // Without a manager the routine ends at once and no start-up has run.
    if (!gm) co_return;
    engine::RoutineHandle running = gm->StartRoutine(gm->IEInit());
    co_await engine::WaitRoutine(running);
  }
};

// Asked anew at each call instead of being kept, so a registration or lookup goes to the runtime
// that is current at that moment.
engine::Services& Registry() { return engine::Services::Current(); }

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
    // SetState leaves LastState alone while pausing, so it still names the state from before the
    // pause.
    if (GameplayManager* gm = GameplayManager::Instance()) gm->SetState(gm->LastState);
  }
};

// A fake registered by a test, else the piece found now, else the silent
// default (kept in the registry under its own type).
template <typename I, typename Silent, typename Found>
I& FakeOr(Found found) {
  if (I* fake = Registry().Find<I>()) return *fake;
  // The search runs again at each call, so the answer follows pieces as they start and go. Callers
  // should ask again rather than keep the reference.
  if (I* piece = found()) return *piece;
  return Registry().Get<Silent>();
}

}  // namespace

IGameplayUi& GameplayServices::Ui() {
  return FakeOr<IGameplayUi, NoUi>([]() -> IGameplayUi* {
    UiGameplay* hud = UiGameplay::Current();
    return hud ? &hud->UiLink() : nullptr;
  });
}
void GameplayServices::SetUi(std::shared_ptr<IGameplayUi> fake) { Registry().Set<IGameplayUi>(std::move(fake)); }
IOrderCounter& GameplayServices::Counter() {
  return FakeOr<IOrderCounter, NoCounter>([]() -> IOrderCounter* {
    OrderScene* counter = OrderScene::Current();
    return counter ? &counter->CounterLink() : nullptr;
  });
}
void GameplayServices::SetCounter(std::shared_ptr<IOrderCounter> fake) { Registry().Set<IOrderCounter>(std::move(fake)); }
IKitchenScroller& GameplayServices::Scroller() {
  return FakeOr<IKitchenScroller, NoScroller>([]() -> IKitchenScroller* {
    Quelt::CookingScene* scroller = Quelt::CookingScene::Current();
    return scroller ? &scroller->ScrollerLink() : nullptr;
  });
}
void GameplayServices::SetScroller(std::shared_ptr<IKitchenScroller> fake) {
  Registry().Set<IKitchenScroller>(std::move(fake));
}
IGameLink& GameplayServices::Game() { return Registry().Get<IGameLink, DefaultGame>(); }
void GameplayServices::SetGame(std::shared_ptr<IGameLink> fake) { Registry().Set<IGameLink>(std::move(fake)); }
ITutorialFocus& GameplayServices::Tutorial() {
  return FakeOr<ITutorialFocus, NoTutorial>([]() -> ITutorialFocus* {
    Quelt::TutorialController* controller = Quelt::TutorialController::Current();
    return controller ? &controller->FocusLink() : nullptr;
  });
}
void GameplayServices::SetTutorial(std::shared_ptr<ITutorialFocus> fake) { Registry().Set<ITutorialFocus>(std::move(fake)); }
ISceneServices& GameplayServices::Scene() { return Registry().Get<ISceneServices, CoreScene>(); }
void GameplayServices::SetScene(std::shared_ptr<ISceneServices> fake) { Registry().Set<ISceneServices>(std::move(fake)); }

IKitchenServices& GameplayHooks::Kitchen() { return Registry().Get<IKitchenServices, NoKitchen>(); }
void GameplayHooks::SetKitchen(std::shared_ptr<IKitchenServices> hook) { Registry().Set<IKitchenServices>(std::move(hook)); }
// The pointer serves as an identity check: if a new manager has registered its kitchen before the
// old one is destroyed, the old one's clean-up leaves the new registration in place.
void GameplayHooks::RemoveKitchen(const IKitchenServices* hook) { Registry().RemoveIf<IKitchenServices>(hook); }

void RegisterGameManagerLink() { Registry().Set<IGameLink>(std::make_shared<GameManagerLink>()); }

// Besides the core's loop state this gives the popups their pause link. Both look the manager up
// when asked, so they can be registered before a manager exists.
void RegisterKitchenLoopState() {
  CoreHooks::SetKitchenLoop(std::make_shared<KitchenLoopState>());
  UiHooks::SetKitchen(std::make_shared<KitchenPauseLink>());
}

void RegisterKitchenStartup() { SceneHooks::SetKitchen(std::make_shared<KitchenStartup>()); }

void RegisterKitchenLoopHooks() {
  RegisterKitchenLoopState();
  RegisterKitchenStartup();
}
