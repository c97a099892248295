#pragma once
// Draws one sprite at its object's transform: colour with alpha, flips, a
// draw size (natural in Simple mode, `size` in Sliced/Tiled), mask interaction.
// Without a sprite it draws nothing.
#include <string>

#include "engine/Renderer.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  const std::string& sprite() const { return sprite_; }
  // (kitchens set their sprites every frame: the same key again changes nothing)
  void SetSprite(const std::string& key) {
    if (key == sprite_) return;
    sprite_ = key;
    infoVersion_ = 0;
  }

  Color color() const { return material_.color; }
  void SetColor(Color c) { material_.color = c; }
  float alpha() const { return material_.color.a; }
  void SetAlpha(float a) { material_.color.a = a; }

  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool v) { flipX_ = v; }
  void SetFlipY(bool v) { flipY_ = v; }

  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode m) { drawMode_ = m; }
  // The drawn size in local units: the sprite's natural size in Simple mode.
  Vector2 size() const;
  void SetSize(Vector2 s) { size_ = s; }
  float sliceBorder() const { return sliceBorder_; }
  void SetSliceBorder(float pixels) { sliceBorder_ = pixels; }

  SpriteMaskInteraction maskInteraction() const { return mask_; }
  void SetMaskInteraction(SpriteMaskInteraction m) { mask_ = m; }

  // World-space bounds of the drawn quad (axis-aligned).
  Rect bounds() const;

  void AppendDrawItems(DrawItemSink& out) const override;

 private:
  // The sprite's natural size and pivot, read while Sprites::Version() stays.
  void ReadInfo() const;
  std::string sprite_;
  mutable uint64_t infoVersion_ = 0;
  mutable Vector2 naturalSize_{1, 1}, pivot_{0.5f, 0.5f};
  bool flipX_ = false, flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_{1, 1};
  float sliceBorder_ = 0;
  SpriteMaskInteraction mask_ = SpriteMaskInteraction::None;
};

}  // namespace engine
