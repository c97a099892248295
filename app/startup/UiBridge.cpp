/*
 * Lets the popup framework in core read game data without depending on the app layer: small
 * adapters implement core's interfaces by forwarding to the app's controllers and singletons. The
 * adapters hold no state and look their source up on each call, so they can be installed before
 * those sources exist. RegisterUiBridge installs them, and placeholder screens register themselves
 * with the popup manager when they start.
 */
#include "app/startup/UiBridge.h"

#include "app/AppHooks.h"
#include "app/startup/DataSystem.h"
#include "app/startup/GameManager.h"
#include "app/player/GameSettingController.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/wallet/RewardPopup.h"
#include "app/startup/SceneFlow.h"
#include "app/startup/SceneHooks.h"
#include "app/player/TimerSystem.h"
#include "core/DateTimeHelper.h"
#include "core/screen/SafeArea.h"
#include "core/ui/DataSprites.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiHooks.h"
#include "core/ui/UiTemplates.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace {

class RegistryAssets : public IUiAssets {
 public:
  const DataSprites& Sprites() override { return DataSystem::Get<DataSprites>(); }
  const DataGamePrefabs& GamePrefabs() override { return DataSystem::Get<DataGamePrefabs>(); }
};

class WalletBalance : public IWalletBalance {
 public:
  int64_t GetCommonResource(ECommonResource type) const override {
    return IController<PlayerResourceLocal>::Instance().GetCommonResource(type);
  }
};

class Settings : public IGameSettings {
 public:
  bool GetSetting(EGameSetting setting) const override {
    return IController<GameSettingController>::Instance().GetSetting(setting);
  }
  void ToggleSetting(EGameSetting setting) override {
    IController<GameSettingController>::Instance().ToggleSetting(setting);
  }
};

class ManagerState : public IGameManagerState {
 public:
  // Without a game manager hack mode is off.
  bool HackMode() const override {
    GameManager* gm = GameManager::Instance();
    return gm && gm->hackMode;
  }
  // The default is the opposite of HackMode's: without a game manager the answer is true, so a
  // missing manager does not block buttons.
  bool GetButtonState(EButtonType type) const override {
    GameManager* gm = GameManager::Instance();
    return !gm || gm->GetButtonState(type);
  }
};

class Loading : public ILoadingScreen {
 public:
  // No panel counts as not playing.
  bool Playing() const override {
    LoadingPanel* lp = LoadingPanel::Instance();
    return lp && lp->Playing();
  }
};

class EnergyClock : public IEnergyClock {
 public:
  // The timer system's date is converted to a Unix timestamp, the form the interface asks for.
  int64_t GetNextFreeEnergy() const override {
    return DateTimeHelper::ToUnixTimestamp(IController<TimerSystem>::Instance().GetNextFreeEnergy());
  }
};

// A placeholder screen: its canvas is the safe area, and it stands in for
// the home screen or the kitchen's display (no bars: icons fly to the origin).
class ShellScreen : public engine::Component, public IHomeScreen, public IGameplayScreen {
 public:
  bool home = true;
  engine::GameObject* CoinBarTarget() const override { return nullptr; }
  engine::GameObject* GemBarTarget() const override { return nullptr; }
  engine::GameObject* FameBarTarget() const override { return nullptr; }
  void InitHome() override {}

 protected:
  // Registration waits for Start because it depends on home, which AttachShellScreen sets only
  // after the component has been added. If there is no popup manager at that moment, the screen
  // stays unregistered.
  void Start() override {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Only one of the two slots is filled, although the class implements both interfaces.
    if (home) ui->uIHome = ScreenRef<IHomeScreen>(this);
    else ui->uIGameplay = ScreenRef<IGameplayScreen>(this);
  }
};

}  // namespace

void AttachShellScreen(engine::GameObject* canvasRoot, bool home) {
  canvasRoot->AddComponent<SafeArea>();
  canvasRoot->AddComponent<ShellScreen>()->home = home;
}

void RegisterUiBridge(engine::Runtime& rt) {
  // The two asset types are registered before the source that fetches them through DataSystem is
  // installed, so a lookup through UiData finds them known.
  DataSystem::RegisterAsset<DataSprites>();
  DataSystem::RegisterAsset<DataGamePrefabs>();
  UiData::SetSource(std::make_shared<RegistryAssets>());
  UiHooks::SetWallet(std::make_shared<WalletBalance>());
  UiHooks::SetSettings(std::make_shared<Settings>());
  UiHooks::SetGameManager(std::make_shared<ManagerState>());
  UiHooks::SetLoading(std::make_shared<Loading>());
  UiHooks::SetEnergy(std::make_shared<EnergyClock>());
  UiTemplates::Register(rt);
}

void BuildPopupManager(engine::GameObject* keepAlive) { UIManager::Build(keepAlive); }
