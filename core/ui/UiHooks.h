#pragma once
// What the popup framework and its widgets read of the layers above the core,
// behind small hooks those layers register when they start (nullptr restores
// the silent default):
//  - the running kitchen's pause (default: no kitchen);
//  - the game manager's developer mode and button-group switches (default:
//    developer mode off, every group on);
//  - whether the loading screen is playing (default: not playing);
//  - the wallet's common-resource balances (default: 0);
//  - the player's on/off settings (default: every setting on; toggling does nothing);
//  - the clock's next free-energy time (default: 0).
#include <cstdint>
#include <memory>

#include "core/CoreEnums.h"

// The kitchen loop's state as the popups pause and resume it.
class IKitchenPause {
 public:
  virtual ~IKitchenPause() = default;
  virtual bool Exists() const = 0;
  // Whether the kitchen's current state is its pause state.
  virtual bool IsPaused() const = 0;
  // Enters the pause state: the kitchen keeps its state before as its last
  // state and stops game time.
  virtual void Pause() = 0;
  // Goes back to the last state (which restarts game time).
  virtual void ResumeLastState() = 0;
};

class IGameManagerState {
 public:
  virtual ~IGameManagerState() = default;
  virtual bool HackMode() const = 0;
  // The entry of the group in the button-state table.
  virtual bool GetButtonState(EButtonType type) const = 0;
};

class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;
  virtual bool Playing() const = 0;
};

class IWalletBalance {
 public:
  virtual ~IWalletBalance() = default;
  virtual int64_t GetCommonResource(ECommonResource type) const = 0;
};

class IGameSettings {
 public:
  virtual ~IGameSettings() = default;
  virtual bool GetSetting(EGameSetting setting) const = 0;
  virtual void ToggleSetting(EGameSetting setting) = 0;
};

class IEnergyClock {
 public:
  virtual ~IEnergyClock() = default;
  // Unix seconds of the next free energy.
  virtual int64_t GetNextFreeEnergy() const = 0;
};

class UiHooks {
 public:
  static IKitchenPause& Kitchen();
  static void SetKitchen(std::shared_ptr<IKitchenPause> hook);
  static IGameManagerState& GameManager();
  static void SetGameManager(std::shared_ptr<IGameManagerState> hook);
  static ILoadingScreen& Loading();
  static void SetLoading(std::shared_ptr<ILoadingScreen> hook);
  static IWalletBalance& Wallet();
  static void SetWallet(std::shared_ptr<IWalletBalance> hook);
  static IGameSettings& Settings();
  static void SetSettings(std::shared_ptr<IGameSettings> hook);
  static IEnergyClock& Energy();
  static void SetEnergy(std::shared_ptr<IEnergyClock> hook);
};
