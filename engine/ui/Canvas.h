#pragma once
// A UI canvas: the root of a tree of rect transforms drawn over the world in
// screen space. A root canvas covers the whole screen; its rect is the screen
// divided by its scale factor (from a CanvasScaler on the same object, else
// 1), so children are laid out in canvas pixels of the reference resolution.
// Canvases draw in ascending sorting order (ties in creation order); a nested
// canvas with overrideSorting draws as its own canvas at its own order.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {

class RectTransform;

// Only screen-space overlay canvases exist: drawn over the world, world space
// of their objects is screen pixels.
enum class RenderMode : int { ScreenSpaceOverlay = 0 };

class Canvas : public Component {
 public:
  using KindClass = Canvas;
  static constexpr uint16_t kKindBit = kCanvasKind;
  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  RenderMode renderMode() const { return RenderMode::ScreenSpaceOverlay; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Nested canvases only: draw at this canvas's own sorting order.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // Canvas pixels to screen pixels.
  float scaleFactor() const;
  // The sorting order this canvas draws at (its own when root or overriding,
  // else its parent canvas's).
  int renderOrder() const;

  // Fits the root canvas to the screen, places every rect transform under it
  // and rebuilds the layouts that changed. Runs in LateUpdate and before
  // drawing and hit testing.
  void UpdateCanvas();
  static void ForceUpdateCanvases();

  // Active root canvases and overriding nested canvases, in draw order.
  static std::vector<Canvas*> DrawOrder();
  static void DrawOrder(std::vector<Canvas*>& out);  // into a kept vector

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Registry;
  // Active canvases in creation order (as FindObjectsOfType finds them),
  // from the list every canvas of the runtime is in.
  static void Active(std::vector<Canvas*>& out);
  std::shared_ptr<Registry> registry_;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

// How a root canvas scales with the screen.
class CanvasScaler : public Component {
 public:
  using KindClass = CanvasScaler;
  static constexpr uint16_t kKindBit = kCanvasScalerKind;
  CanvasScaler() { AddKind(kKindBit); }
  enum class ScaleMode : int { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  // 0 matches the width, 1 the height, between them a log-space blend.
  float matchWidthOrHeight = 0.0f;
  // ConstantPixelSize only.
  float scaleFactor = 1.0f;

  float ScaleFor(Vector2 screen) const;
  // 2 ^ lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), match).
  static float MatchScale(Vector2 screen, Vector2 reference, float match);
};

}  // namespace engine::ui
