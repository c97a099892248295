#pragma once
// What the scene flow and the game manager reach in the layers above the
// application frame, behind hooks those layers register (nullptr restores
// the default):
//  - the kitchen loop of a kitchen scene: whether it exists, and its start-up;
//  - the popup framework's screen set-up for the home and kitchen scenes.
#include <memory>

#include "engine/Routine.h"

class IKitchenStartup {
 public:
  virtual ~IKitchenStartup() = default;
  virtual bool Exists() const = 0;
  virtual engine::Routine IEInit() = 0;
};

class IScreenSetup {
 public:
  virtual ~IScreenSetup() = default;
  virtual void MarkNotInitialized() = 0;
  virtual engine::Routine IEHomeInit() = 0;
  virtual engine::Routine IEGamgeInit() = 0;
  // Shows the home screen's developer object (developer mode).
  virtual void ShowHackObject() = 0;
};

class SceneHooks {
 public:
  // Null while no kitchen layer is registered: the kitchen change then goes on
  // without a kitchen start-up.
  static IKitchenStartup* Kitchen();
  static void SetKitchen(std::shared_ptr<IKitchenStartup> hook);
  static IScreenSetup& Screens();
  static void SetScreens(std::shared_ptr<IScreenSetup> hook);
};
