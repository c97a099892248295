#pragma once
// What the three tooltips share: a frame placed at the pressed thing, the box
// inside it, the two arrows, the pin that turns a world position into the
// frame's anchored coordinates, and the flip above or below the target.
#include "core/ui/UIBase.h"
#include "engine/Math.h"

namespace engine::ui {
class RectTransform;
}

class TooltipBase : public UIBase {
 public:
  static constexpr float kFlipShare = 0.6f;

  engine::Ref<engine::ui::RectTransform> bgAnim;
  engine::Ref<engine::ui::RectTransform> bg;
  engine::Ref<engine::GameObject> arrowTop;
  engine::Ref<engine::GameObject> arrowBottom;
  engine::Ref<engine::ui::RectTransform> bgPin;
  engine::Vector3 cachedPosition{};

  // Moves the pin to the world position and returns its anchored position.
  engine::Vector2 GetAnchorLocal(engine::Vector3 position);

 protected:
  // Below the flip height (the marker's anchor y) the frame goes up by 0.6 of
  // `height` with the bottom arrow; at or above it, down with the top arrow.
  void Flip(engine::ui::RectTransform* flipMarker, float height);
  // Slides the box (not the frame) so it stays between the two markers.
  void KeepInside(engine::ui::RectTransform* leftMarker, engine::ui::RectTransform* rightMarker);
  // Frame at the anchor of `position`, box at the frame's origin, layout now.
  void PlaceAt(engine::Vector3 position);
};
