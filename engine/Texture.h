#pragma once
// Textures and sprites as plain data: pixels made or copied at run time
// (masks, copies, painted pictures), kept in memory for a renderer to upload.
//
// A writable texture (TextureFormat::RGBAFloat) keeps its pixels on the CPU
// side as floats, so code that reads and writes them (painting) sees exactly
// what it wrote. Headless it is only that array. A renderer uploads it after
// each Apply; the 8-bit copy it uploads (GetPixels32) is made on demand.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TextureFormat : int { RGBA32 = 4, RGBAFloat = 20 };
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

  bool writable() const { return format_ == TextureFormat::RGBAFloat; }

  Color GetPixel(int x, int y) const;  // out of range gives clear
  void SetPixel(int x, int y, Color c);  // out of range is ignored
  // 8-bit pixels (a writable texture's are converted from its floats).
  const std::vector<Color32>& GetPixels32() const;
  void SetPixels32(const std::vector<Color32>& pixels);  // ignored when the size differs
  // Every pixel as floats, row by row from the bottom.
  std::vector<Color> GetPixels() const;
  // False (and nothing changes) when the size differs.
  bool SetPixels(const std::vector<Color>& pixels);
  void Fill(Color c);
  // A writable texture's own pixels, read or written in place (empty spans
  // for an 8-bit texture).
  std::span<const Color> FloatPixels() const { return floats_; }
  std::span<Color> FloatPixelsForWrite();

  // Marks the pixels as final; a renderer re-uploads when the count changes.
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_, height_;
  TextureFormat format_;
  int mipmapCount_;
  mutable std::vector<Color32> pixels_;  // a writable texture's 8-bit copy, made on demand
  std::vector<Color> floats_;            // a writable texture's pixels
  mutable bool bytesStale_ = false;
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
