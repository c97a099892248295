#pragma once
// Keeps a UI rectangle below the screen's unsafe top area: one frame after it
// starts, its upper anchor moves down by the unsafe share of the screen
// height (half of it on an iPhone) and its upper-right offset becomes zero.
#include "engine/Object.h"
#include "engine/Routine.h"

class RectFit : public engine::Component {
 public:
  // (screen height - safe-area height) / screen height, halved on an iPhone.
  static float UnsafeTopShare();
  engine::Routine IEStart();

 protected:
  void Start() override { StartRoutine(IEStart()); }
};
