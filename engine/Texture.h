#pragma once
// Textures and sprites as plain data: pixels made or copied at run time
// (masks, copies), kept in memory for a renderer to upload.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextureFormat : int { RGBA32 = 4 };
enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
  Color ToColor() const;
};

// Pixels are stored row by row, row 0 at the bottom.
class Texture2D {
 public:
  // A new texture in the default form: RGBA32 with a full mip chain, bilinear, repeat.
  Texture2D(int width, int height, bool mipChain = true, TextureFormat format = TextureFormat::RGBA32);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int mipmapCount() const { return mipmapCount_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  Color GetPixel(int x, int y) const;  // out of range gives clear
  void SetPixel(int x, int y, Color c);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  void SetPixels32(const std::vector<Color32>& pixels);  // ignored when the size differs

  // Marks the pixels as final; a renderer re-uploads when the count changes.
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }

 private:
  int width_, height_;
  TextureFormat format_;
  int mipmapCount_;
  std::vector<Color32> pixels_;
  int applyCount_ = 0;
};

struct Sprite {
  static constexpr float kDefaultPixelsPerUnit = 100.0f;
  std::shared_ptr<Texture2D> texture;
  Rect rect;                  // in texture pixels
  Vector2 pivot{0.5f, 0.5f};  // normalised within rect
  float pixelsPerUnit = kDefaultPixelsPerUnit;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = kDefaultPixelsPerUnit);
};

}  // namespace engine
