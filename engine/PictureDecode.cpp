/*
 * Turns encoded bytes into a texture through a row of gates: byte count, file type, declared size,
 * decode, then decoded size. DeclaredSize parses the headers by hand so that the dimensions are
 * known before SDL_image does the decoding. Each gate that refuses returns through the fail
 * lambda, after releasing whatever SDL object is held at that point.
 */
#include "engine/PictureDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The size a PNG's header or a JPEG's frame header declares, read before any
// pixel is decoded; false when none is found.
bool DeclaredSize(const std::string& bytes, int* width, int* height) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes cover the signature (8), the chunk length and type (4 each), and the width and height
  // (4 each).
  if (n >= 24 && std::memcmp(p, kPng, 8) == 0 && std::memcmp(p + 12, "IHDR", 4) == 0) {
    uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    // Larger values would not fit the int results.
    if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
  }
  if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
    size_t i = 2;
    // Walks the JPEG segments from just after the start marker until a frame header turns up; at
    // least a marker and a length must remain.
    while (i + 4 <= n) {
      if (p[i] != 0xFF) return false;
      unsigned char marker = p[i + 1];
      // A marker may be preceded by extra 0xFF fill bytes, so step one byte and look again.
      if (marker == 0xFF) {
        ++i;
        continue;
      }
      // These markers stand alone, with no length field to skip by.
      if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
        i += 2;
        continue;
      }
      // The length counts its own two bytes but not the marker, so it is at least 2; a length of
      // 16 moves i on by 18.
      size_t len = (size_t(p[i + 2]) << 8) | p[i + 3];
      if (len < 2) return false;
      // C4, C8 and CC lie in the frame header range but are not frame headers, so no size can be
      // read from them.
      bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (frame) {
        // Marker, length, precision, height and width take 2 + 2 + 1 + 2 + 2 = 9 bytes.
        if (i + 9 > n) return false;
        *height = (int(p[i + 5]) << 8) | p[i + 6];
        *width = (int(p[i + 7]) << 8) | p[i + 8];
        return true;
      }
      i += 2 + len;
    }
  }
  return false;
}

}  // namespace

std::shared_ptr<Texture2D> DecodePicture(const std::string& bytes, const PictureLimits& limits, std::string* why) {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return std::shared_ptr<Texture2D>();
  };
  if (bytes.empty()) return fail("empty picture");
  if (bytes.size() > limits.maxBytes)
    return fail("picture of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                std::to_string(limits.maxBytes));
  // The stream reads straight from bytes without a copy, and until IMG_Load_RW takes it over, each
  // early return must close it.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail("cannot read the picture");
  if (!IMG_isPNG(rw) && !IMG_isJPG(rw)) {
    SDL_RWclose(rw);
    return fail("not a PNG or JPEG picture");
  }
  int w = 0, h = 0;
  if (!DeclaredSize(bytes, &w, &h)) {
    SDL_RWclose(rw);
    return fail("picture without a readable size");
  }
  if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) {
    SDL_RWclose(rw);
    return fail("picture of " + std::to_string(w) + "x" + std::to_string(h) + " is over the limit of " +
                std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight));
  }
  // The 1 hands the stream over: it is closed even when loading fails, so it must not be closed
  // again.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return fail(std::string("cannot decode the picture: ") + IMG_GetError());
  // RGBA32 means bytes in R, G, B, A order on either endianness, which the row copy below relies
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return fail(std::string("cannot convert the picture: ") + SDL_GetError());
  // Checks what the decoder really produced, since the earlier check saw only the declared size.
  if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > limits.maxWidth || rgba->h > limits.maxHeight) {
    SDL_FreeSurface(rgba);
    return fail("decoded picture is over the size limit");
  }
  const int width = rgba->w, height = rgba->h;
  std::vector<Color32> pixels(size_t(width) * size_t(height));
  SDL_LockSurface(rgba);
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    // Surface rows run top down and texture rows bottom up: with height 4, row 0 goes to row 3.
    // Source rows step by pitch, which may exceed 4 * width.
    Color32* out = pixels.data() + size_t(height - 1 - y) * size_t(width);
    for (int x = 0; x < width; ++x) out[x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  auto tex = std::make_shared<Texture2D>(width, height, false);
  tex->SetPixels32(pixels);
  tex->Apply();
  return tex;
}

}  // namespace engine
