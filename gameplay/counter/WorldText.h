#pragma once
// A label drawn in the world (a coin change over the cash register): text in
// a box of `size` world units, `fontSize` in tenths of a world unit.
#include <string>

#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"

class WorldText : public engine::Renderer {
 public:
  std::string text;
  engine::Color color{1, 1, 1, 1};
  float fontSize = 6.0f;
  engine::Vector2 size{3, 1};
  bool richText = false;
  engine::SpriteMaskInteraction maskInteraction = engine::SpriteMaskInteraction::None;

  void AppendDrawItems(engine::DrawItemSink& out) const override;
};
