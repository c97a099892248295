/*
 * Keeps the hooks and the platform number as entries of the current engine::Services, not in
 * statics of its own. The getters share Slot, which names the default class to use while no hook
 * is registered, and the setters share Set.
 */
#include "core/CoreHooks.h"

#include "engine/Services.h"

namespace {
// Neither home nor gameplay, which is how the loading state shows itself to readers.
class LoadingState : public IGameStateReader {
 public:
  bool IsHome() const override { return false; }
  bool IsGameplay() const override { return false; }
};
class SoundOn : public ISoundSettings {
 public:
  bool IsSoundOn() const override { return true; }
  bool IsMusicOn() const override { return true; }
};
class NoKitchen : public IKitchenLoopState {
 public:
  bool Exists() const override { return false; }
  bool IsInitialized() const override { return false; }
};

template <typename I, typename Default>
I& Slot() {
  return engine::Services::Current().Get<I, Default>();
}
template <typename I, typename Default>
void Set(std::shared_ptr<I> hook) {
  engine::Services::Current().Set<I>(std::move(hook));
}
}  // namespace

const IGameStateReader& CoreHooks::GameState() { return Slot<IGameStateReader, LoadingState>(); }
void CoreHooks::SetGameState(std::shared_ptr<IGameStateReader> hook) { Set<IGameStateReader, LoadingState>(std::move(hook)); }
const ISoundSettings& CoreHooks::SoundSettings() { return Slot<ISoundSettings, SoundOn>(); }
void CoreHooks::SetSoundSettings(std::shared_ptr<ISoundSettings> hook) { Set<ISoundSettings, SoundOn>(std::move(hook)); }
const IKitchenLoopState& CoreHooks::KitchenLoop() { return Slot<IKitchenLoopState, NoKitchen>(); }
void CoreHooks::SetKitchenLoop(std::shared_ptr<IKitchenLoopState> hook) { Set<IKitchenLoopState, NoKitchen>(std::move(hook)); }

namespace {
// Wraps the number in a type of its own, since Services finds its entries by type.
struct PlatformValue {
  int value = CoreHooks::kLinuxPlayer;
};
// Returns a reference into the stored entry, so the setter's assignment is what the getter reads
// next.
int& PlatformSlot() { return engine::Services::Current().Get<PlatformValue>().value; }
}  // namespace

int CoreHooks::RuntimePlatform() { return PlatformSlot(); }
void CoreHooks::SetRuntimePlatform(int platform) { PlatformSlot() = platform; }

