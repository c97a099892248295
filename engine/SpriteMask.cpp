/*
 * Decides which renderers a mask acts on and describes the mask's own shape as a sprite draw item
 * in world space.
 */
#include "engine/SpriteMask.h"

#include "engine/Sprites.h"

namespace engine {

Vector2 SpriteMask::size() const {
  if (hasSize_) return size_;
  if (sprite_.empty()) return {1, 1};
  return Sprites::Get(sprite_).size();
}

void SpriteMask::SetCustomRange(int backLayer, int backOrder, int frontLayer, int frontOrder) {
  custom_ = true;
  backLayer_ = backLayer;
  backOrder_ = backOrder;
  frontLayer_ = frontLayer;
  frontOrder_ = frontOrder;
}

bool SpriteMask::Affects(int layer, int order) const {
  if (!custom_) return true;
  // Packs layer and order into one number so that layer decides first, even with negative orders.
  // With back (2, 5) and front (2, 10), orders 6 to 10 on layer 2 pass and order 5 does not.
  auto key = [](int l, int o) { return (static_cast<long long>(l) << 32) + static_cast<long long>(o); };
  long long k = key(layer, order);
  return k > key(backLayer_, backOrder_) && k <= key(frontLayer_, frontOrder_);
}

DrawItem SpriteMask::MakeItem() const {
  DrawItem d;
  FillItem(d);
  return d;
}

void SpriteMask::FillItem(DrawItem& d) const {
  d.kind = DrawKind::Sprite;
  d.space = DrawSpace::World;
  d.transform = transform().LocalToWorld();
  d.sprite = sprite_;
  d.size = size();
  if (!sprite_.empty()) d.pivot = Sprites::Get(sprite_).pivot;
  if (gameObject()) d.debugName = gameObject()->name();
}

}  // namespace engine
