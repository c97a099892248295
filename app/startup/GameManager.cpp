/*
 * Brings the game up in one coroutine, IEInit, then drives its clocks, scene changes and ads.
 * IEInit waits for the managers, loads the settings and assets, loads the controllers one after
 * another and only then sets initilized_, without which Update and Tick do nothing. ClearData
 * lowers that flag, empties the records and starts IEInit again, so whatever IEInit sets up must
 * bear a second run. Both kinds of ad share _interDelayCounter, which Update counts down and a
 * finished ad refills.
 */
#include "app/startup/GameManager.h"

#include "app/startup/StartMode.h"
#include "engine/Services.h"

#include "app/quests/AchievementController.h"
#include "app/services/AdsController.h"
#include "app/AppHooks.h"
#include "app/startup/DataSystem.h"
#include "app/services/IAPManager.h"
#include "app/startup/SceneFlow.h"
#include "app/startup/SceneHooks.h"
#include "core/DebugCustom.h"
#include "core/ui/UIManager.h"
#include "app/backend/AccountManager.h"
#include "app/backend/BuildType.h"
#include "app/data/ControllerRegistry.h"
#include "app/data/LocalData.h"
#include "core/CoreHooks.h"
#include "core/ExtensionMethods.h"
#include "core/sound/AudioManager.h"
#include "engine/Enum.h"
#include "engine/Events.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"

namespace {

// Lets the core ask about the game state without knowing GameManager. The manager is looked up on
// each call, and both answers are false while the state is Loading or no manager exists.
class GameManagerState : public IGameStateReader {
 public:
  bool IsHome() const override {
    GameManager* gm = GameManager::Instance();
    return gm && gm->GameState() == EGameState::Home;
  }
  bool IsGameplay() const override {
    GameManager* gm = GameManager::Instance();
    return gm && gm->GameState() == EGameState::Gameplay;
  }
};

}  // namespace

// IEInit awaits these one at a time, so a controller may rely on those before it. The first 14 are
// common to all platforms; Android adds one more, the others four.
std::vector<std::string> GameManager::StartupControllerOrder(EPlatform platform) {
  std::vector<std::string> order = {
      "TimerSystem",          "PlayerResourceLocal",        "AdsController",
      "AchievementController", "GameSettingController",     "PlayerInfoController",
      "IAPControllerLocal",   "DailyQuestControllerLocal",  "LuckyWheelControllerLocal",
      "BurgerIngredientController", "BoosterController",    "BurgerDecorationController",
      "BurgerUpgradeController", "DailyLoginController"};
  if (platform == EPlatform::Android) {
    order.push_back("MailBoxController");
  } else {
    for (const char* n : {"FriendInviteControllerLocal", "PartnerRefferalLocal", "LeaderboardController", "MailBoxController"})
      order.push_back(n);
  }
  return order;
}

const std::vector<std::string>& GameManager::ClearDataOrder() {
  // A list of its own, not derived from the start-up order: a controller added there is not
  // cleared until it is named here too. It does not depend on the platform.
  static const std::vector<std::string> order = {
      "TimerSystem",        "PlayerResourceLocal",       "GameSettingController",     "AchievementController",
      "PlayerInfoController", "IAPControllerLocal",      "DailyQuestControllerLocal", "LuckyWheelControllerLocal",
      "FriendInviteControllerLocal", "PartnerRefferalLocal", "LeaderboardController", "MailBoxController"};
  return order;
}

void GameManager::Awake() {
  Singleton<GameManager>::Awake();
  // An instance marked for destruction must not install its hooks in the core.
  if (isDestroy) return;
  CoreHooks::SetGameState(std::make_shared<GameManagerState>());
  // The core's development log follows the build type from now on.
  DebugCustom::SetBuildTypeSource([] { return static_cast<int>(BuildTypeSource::Get()); });
}

void GameManager::Start() {
  hackMode = false;
  if (auto* d = debuger.Get()) d->SetActive(false);
  StartRoutine(IEInit());
}

