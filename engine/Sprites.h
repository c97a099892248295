#pragma once
// Sprite lookup by key: "kitchen/grill" is assets/sprites/kitchen/grill.svg.
// The SVG's width and height (pixels, 100 per world unit) give the natural
// size; an optional data-pivot="x y" attribute on the root gives the pivot
// (default the centre). A missing or malformed sprite logs once and reads as
// not found; renderers then draw a labelled placeholder.
//
// Runtime sprites (painted or generated pictures, a Texture2D) are registered
// under a key and are looked up before files; the whole texture is drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

struct SpriteInfo {
  bool found = false;
  std::string path;             // file path (empty for runtime textures)
  Vector2 pixelSize{100, 100};  // at 100 pixels per world unit
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  bool runtime = false;
  Vector2 size() const { return pixelSize / pixelsPerUnit; }
};

class Sprites {
 public:
  static const SpriteInfo& Get(const std::string& key);
  // Changes whenever an answer of Get may change (a runtime sprite registered
  // or removed, the file cache cleared, a runtime's registry made or gone):
  // a renderer keeps its sprite's size and pivot while it stays the same.
  static uint64_t Version();
  static bool Exists(const std::string& key) { return Get(key).found; }
  // Reads the natural size and pivot of SVG text; false when it has no size.
  static bool ParseSvgHeader(const std::string& text, Vector2& pixelSize, Vector2& pivot);

  // Draws `sprite` (its texture, pivot and pixels per unit) wherever `key` is
  // used; the front end re-uploads after each Texture2D::Apply.
  static void RegisterRuntime(const std::string& key, std::shared_ptr<Sprite> sprite);
  static std::shared_ptr<Sprite> GetRuntime(const std::string& key);
  static void RemoveRuntime(const std::string& key);

  static void ClearCache();  // forgets files read (tests, asset root changes)
};

}  // namespace engine
