#pragma once
// A sprite (or a solid quad without one) filling its rect transform: simple,
// nine-sliced or filled (horizontal, vertical, radial 90/180/360 from an
// origin, clockwise or not); optionally keeping the sprite's aspect.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type : int { Simple = 0, Sliced = 1, Filled = 3 };
  enum class OriginHorizontal : int { Left = 0, Right = 1 };
  enum class OriginVertical : int { Bottom = 0, Top = 1 };
  enum class Origin90 : int { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 : int { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 : int { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string key);
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = mathf::Clamp01(v); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  // Border of a sliced image in pixels.
  float sliceBorder() const { return sliceBorder_; }
  void SetSliceBorder(float v) { sliceBorder_ = v; }

  // The drawn rectangle in local space: the rect, or the sprite's aspect
  // fitted and centred in it.
  Rect DrawnRect() const;
  // The covered part of DrawnRect() in local space (see FillGeometry.h).
  std::vector<Vector2> CoveredPolygon() const;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

  void AppendDrawItems(DrawItemSink& out, const UiDrawContext& ctx) const override;

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float sliceBorder_ = 0;
  struct FillCache {
    bool valid = false;
    Rect rect;
    FillMethod method = FillMethod::None;
    float amount = 0;
    int origin = 0;
    bool clockwise = true;
    std::vector<Vector2> polygon;
  };
  mutable FillCache fill_;
};

}  // namespace engine::ui