void GameManager::OnDestroy() {
  Singleton<GameManager>::OnDestroy();
  tick_.Dispose();
  // 0 means no listener was added, which is the case when start-up stopped before step 8.
  if (languageListener_) engine::Localization::Get().RemoveLanguageChangeListener(languageListener_);
  languageListener_ = 0;
}

engine::Routine GameManager::IEInit() {
  // 1. Button states.
  dicButtonState_.clear();
  // Every button starts enabled, also when start-up runs again after a clearing of data.
  for (EButtonType t : engine::EnumValues<EButtonType>()) dicButtonState_[t] = true;
  co_await engine::NextFrame();

  // 2. The managers start-up needs, in order.
  auto loadingPanel = [] { return LoadingPanel::Instance() != nullptr; };
  // The conditions are named locals, so they live in the coroutine's frame for as long as the wait
  // lasts. Start-up goes no further until each manager exists.
  co_await engine::WaitUntil(loadingPanel);
  auto dataSystem = [] { return DataSystem::Instance() != nullptr; };
  co_await engine::WaitUntil(dataSystem);
  auto account = [] { return AccountManager::Instance() != nullptr; };
  co_await engine::WaitUntil(account);
  auto iap = [] { return IAPManager::Instance() != nullptr; };
  co_await engine::WaitUntil(iap);
  auto firebase = [] { return FirebaseManager::Instance() != nullptr; };
  co_await engine::WaitUntil(firebase);

  // 3. Build settings.
  auto settings = engine::Runtime::Current().assets().LoadAsset<BuildVersion>("BuildVersion");
  // A failed start-up ends the coroutine with initilized_ still false, so no timer events go out,
  // no controller is loaded and the error stays on the loading panel.
  if (!settings.Ok()) {
    startupError_ = settings.Error();
    engine::Log::Error("Start-up stopped: " + startupError_);
    if (LoadingPanel* lp = LoadingPanel::Instance()) lp->ShowError(startupError_);
    co_return;
  }
  BuildVersion bv = settings.Value();
  // Must come before platform_ is copied, since that value picks the controller list in step 6.
  bv.CorrectPlatform();
  buildType_ = bv.buildType;
  platform_ = bv.platform;
  engine::Log::Info("Build " + engine::EnumToString(buildType_) + " version " + std::to_string(bv.version));

  // Every configuration asset: a malformed one stops here with its file and field shown.
  if (auto errors = DataSystem::Instance()->LoadAll(); !errors.empty()) {
    // Only the first error is kept and shown, though LoadAll has tried every loader.
    startupError_ = errors.front();
    engine::Log::Error("Start-up stopped: " + startupError_);
    if (LoadingPanel* lp = LoadingPanel::Instance()) lp->ShowError(startupError_);
    co_return;
  }

  // 4. The store.
  IAPManager::Instance()->InitializePurchasing();

  // 5. The account step.
  if (AccountManager* am = AccountManager::Instance()) co_await am->InitAccount();
  engine::Log::Info("Init Account Done");

  // 6, 7. The data controllers, in order.
  for (const std::string& name : StartupControllerOrder(platform_)) co_await ControllerRegistry::IEInit(name);

  // 8. Loading complete; the language hook.
  if (LoadingPanel* lp = LoadingPanel::Instance()) {
    lp->prefix = "Loading Complete";
    lp->VisualTextLoading();
  }
  if (!hooksAdded_) {
    // Added on the first run only; a second listener after ClearData would send the language event
    // twice per change.
    languageListener_ = engine::Localization::Get().AddLanguageChangeListener(
        [] { engine::Events::Emit(EVENT_ON_LANGUAGE_UPDATE); });
  }
  co_await engine::NextFrame();

  // 9. Interstitial capping, sound, the one-second tick.
  interDelay = static_cast<float>(FirebaseManager::Instance()->GetRemoteConfigFloat("inter_capping", 180));
  // The counter starts full, so with the default of 180 no interstitial shows in the first 180
  // seconds counted by Update.
  _interDelayCounter = interDelay;
  if (AudioManager* audio = AudioManager::Instance()) audio->GameInit();
  // From here Update and Tick send their events, so the controllers must already be loaded.
  initilized_ = true;
  if (!hooksAdded_) {
    // The timer callback holds a Ref instead of a bare pointer and checks it on each tick, so a
    // tick after the manager is gone does nothing.
    engine::Ref<GameManager> self(this);
    tick_ = engine::Timers::Interval(
        1.0f,
        [self] {
          if (GameManager* gm = self.Get()) gm->Tick();
        },
        engine::TimeKind::Real, gameObject());
    // Set only here, after both the language listener and the tick exist, because the two blocks
    // test the same flag.
    hooksAdded_ = true;
  }

  // 10. End of the loading screen.
  if (LoadingPanel* lp = LoadingPanel::Instance()) co_await lp->EndLoading();

  // 11. Home for a player who has finished a day; the kitchen otherwise.
  if (std::optional<EGameMode> start = StartMode()) {
    // A preset mode goes straight to the kitchen, whatever the player's progress. The mode is set
    // before the scene change so that the new scene can read it.
    SetGameMode(*start);
    GoSceneGameplay();
  } else if (IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted) != 0) {
    GoSceneHome();
  } else {
    GoSceneGameplay();
  }
}

