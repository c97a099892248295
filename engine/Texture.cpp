/*
 * Holds texture pixels in one of two forms and converts between them at the edges. An 8-bit
 * texture lives in pixels_; a writable one lives in floats_, with pixels_ as a cache that
 * GetPixels32 rebuilds when bytesStale_ is set. Code that changes the floats must therefore set
 * that flag. No write here calls Apply, so the caller does that once its changes are complete.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Halves the longer side down to 1, rounding down: 256x64 gives 9 levels, 5x3 gives 3 (5, 2, 1),
// and an empty texture gives 1.
int MipCount(int w, int h) {
  int n = 1;
  for (int s = std::max(w, h); s > 1; s /= 2) ++n;
  return n;
}
}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Texture2D::Texture2D(int width, int height, bool mipChain, TextureFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format),
      mipmapCount_(mipChain ? MipCount(width_, height_) : 1) {
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (writable()) {
    floats_.assign(n, Color::clear());
    // The byte copy has not been allocated yet; the first GetPixels32 makes it.
    bytesStale_ = true;
  } else {
    pixels_.resize(n);
  }
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  return writable() ? floats_[Index(x, y)] : pixels_[Index(x, y)].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (writable()) {
    floats_[Index(x, y)] = c;
    bytesStale_ = true;
  } else {
    pixels_[Index(x, y)] = Color32::From(c);
  }
}

// For a writable texture the returned reference shows later changes only after another call, which
// refills the same vector.
const std::vector<Color32>& Texture2D::GetPixels32() const {
  if (writable() && bytesStale_) {
    pixels_.resize(floats_.size());
    for (size_t i = 0; i < floats_.size(); ++i) pixels_[i] = Color32::From(floats_[i]);
    bytesStale_ = false;
  }
  return pixels_;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return;
  if (writable()) {
    for (size_t i = 0; i < pixels.size(); ++i) floats_[i] = pixels[i].ToColor();
    bytesStale_ = true;
  } else {
    pixels_ = pixels;
  }
}

std::vector<Color> Texture2D::GetPixels() const {
  if (writable()) return floats_;
  std::vector<Color> out(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); ++i) out[i] = pixels_[i].ToColor();
  return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return false;
  if (writable()) {
    floats_ = pixels;
    bytesStale_ = true;
  } else {
    for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = Color32::From(pixels[i]);
  }
  return true;
}

void Texture2D::Fill(Color c) {
  if (writable()) {
    std::fill(floats_.begin(), floats_.end(), c);
    bytesStale_ = true;
  } else {
    std::fill(pixels_.begin(), pixels_.end(), Color32::From(c));
  }
}

std::span<Color> Texture2D::FloatPixelsForWrite() {
  // The flag is set when the span is handed out, not when it is written to. After a GetPixels32
  // call, take a new span before writing again, or the byte copy stays old.
  bytesStale_ = true;
  return floats_;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

}  // namespace engine
