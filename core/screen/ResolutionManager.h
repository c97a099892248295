#pragma once
// Measures the world area the kitchen camera shows, sets how the UI canvas
// scales between matching width (0) and height (1) for the 1080 x 1920
// reference, zooms the camera so the kitchen's tables fit across, and tells
// its listeners after every measurement. It measures when it starts, when
// the camera's aspect changes (checked every frame) and after each zoom.
// The camera's shape comes from the render screen (engine::Screen), the
// canvas match from the screen the UI is laid out on (engine::ui::Screen).
#include "core/CallbackList.h"
#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/ui/Canvas.h"

class ResolutionManager : public Singleton<ResolutionManager> {
 public:
  engine::Ref<engine::Camera> mainCam;                  // authored
  engine::Ref<engine::ui::CanvasScaler> canvasScaler;  // authored
  int targetWidth = 1080;
  int targetHeight = 1920;
  float maxDiffAspect = 0.5f;
  float camWidth = 0.0f;
  float camHeight = 0.0f;
  float camAspectRatio = 0.0f;
  CallbackList onResolutionChange;

  float CamWidth() const { return camWidth; }
  float CamHeight() const { return camHeight; }
  // The canvas match last set (0 width .. 1 height).
  float CanvasMatch() const { return canvasMatch_; }

  // Measures and notifies.
  void OnResolutionChange();
  // Zooms so the camera shows `maxTableSizeX` world units across; nothing
  // when that is (approximately) the current width.
  void FitScreen(float maxTableSizeX);

  // ((w / h) / (targetWidth / targetHeight) - 1) / maxDiffAspect, clamped to [0, 1].
  static float CalculateMatch(float screenWidth, float screenHeight, int targetWidth, int targetHeight,
                              float maxDiffAspect);

 protected:
  void Start() override { OnResolutionChange(); }
  void Update() override;

 private:
  void ApplyCanvasMatch(float match);
  float canvasMatch_ = 0.0f;
};
