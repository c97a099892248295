#pragma once
// A sprite-shaped mask (its coverage is the sprite's alpha): renderers whose mask interaction is VisibleInsideMask
// show only inside it, VisibleOutsideMask only outside it. Without a custom
// range a mask acts on every renderer; with one, on renderers whose (layer,
// order) lies above the back bound and at or below the front bound.
#include <string>

#include "engine/DrawList.h"
#include "engine/Object.h"

namespace engine {

class SpriteMask : public Component {
 public:
  SpriteMask() { SetDrawRole(DrawRole::SpriteMask); }
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string key) { sprite_ = std::move(key); }
  // Drawn size in local units; none: the sprite's natural size (1x1 for no sprite).
  Vector2 size() const;
  void SetSize(Vector2 s) { size_ = s; hasSize_ = true; }

  bool isCustomRangeActive() const { return custom_; }
  void SetCustomRange(int backLayer, int backOrder, int frontLayer, int frontOrder);
  void ClearCustomRange() { custom_ = false; }
  // Whether a renderer at (layer, order) is affected.
  bool Affects(int layer, int order) const;

  DrawItem MakeItem() const;
  void FillItem(DrawItem& d) const;  // the same into a slot

 private:
  std::string sprite_;
  Vector2 size_{1, 1};
  bool hasSize_ = false;
  bool custom_ = false;
  int backLayer_ = 0, backOrder_ = 0, frontLayer_ = 0, frontOrder_ = 0;
};

}  // namespace engine
