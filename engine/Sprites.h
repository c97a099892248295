#pragma once
// Sprite lookup by key: "kitchen/grill" is assets/sprites/kitchen/grill.svg.
// The SVG's width and height (pixels, 100 per world unit) give the natural
// size; an optional data-pivot="x y" attribute on the root gives the pivot
// (default the centre). A missing or malformed sprite logs once and reads as
// not found; renderers then draw a labelled placeholder.
//
// Runtime textures (painted or generated pictures) are registered under a key
// as RGBA pixels and are looked up before files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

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

// Pixels of a runtime texture: RGBA bytes, rows from the top.
struct RuntimeTexture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
  uint64_t version = 0;       // bumped on every change, so front ends re-upload
  void SetPixel(int x, int y, Color c);  // y from the top
  Color GetPixel(int x, int y) const;
};

class Sprites {
 public:
  static const SpriteInfo& Get(const std::string& key);
  static bool Exists(const std::string& key) { return Get(key).found; }
  // Reads the natural size and pivot of SVG text; false when it has no size.
  static bool ParseSvgHeader(const std::string& text, Vector2& pixelSize, Vector2& pivot);

  static std::shared_ptr<RuntimeTexture> CreateRuntime(const std::string& key, int width, int height,
                                                       float pixelsPerUnit = 100.0f);
  static std::shared_ptr<RuntimeTexture> GetRuntime(const std::string& key);
  // Call after changing a runtime texture's pixels.
  static void MarkChanged(const std::string& key);
  static void RemoveRuntime(const std::string& key);

  static void ClearCache();  // forgets files read (tests, asset root changes)
};

}  // namespace engine
