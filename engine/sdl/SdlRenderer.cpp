/*
 * Turns a draw list into SDL calls once per frame. Draw clears the screen, sends world items and
 * then UI items to the sprite, mesh or text routine, and gathers neighbouring world items with
 * equal mask settings into runs that are clipped or composited. The routines place points through
 * one Mapper per frame and take sprite textures from a cache whose entries carry the frame they
 * were last used in, which decides what is later dropped. Vertex, key and pixel buffers are
 * members reused between draws, so their contents last only until the next use.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/Log.h"
#include "engine/RenderWorld.h"
#include "engine/Sprites.h"
#include "engine/ui/TextLayout.h"

namespace engine::sdl {

namespace {
constexpr float kPi = 3.14159265f;

SDL_Color ToSdl(Color c) {
  // Clamps before converting, since a float outside the byte's range has no defined result, and
  // rounds to nearest: 0.5 becomes 128.
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
float Len(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

struct SdlRenderer::Geometry {
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  // Corners must be given in order around the quad: the two triangles share the diagonal from a to
  // c.
  void Quad(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d) {
    int base = static_cast<int>(v.size());
    v.push_back(a); v.push_back(b); v.push_back(c); v.push_back(d);
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  void Draw(SDL_Renderer* r, SDL_Texture* t) const {
    if (!idx.empty()) SDL_RenderGeometry(r, t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
  }
};

// Maps an item's local points to screen pixels (y down).
struct SdlRenderer::Mapper {
  float W, H;
  float ppu, cx, cy;   // world
  float canvasScale;   // canvas
  Vector2 ToScreen(const DrawItem& d, Vector3 local) const {
    Vector3 p = d.transform.MultiplyPoint(local);
    // World points are measured from the camera, which sits at the screen's centre; canvas points
    // from the bottom-left corner. With H = 960 and an orthographic size of 5, ppu is 96, so a
    // point one unit above the camera lands at y = 384.
    if (d.space == DrawSpace::World) return {W / 2 + (p.x - cx) * ppu, H / 2 - (p.y - cy) * ppu};
    return {p.x * canvasScale, H - p.y * canvasScale};
  }
};

// Rounds a width up in steps of an eighth of the power of two at or below it, so a sprite that
// grows smoothly shares a few textures instead of being rasterised at every pixel size. 100 has
// step 8 and gives 104; 300 has step 32 and gives 320. Zero, negative and NaN widths give 1.
int SdlRenderer::BucketSize(float px) {
  if (!(px > 0)) return 1;
  int n = static_cast<int>(std::ceil(px));
  if (n <= 16) return std::max(n, 1);
  int step = 1 << std::max(0, static_cast<int>(std::floor(std::log2(static_cast<float>(n)))) - 3);
  return (n + step - 1) / step * step;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : r_(renderer), text_(renderer), geometry_(std::make_unique<Geometry>()) {
  // SDL reads this hint when a texture is created, so it is set before the cache holds any. "1"
  // asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlRenderer::~SdlRenderer() {
  for (auto& [k, t] : textures_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (SDL_Texture* t : {maskContent_, maskShape_, maskOut_})
    if (t) SDL_DestroyTexture(t);
}

SdlRenderer::CachedTexture* SdlRenderer::PlaceholderTexture() {
  static const char* kSvg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
      "<rect x='3' y='3' width='94' height='94' rx='16' fill='#FF00FF' fill-opacity='0.75' stroke='#A000A0' "
      "stroke-width='5'/></svg>";
  // The leading control byte keeps this entry apart from sprite keys, and both clean-up passes use
  // it to leave the entry alone. A failed load is cached with a null tex, so callers test tex as
  // well.
  auto it = textures_.find("\x01placeholder");
  if (it != textures_.end()) return &it->second;
  CachedTexture ct;
  SDL_RWops* rw = SDL_RWFromConstMem(kSvg, static_cast<int>(std::strlen(kSvg)));
  if (SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 100, 100)) {
    ct.tex = SDL_CreateTextureFromSurface(r_, s);
    ct.w = s->w;
    ct.h = s->h;
    SDL_FreeSurface(s);
  }
  SDL_RWclose(rw);
  return &textures_.emplace("\x01placeholder", ct).first->second;
}

// Finds or makes a sprite's texture and stamps it with the current frame; null means the sprite is
// unknown or no texture could be made. A runtime sprite has one texture at its own size, refilled
// when its pixels change, and ignores scale. A file sprite has one texture for each width bucket.
SdlRenderer::CachedTexture* SdlRenderer::Texture(const std::string& key, float scale) {
  const SpriteInfo& info = Sprites::Get(key);
  if (!info.found) return nullptr;
  if (info.runtime) {
    auto sprite = Sprites::GetRuntime(key);
    const Texture2D* tx = sprite ? sprite->texture.get() : nullptr;
    if (!tx || tx->width() <= 0 || tx->height() <= 0) return nullptr;
    key_.clear();  // reused: a cached texture costs no allocation
    key_.push_back('\x02');
    key_.append(key);
    auto found = textures_.find(key_);
    CachedTexture& ct = found != textures_.end() ? found->second : textures_[key_];
    // A new size needs a new texture. Its version is reset to 0, which differs from the versions
    // computed below, so the pixels are uploaded at once.
    if (!ct.tex || ct.w != tx->width() || ct.h != tx->height()) {
      if (ct.tex) SDL_DestroyTexture(ct.tex);
      ct.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, tx->width(), tx->height());
      ct.w = tx->width();
      ct.h = tx->height();
      ct.version = 0;
      if (ct.tex) SDL_SetTextureBlendMode(ct.tex, SDL_BLENDMODE_BLEND);
    }
    // The added 1 makes a texture that was never applied version 1, so it too is uploaded the
    // first time.
    uint64_t version = static_cast<uint64_t>(tx->applyCount()) + 1;
    if (ct.tex && ct.version != version) {
      // Texture2D rows run from the bottom; SDL's from the top
      const auto& px = tx->GetPixels32();
      std::vector<uint8_t>& rows = upload_;
      rows.resize(px.size() * 4);
      for (int y = 0; y < ct.h; ++y)
        for (int x = 0; x < ct.w; ++x) {
          const Color32& c = px[static_cast<size_t>(y) * ct.w + x];
          uint8_t* o = &rows[(static_cast<size_t>(ct.h - 1 - y) * ct.w + x) * 4];
          // On a little-endian machine ABGR8888 lies in memory as the bytes R, G, B, A.
          o[0] = c.r; o[1] = c.g; o[2] = c.b; o[3] = c.a;
        }
      SDL_UpdateTexture(ct.tex, nullptr, rows.data(), ct.w * 4);
      ct.version = version;
    }
    ct.lastUsed = frame_;
    return ct.tex ? &ct : nullptr;
  }
  int w = BucketSize(info.pixelSize.x * scale);
  w = std::min(w, 4096);
  // The height follows from the bucketed width, not from scale, to keep the aspect: a 200 x 100
  // sprite at scale 0.55 gets width 112 and height 56.
  int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * info.pixelSize.y / info.pixelSize.x)));
  h = std::min(h, 4096);
  char buf[32];
  std::snprintf(buf, sizeof buf, "#%d", w);
  key_.clear();
  key_.append(key);
  // The width is part of the key, so one sprite can be cached at several sizes.
  key_.append(buf);
  const std::string& k = key_;
  auto it = textures_.find(k);
  if (it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex ? &it->second : nullptr;
  }
  CachedTexture ct;
  SDL_RWops* rw = SDL_RWFromFile(info.path.c_str(), "rb");
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) {
    Log::ErrorOnce("svg:" + key, "Cannot rasterise sprite '" + key + "': " + IMG_GetError());
  } else {
    ct.tex = SDL_CreateTextureFromSurface(r_, s);
    ct.w = s->w;
    ct.h = s->h;
    SDL_FreeSurface(s);
    if (ct.tex) SDL_SetTextureBlendMode(ct.tex, SDL_BLENDMODE_BLEND);
    ++stats_.rasterised;
  }
  ct.lastUsed = frame_;
  // Failures are stored too, so a file that cannot be rasterised is not read again every frame
  // while its entry lasts.
  auto& slot = textures_.emplace(k, ct).first->second;
  return slot.tex ? &slot : nullptr;
}

void SdlRenderer::DropUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Entries drawn in the latest Draw carry frame_ itself and stay. Called before the first use
    // of a frame's textures, this would drop nearly all of them.
    if (it->first[0] != '\x01' && it->second.lastUsed < frame_) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::Evict() {
  // Looks through the cache every 120 frames for entries idle for more than 600. One last used in
  // frame 1 is kept at frame 600, with 599 idle frames, and dropped at frame 720.
  if (frame_ % 120 != 0) return;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->first[0] != '\x01' && frame_ - it->second.lastUsed > 600) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::DrawPlaceholder(const DrawItem& d, const Mapper&, const Vector2 c[4]) {
  ++stats_.placeholders;
  CachedTexture* ph = PlaceholderTexture();
  // The placeholder fills the upright box around the four corners, so a rotated item still gets a
  // readable label.
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x); maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y); maxY = std::max(maxY, c[i].y);
  }
  SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
  if (ph && ph->tex) {
    SDL_SetTextureAlphaMod(ph->tex, ToSdl(d.color).a);
    SDL_RenderCopyF(r_, ph->tex, nullptr, &dst);
  }
  std::string label = d.sprite.substr(d.sprite.find_last_of('/') == std::string::npos ? 0 : d.sprite.find_last_of('/') + 1);
  // The size is limited by the box's height and by the room for each character, then held between
  // 8 and 28 pixels. For 10 characters in a 200 x 100 box the limits are 22 and 32, giving 22.
  float px = std::clamp(std::min(dst.h * 0.22f, 1.6f * dst.w / static_cast<float>(std::max<size_t>(label.size(), 1))), 8.0f, 28.0f);
  if (!text_.ready()) return;
  ui::TextLayoutRequest req;
  req.text = label;
  req.fontSize = px;
  req.richText = false;
  req.box = {0, 0, dst.w, dst.h};  // y up from the box's bottom; one line
  req.align = TextAlign::MiddleCenter;
  ui::TextLayout layout = ui::LayoutText(req, text_.Metrics());
  // The layout was made in pixels, hence the scale of 1; only y is turned over.
  DrawRuns(layout.runs, [&](Vector2 p) { return Vector2{dst.x + p.x, dst.y + dst.h - p.y}; }, 1.0f);
}

void SdlRenderer::DrawSprite(const DrawItem& d, const Mapper& m) {
  if (d.color.a <= 0.0f) return;
  const float x0 = -d.pivot.x * d.size.x, y0 = -d.pivot.y * d.size.y, x1 = x0 + d.size.x, y1 = y0 + d.size.y;
  // Corners run bottom-left, bottom-right, top-right, top-left in local space, so u below follows
  // the local x axis and v the local y axis on screen. Their lengths are the drawn size in pixels.
  Vector2 c[4] = {m.ToScreen(d, {x0, y0, 0}), m.ToScreen(d, {x1, y0, 0}), m.ToScreen(d, {x1, y1, 0}),
                  m.ToScreen(d, {x0, y1, 0})};
  Vector2 u = c[1] - c[0], v = c[3] - c[0];
  float pw = Len(u), ph = Len(v);
  if (pw < 0.25f || ph < 0.25f) return;
  ++stats_.sprites;
  SDL_Color col = ToSdl(d.color);
  SDL_Texture* tex = nullptr;
  const SpriteInfo* infoPtr = nullptr;
  if (!d.sprite.empty()) {
    const SpriteInfo& info = Sprites::Get(d.sprite);
    if (!info.found) {
      DrawPlaceholder(d, m, c);
      return;
    }
    infoPtr = &info;
    // texture scale: drawn pixels per natural pixel (sliced: the border keeps its size)
    float pixPerLocal = pw / std::max(d.size.x, 1e-6f);
    // The larger of the two ratios is used so that neither axis lacks detail: a 100 x 100 sprite
    // drawn at 200 x 50 asks for scale 2.
    float scale = d.sliced ? pixPerLocal / info.pixelsPerUnit : std::max(pw / info.pixelSize.x, ph / info.pixelSize.y);
    if (d.space == DrawSpace::Screen && d.sliced) scale = pixPerLocal;  // canvas pixels are sprite pixels
    CachedTexture* t = Texture(d.sprite, scale);
    if (!t) {
      DrawPlaceholder(d, m, c);
      return;
    }
    tex = t->tex;
    // The tint stays on the cached texture, which other items share, so it has to be set before
    // each use.
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
  }

  // What of the quad shows: nine slices (the fill is ignored), the engine's
  // fill polygon, or all of it.
  enum class Shape { Whole, Slices, Polygon };
  // Slicing needs a border and a known sprite. A sliced item lacking either falls through to the
  // fill polygon or the whole quad.
  const Shape shape = d.sliced && d.sliceBorder > 0 && infoPtr ? Shape::Slices
                      : d.fill != FillMethod::None        ? Shape::Polygon
                                                          : Shape::Whole;
  const std::vector<Vector2>& poly = d.fillPolygon;
  if (shape == Shape::Polygon && poly.size() < 3) return;  // nothing covered
  const bool simple = shape == Shape::Whole && !d.sliced && tex;
  float dot = u.x * v.x + u.y * v.y;
  // SDL can rotate and flip a copied rectangle but not shear it, so this path needs u and v to be
  // perpendicular within a small tolerance. Sheared quads go on to the triangles.
  if (simple && std::fabs(dot) <= 1e-3f * pw * ph) {
    float angle = std::atan2(u.y, u.x) * 180.0f / kPi;
    // image "down" after rotating by angle, against where local -y lands
    float rad = angle * kPi / 180.0f;
    Vector2 down{-std::sin(rad), std::cos(rad)};
    // True when the transform mirrors the quad. With x scaled by -1, u points left and the angle
    // is 180, so image down points up while local -y still points down: a half turn plus a
    // vertical flip equals the horizontal mirror. A mirrored transform and flipY cancel each other
    // below.
    bool vflip = (down.x * -v.x + down.y * -v.y) < 0;
    int flip = SDL_FLIP_NONE;
    if (d.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (vflip != d.flipY) flip |= SDL_FLIP_VERTICAL;
    Vector2 centre = c[0] + (u + v) * 0.5f;
    SDL_FRect dst{centre.x - pw / 2, centre.y - ph / 2, pw, ph};
    if (angle == 0.0f && flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, tex, nullptr, &dst);
    else SDL_RenderCopyExF(r_, tex, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // A fill polygon that is an upright rectangle (bar fills, full fills).
  float px0 = 0, py0 = 0, px1 = 0, py1 = 0;
  bool polyIsRect = false;
  if (shape == Shape::Polygon && poly.size() == 4) {
    px0 = px1 = poly[0].x;
    py0 = py1 = poly[0].y;
    for (const auto& p : poly) {
      px0 = std::min(px0, p.x); px1 = std::max(px1, p.x);
      py0 = std::min(py0, p.y); py1 = std::max(py1, p.y);
    }
    polyIsRect = true;
    // Each corner must lie on an extreme of both axes. The exact comparison works because the
    // extremes were copied from these same points; a slanted quad fails and is drawn as triangles.
    for (const auto& p : poly) polyIsRect = polyIsRect && (p.x == px0 || p.x == px1) && (p.y == py0 || p.y == py1);
  }
  // Texture coordinates of a local point: u from the left, v from the top.
  auto tu = [&](float lx) { return (lx - x0) / d.size.x; };
  auto tv = [&](float ly) { return 1 - (ly - y0) / d.size.y; };
  float bl = 0, tb = 0, tbv = 0;  // slices: border in local units and in texture space
  if (shape == Shape::Slices) {
    const SpriteInfo& info = *infoPtr;
    bl = d.sliceBorder / (d.space == DrawSpace::Screen ? 1.0f : info.pixelsPerUnit);
    // Opposite borders may not overlap, so each is held to half the shorter side. A 20 pixel
    // border at 100 pixels per unit is 0.2 units, but 0.15 on an item 0.3 units high.
    bl = std::min({bl, d.size.x / 2, d.size.y / 2});
    tb = std::min(0.5f, d.sliceBorder / info.pixelSize.x);
    tbv = std::min(0.5f, d.sliceBorder / info.pixelSize.y);
  }
  // The four cuts along each axis bound three columns and three rows. ys rises from the bottom
  // while vs falls from 1, because texture v is measured from the top.
  const float xs[4] = {x0, x0 + bl, x1 - bl, x1}, ys[4] = {y0, y0 + bl, y1 - bl, y1};
  const float us[4] = {0, tb, 1 - tb, 1}, vs[4] = {1, 1 - tbv, tbv, 0};
  // Axis-aligned, unflipped sliced panels and bar fills: plain copies of
  // texture rectangles (much cheaper than triangles in the software renderer).
  const bool upright = tex && !d.flipX && !d.flipY && u.x > 0 && v.y < 0 && std::fabs(u.y) < 1e-3f &&
                       std::fabs(v.x) < 1e-3f;
  if (upright && (shape == Shape::Slices || (shape == Shape::Whole && d.sliced) || polyIsRect)) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float kx = pw / d.size.x, ky = ph / d.size.y;  // pixels per local unit
    // local (lx, ly) -> screen; texture (tu, tv) from the top-left in 0..1
    auto copy = [&](float ax, float ay, float bx, float by, float u0, float v0, float u1, float v1) {
      // c[0] is the bottom-left corner on screen, so the destination's top comes from the higher
      // local edge, by. For the same reason v1, the smaller v, gives the source's top.
      SDL_FRect dst{c[0].x + (ax - x0) * kx, c[0].y - (by - y0) * ky, (bx - ax) * kx, (by - ay) * ky};
      SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))), static_cast<int>(std::lround(v1 * static_cast<float>(th))),
                   static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                   static_cast<int>(std::lround((v0 - v1) * static_cast<float>(th)))};
      // Borders that round to no texture pixels are left out.
      if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
      SDL_RenderCopyF(r_, tex, &src, &dst);
    };
    if (shape == Shape::Slices) {
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) copy(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
    } else if (shape == Shape::Whole) {
      copy(x0, y0, x1, y1, 0, 1, 1, 0);
    } else {
      // A bar filled over its left half has tu values 0 and 0.5, so it copies the left half of the
      // texture without squeezing the whole image into the bar.
      copy(px0, py0, px1, py1, tu(px0), tv(py0), tu(px1), tv(py1));
    }
    return;
  }
  // General path: triangles with texture coordinates.
  Geometry& g = *geometry_;
  g.v.clear();
  g.idx.clear();
  auto vert = [&](float lx, float ly, float su, float sv) {
    // Flips turn the texture coordinates over and leave the vertices in place, so the covered area
    // does not change.
    if (d.flipX) su = 1 - su;
    if (d.flipY) sv = 1 - sv;
    su = std::clamp(su, 0.0f, 1.0f);  // SDL refuses coordinates outside the texture
    sv = std::clamp(sv, 0.0f, 1.0f);
    Vector2 p = m.ToScreen(d, {lx, ly, 0});
    return SDL_Vertex{{p.x, p.y}, col, {su, sv}};
  };
  // (lx,ly) local, (su,sv) texture with v from the top
  auto rect = [&](float ax, float ay, float bx, float by, float u0, float v0, float u1, float v1) {
    g.Quad(vert(ax, ay, u0, v0), vert(bx, ay, u1, v0), vert(bx, by, u1, v1), vert(ax, by, u0, v1));
  };
  if (shape == Shape::Slices) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) rect(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
  } else if (shape == Shape::Polygon) {
    for (const auto& p : poly) g.v.push_back(vert(p.x, p.y, tu(p.x), tv(p.y)));
    // A fan from the first point: five points give (0,1,2), (0,2,3) and (0,3,4). It covers the
    // polygon correctly only if every edge can be seen from that point, as in a convex shape.
    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
      for (int i : {0, k, k + 1}) g.idx.push_back(i);
  } else {
    rect(x0, y0, x1, y1, 0, 1, 1, 0);
  }
  g.Draw(r_, tex);
}

void SdlRenderer::DrawMesh(const DrawItem& d, const Mapper& m) {
  if (!d.mesh || d.color.a <= 0.0f) return;
  const MeshData& mesh = *d.mesh;
  ++stats_.meshes;
  std::vector<SDL_Vertex>& verts = meshVerts_;
  verts.resize(mesh.vertices.size());
  // Measured along local x; it picks the texture size for the sections and does not affect vertex
  // positions.
  float pixPerLocal = Len(m.ToScreen(d, {1, 0, 0}) - m.ToScreen(d, {0, 0, 0}));
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vector2 p = m.ToScreen(d, mesh.vertices[i]);
    // Vertices without a colour of their own take the item's. The tint goes into the vertices
    // here, which is why the texture tint is reset to white below.
    Color c = i < mesh.colors.size() ? Mul(mesh.colors[i], d.color) : d.color;
    Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
    // Mesh v runs from the bottom and SDL's from the top. Clamping keeps coordinates within the
    // range SDL accepts, so textures do not repeat.
    verts[i] = SDL_Vertex{{p.x, p.y}, ToSdl(c), {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(1 - uv.y, 0.0f, 1.0f)}};
  }
  auto drawRange = [&](const std::string& sprite, int first, int count) {
    if (count <= 0) return;
    SDL_Texture* tex = nullptr;
    bool missing = false;
    if (!sprite.empty() && !mesh.uvs.empty()) {
      const SpriteInfo& info = Sprites::Get(sprite);
      if (CachedTexture* t = info.found ? Texture(sprite, pixPerLocal / info.pixelsPerUnit) : nullptr) {
        tex = t->tex;
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
      } else {
        missing = true;
      }
    }
    if (missing) {  // a magenta fill shows the gap
      // Works on a copy, because later sections still need the real vertex colours.
      std::vector<SDL_Vertex> mv(verts);
      for (auto& v : mv) v.color = SDL_Color{255, 0, 255, v.color.a};
      SDL_RenderGeometry(r_, nullptr, mv.data(), static_cast<int>(mv.size()), mesh.triangles.data() + first, count);
      return;
    }
    // Indices refer to the whole mesh, so all vertices are passed even when a section draws a few
    // triangles.
    SDL_RenderGeometry(r_, tex, verts.data(), static_cast<int>(verts.size()), mesh.triangles.data() + first, count);
  };
  // A mesh without sections is drawn as one range with the item's sprite; otherwise a section that
  // names no sprite uses the item's.
  if (mesh.sections.empty()) drawRange(d.sprite, 0, static_cast<int>(mesh.triangles.size()));
  for (const auto& s : mesh.sections) drawRange(s.sprite.empty() ? d.sprite : s.sprite, s.firstIndex, s.indexCount);
}

void SdlRenderer::DrawText(const DrawItem& d, const Mapper& m) {
  if (d.textRuns.empty() || d.color.a <= 0.0f) return;
  float scale = Len(m.ToScreen(d, {1, 0, 0}) - m.ToScreen(d, {0, 0, 0}));  // pixels per local unit
  if (DrawRuns(d.textRuns, [&](Vector2 p) { return m.ToScreen(d, {p.x, p.y, 0}); }, scale) > 0) ++stats_.texts;
}

// Draws laid-out runs for text items and placeholder labels alike; toScreen hides the difference
// in their coordinates. The result counts the runs drawn, so blank, fully transparent or
// unavailable ones do not make an item count as text.
int SdlRenderer::DrawRuns(const std::vector<DrawTextRun>& runs, const std::function<Vector2(Vector2)>& toScreen,
                          float pixelsPerLocal) {
  int drawn = 0;
  for (const auto& r : runs) {
    if (r.color.a <= 0.0f) continue;
    SDL_Color col = ToSdl(r.color);
    if (!r.sprite.empty()) {
      // The sprite at the run's height, keeping its aspect, from the run's left.
      const SpriteInfo& info = Sprites::Get(r.sprite);
      if (!info.found) continue;
      Vector2 a = toScreen({r.box.x, r.box.yMax()}), b = toScreen({r.box.xMax(), r.box.y});
      float h = std::fabs(b.y - a.y);
      // The width comes from the height and the sprite's aspect, not from the run's box: a 40 x 20
      // sprite in a run 30 pixels high is 60 wide.
      SDL_FRect sd{std::min(a.x, b.x), std::min(a.y, b.y), h * info.pixelSize.x / info.pixelSize.y, h};
      if (CachedTexture* t = h > 0 ? Texture(r.sprite, h / info.pixelSize.y) : nullptr) {
        SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->tex, col.a);
        SDL_RenderCopyF(r_, t->tex, nullptr, &sd);
        ++drawn;
      }
      continue;
    }
    if (r.text.find_first_not_of(" \t") == std::string::npos) continue;  // no ink
    int px = static_cast<int>(std::lround(r.size * pixelsPerLocal));
    const RunTexture* t = text_.Run(r.text, px, r.bold, r.italic, r.color);
    if (!t) continue;
    // whole pixels keep the glyphs sharp
    Vector2 o = toScreen({r.box.x, r.baseline});
    // The run is placed by its baseline: a baseline at 100.4 with an ascent of 18 puts the
    // texture's top at 82.
    SDL_FRect dst{std::round(o.x), std::round(o.y) - static_cast<float>(t->ascent), static_cast<float>(t->width),
                  static_cast<float>(t->height)};
    // The run's colour was handed to text_.Run, so only its alpha is applied here.
    SDL_SetTextureAlphaMod(t->texture, col.a);
    SDL_RenderCopyF(r_, t->texture, nullptr, &dst);
    ++drawn;
  }
  return drawn;
}

void SdlRenderer::DrawItemAny(const DrawItem& d, const Mapper& m) {
  // A hand-made item (not from BuildDrawList) is resolved by the engine here.
  std::optional<DrawItem> own;
  const DrawItem* item = &d;
  if (!d.resolved && (d.kind == DrawKind::Text || d.fill != FillMethod::None)) {
    // The caller's item is const, so a copy is resolved. It lives in own until the switch below
    // has drawn it.
    own.emplace(d);
    ResolveDrawItem(*own);
    item = &*own;
  }
  switch (item->kind) {
    case DrawKind::Sprite: DrawSprite(*item, m); break;
    case DrawKind::Mesh: DrawMesh(*item, m); break;
    case DrawKind::Text: DrawText(*item, m); break;
  }
}

namespace {
// The pixels an item's quad covers on screen, widened by one for filtering;
// empty when nothing of it is on a W x H screen.
SDL_Rect QuadBounds(const Vector2 c[4], int W, int H) {
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x); x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y); y1 = std::max(y1, c[i].y);
  }
  // Corners from 10.3 to 20.6 give pixels 9 up to but not including 22. Clamping to the screen can
  // leave nothing, which is tested below.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(W, static_cast<int>(std::ceil(x1)) + 1), iy1 = std::min(H, static_cast<int>(std::ceil(y1)) + 1);
  if (ix1 <= ix0 || iy1 <= iy0) return {0, 0, 0, 0};
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  // An empty rectangle adds nothing, so a caller can start from a zero one and gather masks in a
  // loop.
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect r;
  SDL_UnionRect(&a, &b, &r);
  return r;
}
}  // namespace

void SdlRenderer::DrawRunClipped(const std::vector<const DrawItem*>& run, const Mapper& m, const SDL_Rect& clip) {
  if (clip.w <= 0 || clip.h <= 0) return;
  SDL_RenderSetClipRect(r_, &clip);
  for (auto* d : run) DrawItemAny(*d, m);
  // The clip is removed, not restored, so this must not be used while another clip is meant to
  // stay in force.
  SDL_RenderSetClipRect(r_, nullptr);
}

// Draws the run everywhere but inside `hole` (four bands around it).
void SdlRenderer::DrawRunAround(const std::vector<const DrawItem*>& run, const Mapper& m, const SDL_Rect& hole) {
  const int W = static_cast<int>(m.W), H = static_cast<int>(m.H);
  if (hole.w <= 0 || hole.h <= 0) {
    for (auto* d : run) DrawItemAny(*d, m);
    return;
  }
  // The bands do not overlap, so items drawn up to four times still touch each pixel once. On a
  // 100 x 100 screen, a 40 x 50 hole at (20, 30) leaves bands of 100 x 30, 100 x 20, 20 x 50 and
  // 40 x 50.
  DrawRunClipped(run, m, {0, 0, W, hole.y});
  DrawRunClipped(run, m, {0, hole.y + hole.h, W, H - hole.y - hole.h});
  DrawRunClipped(run, m, {0, hole.y, hole.x, hole.h});
  DrawRunClipped(run, m, {hole.x + hole.w, hole.y, W - hole.x - hole.w, hole.h});
}

// Draws items that share one mask setting, by the cheapest way that fits: a clip rectangle for one
// solid upright mask, plain drawing or nothing when no mask is on screen, and otherwise a
// composite of two offscreen images read back to memory. Both settings are taken from the first
// item, so the run must be non-empty and uniform, as Draw builds it.
void SdlRenderer::DrawMaskedRun(const DrawList& list, const std::vector<const DrawItem*>& run, const Mapper& m) {
  ++stats_.maskedRuns;
  const int W = static_cast<int>(m.W), H = static_cast<int>(m.H);
  const bool inside = run.front()->maskInteraction == 1;
  const uint64_t bits = run.front()->maskBits;

  // Where the masks are on screen; a single solid upright mask is a clip rectangle.
  SDL_Rect bounds{0, 0, 0, 0};
  int count = 0;
  bool rect = false;
  SDL_Rect exact{0, 0, 0, 0};
  // Bit i of maskBits selects list.masks[i], so masks past the 64th are not considered.
  for (size_t i = 0; i < list.masks.size() && i < 64; ++i) {
    if (!(bits & (uint64_t{1} << i))) continue;
    const DrawItem& mk = list.masks[i];
    const float x0 = -mk.pivot.x * mk.size.x, y0 = -mk.pivot.y * mk.size.y, x1 = x0 + mk.size.x, y1 = y0 + mk.size.y;
    const Vector2 c[4] = {m.ToScreen(mk, {x0, y0, 0}), m.ToScreen(mk, {x1, y0, 0}), m.ToScreen(mk, {x1, y1, 0}),
                          m.ToScreen(mk, {x0, y1, 0})};
    bounds = Union(bounds, QuadBounds(c, W, H));
    ++count;
    const bool upright = std::fabs(c[0].y - c[1].y) < 1e-3f && std::fabs(c[0].x - c[3].x) < 1e-3f;
    // This describes the latest mask only and is used below just when there is exactly one.
    rect = mk.sprite.empty() && upright;
    if (rect) {
      // the pixels the solid quad's triangles fill (the software fill truncates its corners)
      auto edge = [](float v, int lim) { return std::clamp(static_cast<int>(std::floor(v)), 0, lim); };
      int ax = edge(std::min(c[0].x, c[1].x), W), bx = edge(std::max(c[0].x, c[1].x), W);
      int ay = edge(std::min(c[0].y, c[3].y), H), by = edge(std::max(c[0].y, c[3].y), H);
      exact = {ax, ay, bx - ax, by - ay};
    }
  }
  if (count == 1 && rect) {
    if (inside) DrawRunClipped(run, m, exact);
    else DrawRunAround(run, m, exact);
    return;
  }
  if (bounds.w <= 0 || bounds.h <= 0) {  // no mask on screen
    if (!inside)
      for (auto* d : run) DrawItemAny(*d, m);
    return;
  }

  // Composited in software, inside the masks' bounds only.
  if (!maskContent_ || maskW_ != W || maskH_ != H) {
    for (SDL_Texture** t : {&maskContent_, &maskShape_, &maskOut_})
      if (*t) SDL_DestroyTexture(*t);
    maskContent_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    maskShape_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, H);
    // This one is filled from memory rather than drawn into, hence streaming access.
    maskOut_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, W, H);
    maskW_ = W;
    maskH_ = H;
    if (maskOut_) SDL_SetTextureBlendMode(maskOut_, SDL_BLENDMODE_BLEND);
  }
  if (!maskContent_ || !maskShape_ || !maskOut_) {  // no targets: draw unmasked inside, nothing outside
    if (!inside)
      for (auto* d : run) DrawItemAny(*d, m);
    return;
  }
  // Outside the bounds no mask can hide anything, so that part goes straight to the screen and
  // only the bounds are composited.
  if (!inside) DrawRunAround(run, m, bounds);
  const size_t n = static_cast<size_t>(bounds.w) * static_cast<size_t>(bounds.h);
  // These buffers grow and do not shrink, so n, not their size, is the number of valid pixels.
  if (maskContentPixels_.size() < n) maskContentPixels_.resize(n);
  if (maskShapePixels_.size() < n) maskShapePixels_.resize(n);
  uint32_t* content = maskContentPixels_.data();
  uint32_t* shape = maskShapePixels_.data();
  // Blending is off for the fill, since a fully transparent colour blended in would change
  // nothing. The clip stays set, which keeps the items drawn next inside the bounds.
  auto clearBounds = [&] {
    SDL_RenderSetClipRect(r_, &bounds);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderFillRect(r_, &bounds);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  };
  SDL_SetRenderTarget(r_, maskContent_);
  clearBounds();
  for (auto* d : run) DrawItemAny(*d, m);
  // Read before the target changes, because SDL reads from the current one.
  SDL_RenderReadPixels(r_, &bounds, SDL_PIXELFORMAT_ARGB8888, content, bounds.w * 4);
  SDL_SetRenderTarget(r_, maskShape_);
  clearBounds();
  for (size_t i = 0; i < list.masks.size() && i < 64; ++i) {
    if (!(bits & (uint64_t{1} << i))) continue;
    maskItem_ = list.masks[i];
    // Only the mask's shape counts, not its tint. White also gives full alpha, as DrawSprite skips
    // an item with none.
    maskItem_.color = Color::white();
    DrawSprite(maskItem_, m);
  }
  SDL_RenderReadPixels(r_, &bounds, SDL_PIXELFORMAT_ARGB8888, shape, bounds.w * 4);
  SDL_SetRenderTarget(r_, nullptr);
  // content is alpha-accumulated over transparent black: divide the colour back out
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = content[i];
    uint32_t ca = c >> 24;
    // Nothing was drawn here; the pixel stays transparent and the division by ca is avoided.
    if (!ca) continue;
    uint32_t ma = shape[i] >> 24;
    uint32_t k = inside ? ma : 255 - ma;
    // The masks' coverage scales the alpha, inverted for items shown outside. Content alpha 128
    // under mask alpha 255 stays 128 inside and becomes 0 outside. A stored red of 64 at alpha 128
    // was 128 before blending, which un gives back.
    uint32_t a = ca * k / 255;
    auto un = [ca](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + ca / 2) / ca); };
    uint32_t r = un((c >> 16) & 255), g = un((c >> 8) & 255), b = un(c & 255);
    content[i] = (a << 24) | (r << 16) | (g << 8) | b;
  }
  // Rows in content are packed to the bounds' width, not the screen's, so the pitch uses bounds.w.
  SDL_UpdateTexture(maskOut_, &bounds, content, bounds.w * 4);
  SDL_RenderCopy(r_, maskOut_, &bounds, &bounds);
}

void SdlRenderer::Draw(const DrawList& list) {
  // Advanced before any texture is fetched, so that all textures of this frame get the same new
  // stamp.
  ++frame_;
  stats_ = DrawStats{};
  int W = 0, H = 0;
  SDL_GetRendererOutputSize(r_, &W, &H);
  if (W <= 0 || H <= 0) { W = list.screenWidth; H = list.screenHeight; }
  Mapper m;
  m.W = static_cast<float>(W);
  m.H = static_cast<float>(H);
  // The orthographic size is half the visible height in world units. The lower limit avoids a
  // division by zero.
  m.ppu = m.H / (2.0f * std::max(list.camera.orthographicSize, 1e-4f));
  m.cx = list.camera.position.x;
  m.cy = list.camera.position.y;
  m.canvasScale = list.canvasScale;
  SDL_Color bg = ToSdl(list.camera.background);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_RenderClear(r_);

  const bool canMask = SDL_RenderTargetSupported(r_);
  for (size_t i = 0; i < list.world.size();) {
    const DrawItem& d = list.world[i];
    if (d.maskInteraction == 0 || d.maskBits == 0) {
      if (d.maskInteraction != 1) DrawItemAny(d, m);  // inside no mask at all: hidden
      ++i;
      continue;
    }
    std::vector<const DrawItem*>& run = maskRun_;
    run.clear();
    size_t j = i;
    // Only neighbours are joined, which keeps the drawing order. Items that alternate between mask
    // settings therefore make one run each.
    while (j < list.world.size() && list.world[j].maskInteraction == d.maskInteraction &&
           list.world[j].maskBits == d.maskBits)
      run.push_back(&list.world[j++]);
    // Without render targets no masking is done: items meant for outside are drawn in full and
    // those meant for inside are left out.
    if (canMask) DrawMaskedRun(list, run, m);
    else if (d.maskInteraction == 2) for (auto* p : run) DrawItemAny(*p, m);
    i = j;
  }

  for (const auto& d : list.ui) {
    if (d.clip) {
      const Rect& c = *d.clip;
      // The clip's top edge is its highest canvas y. With H = 960 and canvasScale 1, a clip at y
      // 100 with height 200 starts at screen y 660. Rounding the origin down and the size up
      // avoids trimming most partly covered edge pixels.
      SDL_Rect r{static_cast<int>(std::floor(c.x * m.canvasScale)),
                 static_cast<int>(std::floor(m.H - (c.y + c.height) * m.canvasScale)),
                 static_cast<int>(std::ceil(c.width * m.canvasScale)), static_cast<int>(std::ceil(c.height * m.canvasScale))};
      if (r.w <= 0 || r.h <= 0) continue;
      SDL_RenderSetClipRect(r_, &r);
    }
    DrawItemAny(d, m);
    if (d.clip) SDL_RenderSetClipRect(r_, nullptr);
  }
  text_.NextFrame();
  // Eviction comes last, when no draw routine holds a pointer into the cache any more.
  Evict();
}

}  // namespace engine::sdl
