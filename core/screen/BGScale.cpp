/*
 * Enlarges a background sprite to cover both the camera view and the scene's horizontal range. A
 * routine begun in Start waits for the kitchen loop, subscribes to resolution changes and sizes
 * the sprite once; each later change runs the same sizing.
 */
#include "core/screen/BGScale.h"

#include <algorithm>
#include <cmath>

#include "core/CoreHooks.h"
#include "core/DebugCustom.h"
#include "engine/Log.h"

namespace {
bool KitchenLoopExists() { return CoreHooks::KitchenLoop().Exists(); }
bool KitchenLoopInitialized() { return CoreHooks::KitchenLoop().IsInitialized(); }
}  // namespace

const ISceneCameraEdges* BGScale::ParentScene() const {
  // Null when no parent scene is set or it does not implement the edges interface.
  return dynamic_cast<const ISceneCameraEdges*>(parentScene_.Get());
}

void BGScale::Start() { StartRoutine(IEInit()); }

engine::Routine BGScale::IEInit() {
  DebugCustom::Log("IEInit " + gameObject()->name());
  co_await engine::WaitUntil(KitchenLoopExists);
  co_await engine::WaitUntil(KitchenLoopInitialized);
  co_await engine::WaitSeconds(0.5f);
  ResolutionManager* rm = ResolutionManager::Instance();
  if (!rm) {
    engine::Log::Error("BGScale '" + gameObject()->name() + "': no ResolutionManager in the loaded scenes");
    co_return;
  }
  // Drops an earlier subscription first, so running the routine again does not leave two handlers.
  if (ResolutionManager* old = listened_.Get()) old->onResolutionChange.Remove(listenId_);
  engine::Ref<BGScale> self(this);
  // Captures a reference instead of `this`, so a call after the object is destroyed does nothing.
  listenId_ = rm->onResolutionChange.Add([self] {
    if (BGScale* b = self.Get()) b->OnResolutionChange();
  });
  listened_ = engine::Ref<ResolutionManager>(rm);
  OnResolutionChange();
}

void BGScale::OnResolutionChange() {
  const ISceneCameraEdges* scene = ParentScene();
  ResolutionManager* rm = ResolutionManager::Instance();
  engine::SpriteRenderer* sprite = spr.Get();
  if (!scene || !rm || !sprite) {
    engine::Log::Error("BGScale '" + gameObject()->name() + "': needs its sprite and its parent scene");
    return;
  }
  // Doubles the farther edge so that a sprite centred on zero reaches both sides, plus 2 in total
  // as margin: edges -6 and 8 give 18.
  float sceneWidth = 2.0f * std::max(std::fabs(scene->CameraRightEdge()), std::fabs(scene->CameraLeftEdge())) + 2.0f;
  float width = std::max(rm->CamWidth(), sceneWidth);
  float height = rm->CamHeight() + 2.0f;
  DebugCustom::Log("CamWidth: " + std::to_string(rm->CamWidth()) + ", SceneWidth: " + std::to_string(sceneWidth) +
                   ", Width: " + std::to_string(width));
  engine::Vector2 current = sprite->size();
  // The sprite only grows, each axis by itself: 16 by 10 with 18 by 9 needed becomes 18 by 10.
  if (width > current.x || height > current.y)
    sprite->SetSize({std::max(width, current.x), std::max(height, current.y)});
}

void BGScale::OnDestroy() {
  if (ResolutionManager* old = listened_.Get()) old->onResolutionChange.Remove(listenId_);
  listened_.Reset();
}
