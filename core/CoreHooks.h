#pragma once
// What the core framework reads of the layers above it, behind small hooks
// that those layers register when they start (nullptr restores the default):
//  - the game state of the game manager (default: still loading);
//  - the player's sound and music settings (default: both on);
//  - the kitchen loop manager: whether one exists and has initialised
//    (default: none exists);
//  - the engine's platform value of the device (8 is an iPhone; default 13,
//    a Linux desktop).
#include <memory>

class IGameStateReader {
 public:
  virtual ~IGameStateReader() = default;
  virtual bool IsHome() const = 0;
  virtual bool IsGameplay() const = 0;
};

class ISoundSettings {
 public:
  virtual ~ISoundSettings() = default;
  virtual bool IsSoundOn() const = 0;
  virtual bool IsMusicOn() const = 0;
};

class IKitchenLoopState {
 public:
  virtual ~IKitchenLoopState() = default;
  virtual bool Exists() const = 0;
  virtual bool IsInitialized() const = 0;
};

class CoreHooks {
 public:
  static const IGameStateReader& GameState();
  static void SetGameState(std::shared_ptr<IGameStateReader> hook);
  static const ISoundSettings& SoundSettings();
  static void SetSoundSettings(std::shared_ptr<ISoundSettings> hook);
  static const IKitchenLoopState& KitchenLoop();
  static void SetKitchenLoop(std::shared_ptr<IKitchenLoopState> hook);
  static constexpr int kIPhonePlayer = 8;
  static constexpr int kLinuxPlayer = 13;
  static int RuntimePlatform();
  static void SetRuntimePlatform(int platform);
};
