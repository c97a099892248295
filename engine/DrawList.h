#pragma once
// What a frame draws, as plain data: the render model (world sprites, meshes,
// particles) and the UI canvas each append items; the SDL front end turns the
// list into pixels, and headless tests read it to see what is drawn, where
// and in what order. The engine resolves what an item shows (the covered
// polygon of a fill, the laid-out runs of a text), so the front end only
// rasterises that.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// A run of a mesh's triangle indices drawn with one sprite as texture (uvs
// in [0,1] of the sprite, v up). Meshes combined from textured pieces keep one
// section per piece.
struct MeshSection {
  std::string sprite;
  int firstIndex = 0;  // into `triangles`
  int indexCount = 0;
};

// Triangles in local space; colours per vertex (optional), uvs optional.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // 3 indices per triangle
  std::vector<Color> colors;   // empty, or one per vertex
  std::vector<Vector2> uvs;    // empty, or one per vertex
  std::vector<MeshSection> sections;  // empty: all triangles, textured by the item's sprite if any
};

enum class DrawKind { Sprite, Mesh, Text };
enum class DrawSpace { World, Screen };  // world units vs canvas pixels (y up, origin bottom-left)
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// One laid-out piece of a text item: text of one style on one line, or an
// inline sprite, placed by the engine's text layout (ui::LayoutText) in the
// item's local space (y up).
struct DrawTextRun {
  std::string text;       // UTF-8 without markup; empty for an inline sprite
  std::string sprite;     // inline sprite key ("icons/<name>"), or empty
  Color color{1, 1, 1, 1};  // final colour, the item's alpha included
  bool bold = false;
  bool italic = false;
  float size = 0;         // font size in local units
  Rect box;               // left edge and advance; bottom and height of the font (a sprite's square)
  float baseline = 0;     // local y of the line's baseline
};

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  DrawSpace space = DrawSpace::World;
  int layer = 0;         // sorting layer (world) or canvas sorting order (UI)
  int order = 0;         // order within the layer
  uint64_t sequence = 0; // tie-break: submission order
  Matrix4 transform;     // local -> world (World) or local -> canvas pixels (Screen)

  // Sprite / image: a quad of `size` in local units with its pivot at the origin.
  std::string sprite;    // sprite key; empty draws a solid quad
  Vector2 size{1, 1};
  Vector2 pivot{0.5f, 0.5f};
  Color color{1, 1, 1, 1};
  bool flipX = false, flipY = false;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool sliced = false;   // nine-slice (UI panels); border in pixels
  float sliceBorder = 0;
  // The covered part of the quad when filled (ui::FillPolygon): local space,
  // counter-clockwise, a triangle fan from vertex 0; empty when nothing is.
  std::vector<Vector2> fillPolygon;

  // Mesh.
  std::shared_ptr<const MeshData> mesh;

  // Text: laid out inside a box of `size` around the pivot.
  std::string text;      // may hold <color=#RRGGBB>, <b>, <size=N> and <sprite name="x"> tags when richText
  float fontSize = 36;   // canvas pixels (Screen) or tenths of a world unit (World)
  TextAlign align = TextAlign::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  std::vector<DrawTextRun> textRuns;  // the text as laid out by the engine

  // True once fillPolygon / textRuns hold what the fields above describe
  // (ResolveDrawItem; BuildDrawList resolves every item).
  bool resolved = false;

  // Clip rectangle in canvas pixels (UI rect masks); none draws unclipped.
  std::optional<Rect> clip;
  // Sprite masks (world): drawn only inside / outside the union of the masks
  // whose bits are set (bit i = DrawList::masks[i]).
  int maskInteraction = 0;  // 0 none, 1 visible inside mask, 2 visible outside mask
  uint64_t maskBits = 0;

  std::string debugName;    // object name, for tests and the placeholder label
};

struct CameraView {
  Vector2 position{0, 0};   // world centre
  float orthographicSize = 5;  // half the visible height in world units
  Color background{0.98f, 0.92f, 0.84f, 1};
};

// Where renderers put the items they draw: slots the list keeps from frame to
// frame. Add() hands out the next slot holding a default item; writing into
// it reuses the storage its strings and vectors had last frame, so a steady
// frame allocates nothing. (textRuns and fillPolygon keep last frame's
// elements until the item is resolved: a text or fill producer assigns them,
// and they are emptied for items that are neither.) push_back moves a whole
// item in. The vector ends at what was added when the sink goes.
class DrawItemSink {
 public:
  // Fills `items` from slot `from` on (its size: append).
  explicit DrawItemSink(std::vector<DrawItem>& items) : DrawItemSink(items, items.size()) {}
  DrawItemSink(std::vector<DrawItem>& items, size_t from) : items_(items), used_(std::min(from, items.size())) {}
  ~DrawItemSink() { Finish(); }
  DrawItemSink(const DrawItemSink&) = delete;
  DrawItemSink& operator=(const DrawItemSink&) = delete;

  DrawItem& Add();
  void push_back(DrawItem&& item) { Add() = std::move(item); }
  void push_back(const DrawItem& item) { Add() = item; }
  // Items added so far (the ones before `from` included), and one of them.
  size_t size() const { return used_; }
  DrawItem& operator[](size_t i) { return items_[i]; }
  // Takes back items [from, size()) that `keep` refuses, keeping the order of the rest.
  template <typename Keep>
  void Filter(size_t from, Keep keep) {
    size_t w = from;
    for (size_t i = from; i < used_; ++i) {
      if (!keep(items_[i])) continue;
      if (w != i) std::swap(items_[w], items_[i]);
      ++w;
    }
    used_ = w;
  }
  // Drops the slots past what was added.
  void Finish() {
    if (items_.size() > used_) items_.resize(used_);
  }

 private:
  std::vector<DrawItem>& items_;
  size_t used_;
};

struct DrawList {
  CameraView camera;
  int screenWidth = 1080, screenHeight = 1920;  // pixels of the target
  float canvasScale = 1.0f;                     // canvas pixels -> screen pixels
  std::vector<DrawItem> world;  // sorted by (layer, order, sequence) before drawing
  std::vector<DrawItem> ui;     // in canvas draw order
  std::vector<DrawItem> masks;  // world sprite masks (shape = sprite alpha, or a solid quad)
  void SortWorld();
};

}  // namespace engine
