/*
 * Gives the popup layer its view of the layers above through one service slot per interface. A
 * getter asks the current services for the interface and names a quiet default to fall back on, so
 * callers get a reference and need no null check. A setter puts a real implementation into the
 * same slot, which the interface type alone identifies.
 */
#include "core/ui/UiHooks.h"

#include "engine/Services.h"

namespace {

// Pause changes nothing here, so IsPaused still reads false after it; callers can't take a call to
// Pause as proof of a paused kitchen.
class NoKitchen : public IKitchenPause {
 public:
  bool Exists() const override { return false; }
  bool IsPaused() const override { return false; }
  void Pause() override {}
  void ResumeLastState() override {}
};

class DefaultGameManager : public IGameManagerState {
 public:
  bool HackMode() const override { return false; }
  bool GetButtonState(EButtonType) const override { return true; }
};

class NotLoading : public ILoadingScreen {
 public:
  bool Playing() const override { return false; }
};

class EmptyWallet : public IWalletBalance {
 public:
  int64_t GetCommonResource(ECommonResource) const override { return 0; }
};

class SettingsOn : public IGameSettings {
 public:
  bool GetSetting(EGameSetting) const override { return true; }
  void ToggleSetting(EGameSetting) override {}
};

// Read as Unix seconds, 0 is the start of 1970, so the next free energy appears long past rather
// than pending.
class NoEnergyClock : public IEnergyClock {
 public:
  int64_t GetNextFreeEnergy() const override { return 0; }
};

// The lookup runs again on each call, so a getter follows whichever services are current at that
// moment.
template <typename I, typename Default>
I& Slot() {
  return engine::Services::Current().Get<I, Default>();
}
// A null hook is passed on unchecked; bringing back the default is left to the services.
template <typename I, typename Default>
void Set(std::shared_ptr<I> hook) {
  engine::Services::Current().Set<I>(std::move(hook));
}

}  // namespace

IKitchenPause& UiHooks::Kitchen() { return Slot<IKitchenPause, NoKitchen>(); }
void UiHooks::SetKitchen(std::shared_ptr<IKitchenPause> hook) { Set<IKitchenPause, NoKitchen>(std::move(hook)); }
IGameManagerState& UiHooks::GameManager() { return Slot<IGameManagerState, DefaultGameManager>(); }
void UiHooks::SetGameManager(std::shared_ptr<IGameManagerState> hook) {
  Set<IGameManagerState, DefaultGameManager>(std::move(hook));
}
ILoadingScreen& UiHooks::Loading() { return Slot<ILoadingScreen, NotLoading>(); }
void UiHooks::SetLoading(std::shared_ptr<ILoadingScreen> hook) { Set<ILoadingScreen, NotLoading>(std::move(hook)); }
IWalletBalance& UiHooks::Wallet() { return Slot<IWalletBalance, EmptyWallet>(); }
void UiHooks::SetWallet(std::shared_ptr<IWalletBalance> hook) { Set<IWalletBalance, EmptyWallet>(std::move(hook)); }
IGameSettings& UiHooks::Settings() { return Slot<IGameSettings, SettingsOn>(); }
void UiHooks::SetSettings(std::shared_ptr<IGameSettings> hook) { Set<IGameSettings, SettingsOn>(std::move(hook)); }
IEnergyClock& UiHooks::Energy() { return Slot<IEnergyClock, NoEnergyClock>(); }
void UiHooks::SetEnergy(std::shared_ptr<IEnergyClock> hook) { Set<IEnergyClock, NoEnergyClock>(std::move(hook)); }