namespace {
// IEInit reads this slot without emptying it, so a preset mode applies again when ClearData
// restarts the game. An empty slot leaves the choice to the player's progress.
struct StartModeSlot {
  std::optional<EGameMode> mode;
};
}  // namespace

void SetStartMode(std::optional<EGameMode> mode) {
  engine::Services::Current().Get<StartModeSlot>().mode = mode;
}

std::optional<EGameMode> StartMode() { return engine::Services::Current().Get<StartModeSlot>().mode; }

void GameManager::Update() {
  if (!initilized_) return;
  float dt = engine::Time::deltaTime();
  engine::Events::Emit(EVENT_TIMER_UPDATE, dt);
  _interDelayCounter -= dt;
  if (hackModeDelay > 0) {
    hackModeDelay -= dt;
    // The window ran out without another try, so the count of the developer gesture starts over.
    if (hackModeDelay < 0) hackModeTryCount = 0;
  }
}

void GameManager::Tick() {
  if (!initilized_) return;
  engine::Events::Emit(EVENT_TIMER_TICK);
  auto& ach = IController<AchievementController>::Instance();
  // Play time is counted here only while the session count is exactly 1. It is added in blocks of
  // ten ticks: after 25 ticks both totals have grown by 20 and 5 ticks are still held in the
  // counter.
  if (ach.GetProgress(EQuestAction::SessionLogin) == 1) {
    if (++firstSessionCountTick >= 10) {
      ach.UpdateProgress(EQuestAction::TimePlayFirstSession, 10, false);
      ach.UpdateProgress(EQuestAction::TotalTimePlay, 10, false);
      firstSessionCountTick = 0;
    }
  }
}

void GameManager::SetState(EGameState gameState) {
  _gameState = gameState;
  // Leaving Loading undoes a pause or slow motion; entering it keeps the current time scale.
  if (gameState != EGameState::Loading) engine::Time::SetTimeScale(1.0f);
  // Comes after _gameState is written, so code that asks for the state while choosing music sees
  // the new one.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic();
}

void GameManager::GoSceneHome() {
  // The state turns to Loading before the routine starts, so IsHome and IsGameplay are already
  // false during the change.
  SetState(EGameState::Loading);
  if (SceneHelper* sh = SceneHelper::Instance()) StartRoutine(sh->IEReturnHome());
}

void GameManager::GoSceneGameplay() {
  SetState(EGameState::Loading);
  if (SceneHelper* sh = SceneHelper::Instance()) StartRoutine(sh->IEGoGameplay());
}

void GameManager::SetGameMode(EGameMode gameMode) {
  gameMode_ = gameMode;
  // Named for the state but sent for the mode; SetState does not send it. The mode is stored first
  // so that listeners read the new value.
  engine::Events::Emit(ON_GAME_STATE_CHANGE);
}

