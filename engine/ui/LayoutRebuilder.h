#pragma once
// Layout rebuilds. Changes that affect a layout (sizes, texts, children added,
// removed or (de)activated, group settings) mark the topmost layout root
// above them; the canvas update rebuilds marked roots. A rebuild computes
// horizontal sizes bottom-up, sets them top-down, then does the same for the
// vertical axis.
namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
 public:
  // Rebuilds the layout of `rt` and everything below it now.
  static void ForceRebuildLayoutImmediate(RectTransform* rt);
  static void MarkLayoutForRebuild(RectTransform* rt);
  // Rebuilds the marked layout roots below `root` (and notices changes of
  // children and sizes that nobody marked).
  static void RebuildDirty(RectTransform* root);
  static bool IsRebuilding();
};

}  // namespace engine::ui
