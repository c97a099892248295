/*
 * Keeps the camera's measured size, the canvas match and the listeners in step. Start, Update and
 * FitScreen all go through OnResolutionChange, which stores the measurements before it notifies.
 */
#include "core/screen/ResolutionManager.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/ui/Screen.h"

float ResolutionManager::CalculateMatch(float screenWidth, float screenHeight, int targetWidth, int targetHeight,
                                        float maxDiffAspect) {
  float screenAspect = screenWidth / screenHeight;
  float targetAspect = static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
  // For a 1080 x 1920 target and maxDiffAspect 0.5, a 1536 x 2048 screen gives (0.75 / 0.5625 - 1)
  // / 0.5, about 0.67; narrower screens clamp to 0.
  return std::clamp((screenAspect / targetAspect - 1.0f) / maxDiffAspect, 0.0f, 1.0f);
}

void ResolutionManager::OnResolutionChange() {
  if (engine::Camera* cam = mainCam.Get()) {
    camAspectRatio = cam->aspect();
    camHeight = 2.0f * cam->orthographicSize();
    camWidth = camHeight * camAspectRatio;
  }
  ApplyCanvasMatch(CalculateMatch(static_cast<float>(engine::ui::Screen::width()),
                                  static_cast<float>(engine::ui::Screen::height()), targetWidth, targetHeight,
                                  maxDiffAspect));
  // Stays last, so that listeners read the new camera size and match.
  onResolutionChange.Invoke();
}

void ResolutionManager::ApplyCanvasMatch(float match) {
  canvasMatch_ = match;
  if (engine::ui::CanvasScaler* scaler = canvasScaler.Get()) scaler->matchWidthOrHeight = match;
}

void ResolutionManager::Update() {
  engine::Camera* cam = mainCam.Get();
  if (cam && cam->aspect() != camAspectRatio) OnResolutionChange();
}

void ResolutionManager::FitScreen(float maxTableSizeX) {
  if (engine::mathf::Approximately(maxTableSizeX, camWidth)) return;
  engine::Camera* cam = mainCam.Get();
  if (!cam || camWidth == 0.0f) return;
  // Width grows in proportion to the orthographic size: at size 5 and width 10, asking for 12
  // gives size 6.
  cam->SetOrthographicSize(cam->orthographicSize() * (maxTableSizeX / camWidth));
  // A zoom leaves the aspect alone, so Update would not notice it.
  OnResolutionChange();
}
