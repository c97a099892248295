/*
 * Turns a sprite key into readable pixels. Read looks in the cache first, then hands out a runtime
 * sprite's own texture or has Draw rasterise the SVG file through SDL_image. The cache belongs to
 * the current Services.
 */
#include "engine/SpritePixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <map>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Sprites.h"

namespace engine::SpritePixels {

namespace {

struct PixelCache {
  std::map<std::string, std::shared_ptr<const Texture2D>> pictures;
};
std::map<std::string, std::shared_ptr<const Texture2D>>& Cache() {
  return Services::Current().Get<PixelCache>().pictures;
}

std::shared_ptr<const Texture2D> Draw(const std::string& key, const SpriteInfo& info) {
  // A size that rounds to 0 is raised to 1, so the picture has at least one pixel each way.
  const int w = std::max(1, static_cast<int>(std::lround(info.pixelSize.x)));
  const int h = std::max(1, static_cast<int>(std::lround(info.pixelSize.y)));
  SDL_RWops* rw = SDL_RWFromFile(info.path.c_str(), "rb");
  SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not loading
  // worked.
  if (rw) SDL_RWclose(rw);
  if (!loaded) {
    Log::ErrorOnce("pixels:" + key, "Sprite '" + key + "' cannot be drawn into pixels: " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::ErrorOnce("pixels:" + key, "Sprite '" + key + "' cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  auto tex = std::make_shared<Texture2D>(rgba->w, rgba->h, false, TextureFormat::RGBAFloat);
  std::span<Color> out = tex->FloatPixelsForWrite();
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    // SDL's first row is the top while the texture's row 0 is the bottom, so rows are flipped:
    // with h = 4, y = 0 lands in row 3.
    Color* dst = out.data() + size_t(rgba->h - 1 - y) * size_t(rgba->w);
    for (int x = 0; x < rgba->w; ++x)
      dst[x] = Color32{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]}.ToColor();
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  tex->Apply();
  return tex;
}

}  // namespace

std::shared_ptr<const Texture2D> Read(const std::string& key) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const SpriteInfo& info = Sprites::Get(key);
  std::shared_ptr<const Texture2D> tex;
  if (!info.found) {
    Log::ErrorOnce("pixels:" + key, "Sprite '" + key + "' is missing; it has no pixels");
  } else if (info.runtime) {
    auto sprite = Sprites::GetRuntime(key);
    tex = sprite ? sprite->texture : nullptr;
    return tex;  // a runtime picture changes: never cached
  } else {
    tex = Draw(key, info);
  }
  // A null result is stored too, so a missing or undrawable sprite is not tried again until
  // ClearCache.
  cache[key] = tex;
  return tex;
}

void ClearCache() { Cache().clear(); }

}  // namespace engine::SpritePixels
