#pragma once
// Cross-fades a sprite renderer into another sprite through a child renderer
// drawn one order above it on the same sorting layer.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

class SpriteFade : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> mainRenderer;  // authored
  engine::Ref<engine::SpriteRenderer> subRenderer;   // the child "SpriteFade", made on first use

  // Kills both renderers' tweens: main white and opaque, child white and transparent.
  void ResetToStart();
  void InitFirsTime();
  // The child shows `toSprite` and fades in over `timeFade`, then the main
  // renderer fades out over 0.2 s, then the main renderer shows `toSprite`
  // opaque, the child is transparent again and `actionComplete` runs.
  void FadeTo(const std::string& toSprite, float timeFade, std::function<void()> actionComplete = nullptr);

 protected:
  void Start() override { ResetToStart(); }
  void LateUpdate() override { SyncChild(); }

 private:
  void SyncChild();
};
