#pragma once
// Draws a DrawList with an SDL_Renderer: world sprites and meshes through the
// camera, sprite masks (composited in software), then UI items in canvas
// order (images with nine-slicing or the engine's fill polygons, the
// engine's text runs, clip rectangles). SVG sprites are rasterised at the
// size they are drawn (bucketed) and cached; a missing sprite draws a
// labelled magenta box. Items not resolved yet (ResolveDrawItem) are
// resolved by the engine first.
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/SdlText.h"

namespace engine::sdl {

struct DrawStats {
  int sprites = 0, meshes = 0, texts = 0, placeholders = 0, maskedRuns = 0, rasterised = 0;
};

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears with the camera background and draws everything in the list.
  void Draw(const DrawList& list);
  const DrawStats& stats() const { return stats_; }
  TextEngine& text() { return text_; }
  SDL_Renderer* sdl() const { return r_; }
  size_t cachedTextures() const { return textures_.size(); }
  // Frees the cached textures the last Draw did not use (assets no longer in use).
  void DropUnusedTextures();

  // Rounds a wanted pixel size up to the cache's size steps (an eighth of an octave).
  static int BucketSize(float pixels);

 private:
  struct CachedTexture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t version = 0;
    long long lastUsed = 0;
  };
  struct Mapper;
  struct Geometry;

  void DrawItemAny(const DrawItem& d, const Mapper& m);
  void DrawSprite(const DrawItem& d, const Mapper& m);
  void DrawMesh(const DrawItem& d, const Mapper& m);
  void DrawText(const DrawItem& d, const Mapper& m);
  void DrawPlaceholder(const DrawItem& d, const Mapper& m, const Vector2 corners[4]);
  // Draws laid-out runs whose local points map to screen pixels by `toScreen`; the number drawn.
  int DrawRuns(const std::vector<DrawTextRun>& runs, const std::function<Vector2(Vector2)>& toScreen, float pixelsPerLocal);
  // A masked run: clipped by a single solid upright mask, else composited in
  // software inside the masks' screen bounds.
  void DrawMaskedRun(const DrawList& list, const std::vector<const DrawItem*>& run, const Mapper& m);
  void DrawRunClipped(const std::vector<const DrawItem*>& run, const Mapper& m, const SDL_Rect& clip);
  void DrawRunAround(const std::vector<const DrawItem*>& run, const Mapper& m, const SDL_Rect& hole);
  // A texture of `key` about `scale` x its natural size (null when missing).
  CachedTexture* Texture(const std::string& key, float scale);
  CachedTexture* PlaceholderTexture();
  void Evict();

  SDL_Renderer* r_;
  TextEngine text_;
  std::map<std::string, CachedTexture> textures_;
  std::vector<std::unique_ptr<std::string>> keepAlive_;
  SDL_Texture* maskContent_ = nullptr;
  SDL_Texture* maskShape_ = nullptr;
  SDL_Texture* maskOut_ = nullptr;
  int maskW_ = 0, maskH_ = 0;
  std::vector<uint32_t> maskContentPixels_, maskShapePixels_;  // kept between frames
  DrawItem maskItem_;
  // Scratch kept between frames, so a steady frame allocates nothing.
  std::string key_;
  std::vector<uint8_t> upload_;
  std::vector<SDL_Vertex> meshVerts_;
  std::unique_ptr<Geometry> geometry_;
  std::vector<const DrawItem*> maskRun_;
  DrawStats stats_;
  long long frame_ = 0;
};

}  // namespace engine::sdl
