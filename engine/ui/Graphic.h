#pragma once
// The base of everything a canvas draws (images, texts): a colour, whether it
// catches pointer raycasts, and a tint that transitions (button states,
// toggle marks) multiply in without touching the colour.
#include <optional>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Object.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Where a graphic's draw items go: world (screen pixels) to canvas pixels,
// the alpha of its canvas groups and the clip rectangle of its masks.
struct UiDrawContext {
  Matrix4 worldToCanvas;
  float alpha = 1;
  std::optional<Rect> clip;  // canvas pixels
  int layer = 0;
};

class Graphic : public Component {
 public:
  using KindClass = Graphic;
  static constexpr uint16_t kKindBit = kGraphicKind;
  Graphic() { AddKind(kKindBit); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (or on) this object.
  Canvas* canvas() const;

  // Whether the screen point falls inside this graphic's rectangle.
  virtual bool Raycast(Vector2 screen) const;
  virtual void AppendDrawItems(DrawItemSink& out, const UiDrawContext& ctx) const = 0;

 protected:
  void Awake() override;
  // An item of this graphic's rectangle with colour, alpha, clip and transform filled in.
  DrawItem BaseItem(DrawKind kind, const UiDrawContext& ctx) const;
  void FillBase(DrawItem& item, DrawKind kind, const UiDrawContext& ctx) const;  // the same into a slot

 private:
  Color color_{1, 1, 1, 1};
  Color tint_{1, 1, 1, 1};
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
