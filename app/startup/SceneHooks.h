#pragma once
// The upward hook of the scene flow and the game manager: the kitchen loop of
// a kitchen scene (whether it exists, and its start-up), which the kitchen
// layer registers in the current runtime's services (nullptr removes it).
#include <memory>

#include "engine/Routine.h"

class IKitchenStartup {
 public:
  virtual ~IKitchenStartup() = default;
  virtual bool Exists() const = 0;
  virtual engine::Routine IEInit() = 0;
};

class SceneHooks {
 public:
  // Null while no kitchen layer is registered: the kitchen change then goes on
  // without a kitchen start-up.
  static IKitchenStartup* Kitchen();
  static void SetKitchen(std::shared_ptr<IKitchenStartup> hook);
};