void GameManager::UpdateButtonState(EButtonType buttonType, bool canInteractive) {
  dicButtonState_[buttonType] = canInteractive;
  // The event does not say which button changed, so listeners ask GetButtonState again.
  engine::Events::Emit(EVENT_ON_BUTTON_STATE_CHANGE);
}

bool GameManager::GetButtonState(EButtonType type) const {
  const bool* v = dicButtonState_.TryGet(type);
  // A button without an entry counts as enabled, as before IEInit has filled the table.
  return v ? *v : true;
}

void GameManager::SaveLocalData(const std::string& key, const std::string& value) { LocalData::SaveLocalData(key, value); }
std::string GameManager::GetLocalData(const std::string& key) const { return LocalData::GetLocalData(key); }

void GameManager::DoWaitAction(float time, std::function<void()> actionComplete) {
  StartRoutine(Frinsel::ExtensionMethods::IE_DelayedCall(time, std::move(actionComplete)));
}

void GameManager::ClearData() { StartRoutine(IEClearData()); }

engine::Routine GameManager::IEClearData() {
  // Lowered first, so that no timer event reaches a controller while its record is being emptied.
  initilized_ = false;
  if (SceneHelper* sh = SceneHelper::Instance()) co_await sh->IEChangeSceneLoading();
  for (const std::string& name : ClearDataOrder()) co_await ControllerRegistry::IEClearData(name);
  // Reloads every controller from the emptied records and picks the first scene anew.
  StartRoutine(IEInit());
}

void GameManager::TryActiveHackMode() {
  // buildType_ is Publish until IEInit has read the settings, so the gesture does nothing before
  // that.
  if (hackMode) return;
  // Developer mode exists only in development builds.
  if (buildType_ == EBuildType::Publish) return;
  if (hackModeDelay <= 0) hackModeTryCount = 0;
  // Each try renews the window, so the limit is 1.5 seconds between tries, not for all seven. The
  // first six return below and the seventh switches the mode on.
  hackModeDelay = kHackModeWindow;
  if (++hackModeTryCount < kHackModeSteps) return;
  hackMode = true;
  if (auto* d = debuger.Get()) d->SetActive(true);
  UIManager* ui = UIManager::Instance();
  if (IHomeScreen* home = ui ? ui->uIHome.Get() : nullptr) home->ShowHackObject();
}

void GameManager::LogEventByName(const std::string& name) {
  // Without a FirebaseManager the event is dropped, and the getters below return the caller's
  // default.
  if (FirebaseManager* fm = FirebaseManager::Instance()) fm->LogEventByName(name);
}
void GameManager::LogEventByParameters(const std::string& eventName, const EventParameters& parameters) {
  if (FirebaseManager* fm = FirebaseManager::Instance()) fm->LogEventByParameters(eventName, parameters);
}
std::string GameManager::GetRemoteConfig(const std::string& key, const std::string& defaultValue) {
  FirebaseManager* fm = FirebaseManager::Instance();
  return fm ? fm->GetRemoteConfig(key, defaultValue) : defaultValue;
}
int64_t GameManager::GetRemoteConfigInt(const std::string& key, int64_t defaultValue) {
  FirebaseManager* fm = FirebaseManager::Instance();
  return fm ? fm->GetRemoteConfigInt(key, defaultValue) : defaultValue;
}
double GameManager::GetRemoteConfigFloat(const std::string& key, double defaultValue) {
  FirebaseManager* fm = FirebaseManager::Instance();
  return fm ? fm->GetRemoteConfigFloat(key, defaultValue) : defaultValue;
}
bool GameManager::GetRemoteConfigBool(const std::string& key, bool defaultValue) {
  FirebaseManager* fm = FirebaseManager::Instance();
  return fm ? fm->GetRemoteConfigBool(key, defaultValue) : defaultValue;
}

