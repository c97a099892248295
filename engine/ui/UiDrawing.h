#pragma once
// Walks the canvases in draw order and turns their graphics into the UI part
// of the frame's draw list (screen space, canvas pixels), with canvas-group
// alpha and mask clipping applied. The same walk gives the event system its
// raycast order.
#include <optional>
#include <vector>

#include "engine/DrawList.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One enabled graphic on an active object under a canvas, in draw order.
// The pointers are valid until objects are next created or destroyed.
struct UiElement {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas it draws with (root or overriding)
  int layer = 0;             // that canvas's sorting order
  float alpha = 1;           // of its canvas groups
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // screen pixels, from its rect masks
};

// Bottom first. Does not update the canvases (see Canvas::ForceUpdateCanvases).
std::vector<UiElement> CollectUiElements();

// Updates the canvases, then appends every visible graphic to `list.ui` and
// sets `list.canvasScale` to the scale of the first canvas drawn; every item
// is in those canvas pixels (screen pixels / canvasScale), whatever canvas it
// comes from. Items with no alpha left or clipped away entirely are left out.
void BuildUiDrawList(DrawList& list);
// The same, replacing `list.ui` and reusing its slots (engine::BuildDrawList).
void RebuildUiDrawList(DrawList& list);

}  // namespace engine::ui
