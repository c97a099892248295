#pragma once
// The manager that brings the game up and keeps it running: the start-up
// routine (wait for the managers, build settings, store, account, every data
// controller in a fixed order, end of the loading screen, first scene change),
// then the per-frame "EVENT_TIMER_UPDATE" and the real-second
// "EVENT_TIMER_TICK". It holds the game state and mode, the build type and
// platform, the button-state table and developer mode, and is the door to the
// key-value store and to analytics and remote configuration.
#include <functional>
#include <string>
#include <vector>

#include "app/services/ApplovinManager.h"
#include "app/services/FirebaseManager.h"
#include "app/GameTypes.h"
#include "app/backend/LaunchFields.h"
#include "app/AppEnums.h"
#include "core/CoreEnums.h"
#include "core/Singleton.h"
#include "engine/OrderedMap.h"
#include "engine/Routine.h"
#include "engine/Timers.h"

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr const char* EVENT_TIMER_UPDATE = "EVENT_TIMER_UPDATE";
  static constexpr const char* EVENT_TIMER_TICK = "EVENT_TIMER_TICK";
  static constexpr const char* EVENT_ON_LANGUAGE_UPDATE = "EVENT_ON_LANGUAGE_UPDATE";
  static constexpr const char* EVENT_ON_BUTTON_STATE_CHANGE = "EVENT_ON_BUTTON_STATE_CHANGE";
  static constexpr const char* ON_GAME_STATE_CHANGE = "ON_GAME_STATE_CHANGE";

  // The controllers the start-up loads, in order (the platform's branch last).
  static std::vector<std::string> StartupControllerOrder(EPlatform platform);
  // The controllers whose records a clearing of data empties, in order.
  static const std::vector<std::string>& ClearDataOrder();

  bool Initilized() const { return initilized_; }
  // The launch user and its id (kept in LaunchFields, which the account step fills).
  TelegrameUrlUser& UserDecodeFromUrl() { return LaunchFields::Current().UserDecodeFromUrl; }
  std::string& UserId() { return LaunchFields::Current().UserId; }
  bool GetUserDecodeFromUrl(const std::string& url) { return LaunchFields::Current().GetUserDecodeFromUrl(url); }
  EGameState GameState() const { return _gameState; }
  const engine::OrderedMap<EButtonType, bool>& DicButtonState() const { return dicButtonState_; }
  EBuildType BuildType() const { return buildType_; }
  EPlatform Platform() const { return platform_; }
  EGameMode GameMode() const { return gameMode_; }

  engine::Ref<engine::GameObject> debuger;
  bool hackMode = false;
  bool creative = true;
  float interDelay = 180;
  float _interDelayCounter = 0;
  float hackModeDelay = 0;
  int hackModeTryCount = 0;
  int firstSessionCountTick = 0;

  engine::Routine IEInit();
  void SetState(EGameState gameState);
  void GoSceneHome();
  void GoSceneGameplay();
  void PlayGame() { GoSceneGameplay(); }
  void SetGameMode(EGameMode gameMode);
  void UpdateButtonState(EButtonType buttonType, bool canInteractive);
  bool GetButtonState(EButtonType type) const;

  void SaveLocalData(const std::string& key, const std::string& value);
  void SaveData(const std::string& key, const std::string& value) { SaveLocalData(key, value); }
  std::string GetLocalData(const std::string& key) const;
  std::string GetData(const std::string& key) const { return GetLocalData(key); }

  // Waits `time` seconds of game time on this object, then calls `actionComplete`.
  void DoWaitAction(float time, std::function<void()> actionComplete);
  void ClearData();
  void TryActiveHackMode();

  // Analytics and remote configuration (forwarded to FirebaseManager).
  void LogEventByName(const std::string& name);
  void LogEventByParameters(const std::string& eventName, const EventParameters& parameters);
  std::string GetRemoteConfig(const std::string& key, const std::string& defaultValue);
  int64_t GetRemoteConfigInt(const std::string& key, int64_t defaultValue);
  double GetRemoteConfigFloat(const std::string& key, double defaultValue);
  bool GetRemoteConfigBool(const std::string& key, bool defaultValue);

  // Ads. A rewarded ad: `actionComplete` runs only once its reward is earned
  // (at once in developer mode); rewardValue and rewardType are only
  // reported. An interstitial shows only when the capping allows it and
  // enough days are completed ("inter_start_level"); `actionClose` runs when
  // the request ends without an ad or once the ad has closed.
  void ShowAdsReward(std::function<void()> actionComplete, EAdsRewardPlacement placement, int rewardValue,
                     const std::string& rewardType);
  void ShowInterAds(std::function<void()> actionClose, EAdsInterPlacement placement);

  // Developer-lock values of the developer-mode gesture.
  static constexpr int kHackModeSteps = 7;
  static constexpr float kHackModeWindow = 1.5f;

  // The error that stopped the start-up (a missing or malformed asset), or "".
  const std::string& StartupError() const { return startupError_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine IEClearData();
  void Tick();

  bool initilized_ = false;
  EGameState _gameState = EGameState::Loading;
  engine::OrderedMap<EButtonType, bool> dicButtonState_;
  EBuildType buildType_ = EBuildType::Publish;
  EPlatform platform_ = EPlatform::Android;
  EGameMode gameMode_ = EGameMode::Burger;
  bool hooksAdded_ = false;
  engine::TimerSubscription tick_;
  int languageListener_ = 0;
  std::string startupError_;
};