namespace {
// The order number the ad events report: the running kitchen's, else the
// next one after every completed day.
std::string AdsOrderId() {
  if (auto id = AppHooks::Kitchen().CurrentOrderId()) return std::to_string(*id);
  return std::to_string(IController<AchievementController>::Instance().GetOrderId() + 1);
}
// Ad events report this plus one as the level: with 3 days completed the level is "4".
int DayCompleted() { return IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted); }
}  // namespace

void GameManager::ShowAdsReward(std::function<void()> actionComplete, EAdsRewardPlacement placement, int rewardValue,
                                const std::string& rewardType) {
  const std::string placementName = engine::EnumToString(placement);
  engine::Log::Info("Show Ads Reward " + placementName);
  ApplovinManager::LogAdsEvent("af_rewarded_logicgame");
  engine::Ref<GameManager> self(this);
  // Runs when the reward is earned, perhaps long after this call, so it owns copies of its values
  // and reaches the manager through a Ref. The watched ad is recorded before actionComplete, which
  // then sees the updated progress.
  std::function<void()> success = [self, actionComplete = std::move(actionComplete), placement, placementName,
                                   rewardValue, rewardType] {
    IController<AchievementController>::Instance().UpdateProgress(EQuestAction::WatchAds, 1, false);
    IController<AdsController>::Instance().OnWatchAds(placement);
    if (GameManager* gm = self.Get()) {
      // A rewarded ad also restarts the interstitial capping, so the player does not get an
      // interstitial right after it.
      gm->_interDelayCounter = gm->interDelay;
      gm->LogEventByParameters("ads_reward_complete", {{"level", std::to_string(DayCompleted() + 1)},
                                                       {"order_id", AdsOrderId()},
                                                       {"button_name", placementName},
                                                       {"reward_value", rewardValue},
                                                       {"reward_type", rewardType}});
    }
    // Outside the manager check, so the player gets the reward even if the manager is gone by now.
    if (actionComplete) actionComplete();
  };
  if (hackMode) {
    success();
    return;
  }
  // Without an ad manager actionComplete never runs: no ad, no reward.
  if (ApplovinManager* ads = ApplovinManager::Instance()) ads->ShowRewardedAd(std::move(success), placementName);
  else engine::Log::Warning("No ad manager: the rewarded ad for " + placementName + " is not shown");
}

void GameManager::ShowInterAds(std::function<void()> actionClose, EAdsInterPlacement placement) {
  engine::Log::Info("Show Inter Ads");
  // The caller waits for actionClose to go on, so each early exit must call it.
  if (_interDelayCounter > 0) {
    if (actionClose) actionClose();
    return;
  }
  // With "inter_start_level" at 3, players with 0 to 2 completed days see no interstitial; the
  // default 0 holds nobody back.
  if (DayCompleted() < GetRemoteConfigInt("inter_start_level", 0)) {
    if (actionClose) actionClose();
    return;
  }
  // Logged once both limits are passed but before the ad is requested, so it counts attempts,
  // including those in developer mode.
  LogEventByParameters("ad_inter_show", {{"level", std::to_string(DayCompleted() + 1)},
                                         {"placement", engine::EnumToString(placement)},
                                         {"order_id", AdsOrderId()}});
  ApplovinManager::LogAdsEvent("af_inters_logicgame");
  engine::Ref<GameManager> self(this);
  std::function<void()> completion = [self, actionClose = std::move(actionClose)] {
    if (actionClose) actionClose();
    // Refilled after actionClose, so the full delay counts from the end of the interstitial.
    if (GameManager* gm = self.Get()) gm->_interDelayCounter = gm->interDelay;
  };
  if (hackMode) {
    completion();
    return;
  }
  if (ApplovinManager* ads = ApplovinManager::Instance()) {
    ads->ShowInterstitialAd(std::move(completion));
  } else {
    engine::Log::Warning("No ad manager: the interstitial is not shown");
    // Unlike a rewarded ad, a missing interstitial must not hold up the caller, so the completion
    // still runs.
    completion();
  }
}
