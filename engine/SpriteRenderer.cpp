/*
 * Builds the draw item and world bounds of one sprite. Both take the size from size() and the
 * pivot from ReadInfo, which keeps the sprite's details until Sprites::Version() moves on or
 * SetSprite resets them.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Sprites.h"

namespace engine {

void SpriteRenderer::ReadInfo() const {
  // Taken before Get, which may create the registry and raise the version; the stored value is
  // then old and the next call reads again.
  const uint64_t v = Sprites::Version();
  if (infoVersion_ == v) return;
  if (sprite_.empty()) {
    naturalSize_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
  } else {
    const SpriteInfo& info = Sprites::Get(sprite_);
    naturalSize_ = info.size();
    pivot_ = info.pivot;
  }
  infoVersion_ = v;
}

Vector2 SpriteRenderer::size() const {
  if (drawMode_ != SpriteDrawMode::Simple) return size_;
  ReadInfo();
  return naturalSize_;
}

Rect SpriteRenderer::bounds() const {
  Vector2 s = size();
  ReadInfo();
  const Vector2 pv = pivot_;
  Matrix4 m = transform().LocalToWorld();
  // The pivot sits at the local origin: size (2, 1) with pivot (0.5, 0.5) spans x -1 to 1 and y
  // -0.5 to 0.5.
  float x0 = -pv.x * s.x, y0 = -pv.y * s.y, x1 = x0 + s.x, y1 = y0 + s.y;
  Vector3 c[4] = {m.MultiplyPoint({x0, y0, 0}), m.MultiplyPoint({x1, y0, 0}), m.MultiplyPoint({x1, y1, 0}),
                  m.MultiplyPoint({x0, y1, 0})};
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (auto& p : c) {
    minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::AppendDrawItems(DrawItemSink& out) const {
  if (sprite_.empty()) return;  // a renderer without a sprite draws nothing
  DrawItem& d = out.Add();
  FillBase(d);
  d.kind = DrawKind::Sprite;
  d.sprite = sprite_;
  d.size = size();
  if (!sprite_.empty()) {
    ReadInfo();
    d.pivot = pivot_;
  }
  d.color = material_.color;
  d.flipX = flipX_;
  d.flipY = flipY_;
  if (drawMode_ == SpriteDrawMode::Sliced) {
    d.sliced = true;
    d.sliceBorder = sliceBorder_;
  }
  // The mere presence of _Fill turns on the radial fill, so a value of 0 still sets it, with
  // amount 0.
  if (material_.HasFloat("_Fill")) {
    d.fill = FillMethod::Radial360;
    d.fillAmount = std::clamp(material_.GetFloat("_Fill"), 0.0f, 1.0f);
    d.fillOrigin = 2;  // top
    d.fillClockwise = true;
  }
  d.maskInteraction = static_cast<int>(mask_);
}

}  // namespace engine
