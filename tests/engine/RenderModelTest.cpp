/*
 * Checks how scene components become a draw list. Many tests create game objects, set up
 * renderers, masks, cameras or emitters, call BuildDrawList and compare the items with values
 * worked out by hand; others ask sprites, meshes and cameras directly. The shared fixture boots an
 * empty scene for each test. Runtime sprites, draw contributors, screen size and time scale are
 * reached through static or free functions, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/SortingGroup.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/ui/FillGeometry.h"

using namespace engine;

namespace {

// Sets a portrait screen before booting; the camera test's expected aspect of 0.5625 depends on
// that size. TearDown restores it even when a test that changed it has failed.
class RenderModel : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    runner.runtime().RegisterScene("Empty", [](Scene&) {});
    runner.Boot("Empty");
  }
  void TearDown() override { Screen::SetSize(1080, 1920); }

  // The name comes back as the item's debugName, which is how Names tells items apart. The layer
  // is an index into SortingLayers. Tests that care about the image replace the sprite key
  // afterwards.
  SpriteRenderer* Sprite(const std::string& name, int layer, int order, GameObject* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite("fx/circle");
    sr->SetSortingLayerID(layer);
    sr->SetSortingOrder(order);
    return sr;
  }
  static std::vector<std::string> Names(const DrawList& l) {
    std::vector<std::string> out;
    for (const auto& d : l.world) out.push_back(d.debugName);
    return out;
  }

  HeadlessRunner runner;
};

// Indices follow this list, lowest drawn first, so moving a name changes what covers what. Index 8
// is one past the last of the eight layers.
TEST_F(RenderModel, SortingLayerNamesMatchTheProjectLayers) {
  const std::vector<std::string> expected = {"CookingSceneBG", "CookingSceneTable", "CookingSceneObject",
                                             "CookingSceneFly", "OrderScene", "OrderSceneFly", "UI", "UIFx"};
  EXPECT_EQ(SortingLayers::Names(), expected);
  EXPECT_EQ(SortingLayers::IndexOf("OrderSceneFly"), 5);
  EXPECT_EQ(SortingLayers::IndexOf("Nope"), -1);
  EXPECT_EQ(SortingLayers::NameOf(7), "UIFx");
  EXPECT_EQ(SortingLayers::NameOf(8), "");
}

// An unknown name moves the renderer from layer 4 to layer 0 instead of leaving it where it was,
// and two failed calls give a single error.
TEST_F(RenderModel, LayerByNameAndUnknownNameLogsOnce) {
  auto* sr = Sprite("a", 0, 0);
  sr->SetSortingLayerName("OrderScene");
  EXPECT_EQ(sr->sortingLayerID(), 4);
  EXPECT_EQ(sr->sortingLayerName(), "OrderScene");
  LogCapture cap;
  Log::ResetOnce();
  sr->SetSortingLayerName("Kitchen");
  sr->SetSortingLayerName("Kitchen");
  EXPECT_EQ(sr->sortingLayerID(), 0);
  EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
}

// The layer decides before the order: fly at order -10 still comes last because its layer is 3,
// and bg at order 100 comes first on layer 0. Within layer 2, order -1 puts objA ahead of objB
// although it was created later.
TEST_F(RenderModel, OrderIsLayerThenOrderThenHierarchy) {
  Sprite("fly", 3, -10);
  Sprite("table", 1, 5);
  Sprite("objB", 2, 0);
  Sprite("bg", 0, 100);
  Sprite("objA", 2, -1);
  Sprite("objC", 2, 0);  // same key as objB: later in the hierarchy draws later
  DrawList l = BuildDrawList();
  EXPECT_EQ(Names(l), (std::vector<std::string>{"bg", "table", "objA", "objB", "objC", "fly"}));
  for (size_t i = 0; i < l.world.size(); ++i) EXPECT_EQ(l.world[i].sequence, i);
  DrawList again = l;
  again.SortWorld();
  EXPECT_EQ(Names(again), Names(l));
}

TEST_F(RenderModel, RendererWithoutSpriteDrawsNothing) {
  Sprite("none", 0, 0)->SetSprite("");
  EXPECT_TRUE(BuildDrawList().world.empty());
}

// At first b is left out because it is disabled and child because its parent is inactive. Then the
// parent is switched on and a's object off, which leaves child alone, as b is still disabled.
TEST_F(RenderModel, InactiveObjectsAndDisabledRenderersDrawNothing) {
  auto* a = Sprite("a", 0, 0);
  auto* b = Sprite("b", 0, 1);
  auto* parent = GameObject::Create("parent");
  Sprite("child", 0, 2, parent);
  b->SetEnabled(false);
  parent->SetActive(false);
  EXPECT_EQ(Names(BuildDrawList()), (std::vector<std::string>{"a"}));
  parent->SetActive(true);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Names(BuildDrawList()), (std::vector<std::string>{"child"}));
}

// The item's size is unscaled; position and scale are in its transform. Half of 2.6 is 1.3,
// doubled by the scale to 2.6 and moved by 1. The renderer's bounds() already include the scale
// and are 5.2 wide.
TEST_F(RenderModel, SpriteItemCarriesWhatIsDrawnAndWhere) {
  auto* sr = Sprite("grill", 2, 3);
  sr->SetSprite("kitchen/grill");
  sr->SetColor({1, 0.5f, 0.25f, 0.5f});
  sr->SetFlipX(true);
  sr->transform().SetPosition({1, 2, 0});
  sr->transform().SetLocalScale({2, 2, 1});
  DrawList l = BuildDrawList();
  ASSERT_EQ(l.world.size(), 1u);
  const DrawItem& d = l.world[0];
  EXPECT_EQ(d.kind, DrawKind::Sprite);
  EXPECT_EQ(d.sprite, "kitchen/grill");
  EXPECT_FLOAT_EQ(d.size.x, 2.6f);  // 260 x 180 px at 100 px per unit
  EXPECT_FLOAT_EQ(d.size.y, 1.8f);
  EXPECT_EQ(d.color, (Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_TRUE(d.flipX);
  EXPECT_FALSE(d.flipY);
  Vector3 corner = d.transform.MultiplyPoint({d.size.x / 2, d.size.y / 2, 0});
  EXPECT_FLOAT_EQ(corner.x, 1 + 2.6f);
  EXPECT_FLOAT_EQ(corner.y, 2 + 1.8f);
  Rect b = sr->bounds();
  EXPECT_FLOAT_EQ(b.x, 1 - 2.6f);
  EXPECT_FLOAT_EQ(b.width, 5.2f);
}

// SetSize is remembered but counts only in Sliced mode: the width stays 2.4 until the mode
// changes, then becomes 5 without a second call.
TEST_F(RenderModel, SlicedSizeAndPivotFromSvg) {
  auto* sr = Sprite("bear", 4, 0);
  sr->SetSprite("customers/bear");
  EXPECT_EQ(Sprites::Get("customers/bear").pivot, (Vector2{0.5f, 0.0f}));
  sr->SetSize({5, 5});
  EXPECT_FLOAT_EQ(sr->size().x, 2.4f);  // Simple mode ignores the set size
  sr->SetDrawMode(SpriteDrawMode::Sliced);
  EXPECT_EQ(sr->size(), (Vector2{5, 5}));
  DrawList l = BuildDrawList();
  EXPECT_TRUE(l.world[0].sliced);
  EXPECT_EQ(l.world[0].pivot, (Vector2{0.5f, 0.0f}));
}

// The item keeps the missing key, so the renderer still yields an entry. Two builds and the Exists
// call together give one error.
TEST_F(RenderModel, MissingSpriteIsLoggedOnceAndStillDrawn) {
  LogCapture cap;
  Log::ResetOnce();
  Sprites::ClearCache();
  auto* sr = Sprite("ghost", 0, 0);
  sr->SetSprite("kitchen/does_not_exist");
  DrawList l1 = BuildDrawList();
  DrawList l2 = BuildDrawList();
  ASSERT_EQ(l2.world.size(), 1u);
  EXPECT_EQ(l2.world[0].sprite, "kitchen/does_not_exist");
  EXPECT_FALSE(Sprites::Exists("kitchen/does_not_exist"));
  EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(cap.Contains("kitchen/does_not_exist"));
}

TEST_F(RenderModel, UnsafeSpriteKeysAreRefused) {
  LogCapture cap;
  Log::ResetOnce();
  EXPECT_FALSE(Sprites::Exists("../../etc/passwd"));
  EXPECT_FALSE(Sprites::Exists("/etc/hosts"));
  EXPECT_TRUE(cap.Contains("not a safe asset name"));
}

// Either quote style and a px suffix are accepted, and a viewBox supplies the size when width and
// height are absent. Percentages and negative sizes are refused. Without data-pivot the pivot is
// the centre.
TEST_F(RenderModel, SvgHeaderParsing) {
  struct Case { const char* text; bool ok; Vector2 size; Vector2 pivot; };
  const Case cases[] = {
      {"<svg width=\"120\" height=\"40\">", true, {120, 40}, {0.5f, 0.5f}},
      {"<?xml?><svg xmlns='x' width='12px' height='8px' data-pivot='0 1'>", true, {12, 8}, {0, 1}},
      {"<svg viewBox=\"0 0 64 32\">", true, {64, 32}, {0.5f, 0.5f}},
      {"<svg width=\"10%\" height=\"10%\">", false, {}, {}},
      {"<svg width=\"-3\" height=\"4\">", false, {}, {}},
      {"not svg at all", false, {}, {}},
  };
  for (const auto& c : cases) {
    Vector2 size{}, pivot{};
    EXPECT_EQ(Sprites::ParseSvgHeader(c.text, size, pivot), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(size, c.size) << c.text;
      EXPECT_EQ(pivot, c.pivot) << c.text;
    }
  }
}

// A runtime sprite hides the file with the same key until it is removed. Its size is the pixels
// divided by the last argument, pixels per unit: 64 x 32 at 32 gives 2 x 1.
TEST_F(RenderModel, RuntimeSpritesComeBeforeFiles) {
  auto tex = std::make_shared<Texture2D>(64, 32, false);
  // The fixture has a method called Sprite too, but lookup of a name before :: ignores functions,
  // so this reaches the engine's class.
  Sprites::RegisterRuntime("kitchen/grill", Sprite::Create(tex, {0, 0, 64, 32}, {0.5f, 0}, 32));
  const SpriteInfo& info = Sprites::Get("kitchen/grill");
  EXPECT_TRUE(info.runtime);
  EXPECT_EQ(info.size(), (Vector2{2, 1}));
  EXPECT_EQ(info.pivot, (Vector2{0.5f, 0}));
  Sprites::RemoveRuntime("kitchen/grill");
  EXPECT_FALSE(Sprites::Get("kitchen/grill").runtime);
  EXPECT_FLOAT_EQ(Sprites::Get("kitchen/grill").size().x, 2.6f);
}

// A renderer keeps its sprite's size and pivot between frames; registering,
// replacing or removing a runtime sprite, or a new sprite key, is seen at once.
TEST_F(RenderModel, ARendererSeesItsSpriteChangeBetweenFrames) {
  auto* sr = Sprite("grill", 0, 0);
  sr->SetSprite("kitchen/grill");
  // Builds a whole list per call, as a frame would. The pair holds copies because the list dies on
  // return, and at(0) throws if nothing was drawn.
  auto drawn = [] {
    DrawList l = BuildDrawList();
    return std::pair{l.world.at(0).size, l.world.at(0).pivot};
  };
  const auto file = drawn();
  EXPECT_FLOAT_EQ(file.first.x, 2.6f);
  auto tex = std::make_shared<Texture2D>(64, 32, false);
  Sprites::RegisterRuntime("kitchen/grill", Sprite::Create(tex, {0, 0, 64, 32}, {0.5f, 0}, 32));
  EXPECT_EQ(drawn(), std::pair(Vector2{2, 1}, Vector2{0.5f, 0}));
  // Replacing the sprite under the same key, with no removal between, must reach the renderer too:
  // at 64 pixels per unit the same texture measures 1 x 0.5.
  Sprites::RegisterRuntime("kitchen/grill", Sprite::Create(tex, {0, 0, 64, 32}, {0, 1}, 64));
  EXPECT_EQ(drawn(), std::pair(Vector2{1, 0.5f}, Vector2{0, 1}));
  EXPECT_EQ(sr->bounds().width, 1.0f);
  Sprites::RemoveRuntime("kitchen/grill");
  EXPECT_EQ(drawn(), file);
  sr->SetSprite("fx/circle");
  EXPECT_EQ(drawn().first, Sprites::Get("fx/circle").size());
}

TEST_F(RenderModel, RadialFillFromMaterialProperty) {
  auto* sr = Sprite("ring", 2, 0);
  sr->material().SetFloat("_Fill", 0.25f);
  DrawList l = BuildDrawList();
  EXPECT_EQ(l.world[0].fill, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(l.world[0].fillAmount, 0.25f);
}

// Contributors run before fills and texts are resolved, so the label added here gets its runs as
// well. The bold tags vanish from the text and become a flag on the run.
TEST_F(RenderModel, BuildDrawListResolvesFillsAndTexts) {
  auto* sr = Sprite("ring", 2, 0);
  sr->material().SetFloat("_Fill", 0.25f);
  int id = AddDrawContributor([](DrawList& l) {
    DrawItem d;
    d.kind = DrawKind::Text;
    d.space = DrawSpace::World;
    d.text = "<b>+5</b>";
    d.fontSize = 6;
    d.size = {3, 1};
    l.world.push_back(d);
  });
  DrawList l = BuildDrawList();
  // Removed before the first ASSERT, which returns early on failure and would leave the
  // contributor registered.
  RemoveDrawContributor(id);
  ASSERT_EQ(l.world.size(), 2u);
  const DrawItem& ring = l.world[0];
  EXPECT_TRUE(ring.resolved);
  // From the top, clockwise: the upper right quarter of the sprite's quad.
  Rect local{-ring.pivot.x * ring.size.x, -ring.pivot.y * ring.size.y, ring.size.x, ring.size.y};
  // The quad is placed with its pivot at the origin. The area check guards against an error that
  // both FillPolygon calls would share: a fill of 0.25 must cover a quarter of the quad.
  EXPECT_EQ(ring.fillPolygon, ui::FillPolygon(local, FillMethod::Radial360, 0.25f, 2, true));
  EXPECT_NEAR(ui::PolygonArea(ring.fillPolygon), local.width * local.height / 4, 1e-4f);
  const DrawItem& label = l.world[1];
  EXPECT_TRUE(label.resolved);
  ASSERT_EQ(label.textRuns.size(), 1u);
  EXPECT_EQ(label.textRuns[0].text, "+5");
  EXPECT_TRUE(label.textRuns[0].bold);
}

TEST_F(RenderModel, SortingGroupSortsItsSubtreeAsOne) {
  // A customer (group on OrderScene 0) with a body at order 10 and a face at
  // order 11; another object at OrderScene order 5 must not land between them.
  auto* customer = GameObject::Create("customer");
  auto* g = customer->AddComponent<SortingGroup>();
  g->SetSortingLayerName("OrderScene");
  g->SetSortingOrder(0);
  Sprite("face", 4, 11, customer);
  Sprite("body", 4, 10, customer);
  Sprite("counter", 4, 5);
  Sprite("bgfar", 0, 999, customer);  // inside the group: sorts with it, not on layer 0
  DrawList l = BuildDrawList();
  // At order 0 the whole group precedes counter at 5. Inside it the members' own keys still count,
  // so bgfar on layer 0 comes before the two on layer 4 despite its order of 999.
  EXPECT_EQ(Names(l), (std::vector<std::string>{"bgfar", "body", "face", "counter"}));
  EXPECT_EQ(l.world[0].layer, 4);  // takes the group's key
  EXPECT_EQ(l.world[0].order, 0);
  g->SetSortingOrder(6);
  EXPECT_EQ(Names(BuildDrawList()), (std::vector<std::string>{"counter", "bgfar", "body", "face"}));
  // With the group disabled each sprite competes by its own key: layer 0 first, then orders 5, 10
  // and 11 on layer 4.
  g->SetEnabled(false);
  EXPECT_EQ(Names(BuildDrawList()), (std::vector<std::string>{"bgfar", "counter", "body", "face"}));
}

// An inner group's key counts only within the outer group. Outer sits at order 1, so its members
// follow free0 at 0, and the inner order of -5 merely puts i1 before o1. Compared with the whole
// scene, -5 would have put i1 first. The sprite free ties with outer at order 1 and comes after it
// by hierarchy.
TEST_F(RenderModel, NestedSortingGroups) {
  auto* outer = GameObject::Create("outer");
  outer->AddComponent<SortingGroup>()->SetSortingOrder(1);
  auto* inner = GameObject::Create("inner", outer);
  inner->AddComponent<SortingGroup>()->SetSortingOrder(-5);
  Sprite("i1", 0, 100, inner);
  Sprite("o1", 0, 0, outer);
  Sprite("free", 0, 1);
  Sprite("free0", 0, 0);
  EXPECT_EQ(Names(BuildDrawList()), (std::vector<std::string>{"free0", "i1", "o1", "free"}));
}

// Interaction is 0 for none, 1 for inside and 2 for outside. The single mask is the lowest bit of
// maskBits; a renderer that takes no part has no bits set.
TEST_F(RenderModel, MasksActOnlyOnInteractingRenderers) {
  auto* maskGo = GameObject::Create("slice-mask");
  auto* mask = maskGo->AddComponent<SpriteMask>();
  mask->SetSprite("fx/circle");
  maskGo->transform().SetPosition({3, 0, 0});
  auto* inside = Sprite("inside", 2, 0);
  inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  auto* outside = Sprite("outside", 2, 1);
  outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  Sprite("plain", 2, 2);
  DrawList l = BuildDrawList();
  ASSERT_EQ(l.masks.size(), 1u);
  EXPECT_EQ(l.masks[0].sprite, "fx/circle");
  EXPECT_FLOAT_EQ(l.masks[0].transform.MultiplyPoint({0, 0, 0}).x, 3.0f);
  ASSERT_EQ(l.world.size(), 3u);
  EXPECT_EQ(l.world[0].maskInteraction, 1);
  EXPECT_EQ(l.world[0].maskBits, 1u);
  EXPECT_EQ(l.world[1].maskInteraction, 2);
  EXPECT_EQ(l.world[1].maskBits, 1u);
  EXPECT_EQ(l.world[2].maskInteraction, 0);
  EXPECT_EQ(l.world[2].maskBits, 0u);
}

TEST_F(RenderModel, MaskCustomRange) {
  auto* m1 = GameObject::Create("m1")->AddComponent<SpriteMask>();
  m1->SetCustomRange(2, 0, 2, 10);  // (2,0] .. (2,10]
  auto* m2 = GameObject::Create("m2")->AddComponent<SpriteMask>();
  (void)m2;  // acts on everything
  struct Case { int layer, order; uint64_t bits; };
  // Bit value 1 stands for m1 and 2 for m2, so 3 means both. On layer 2, order 0 is just outside
  // m1's range and order 10 just inside; the sprites on layers 1 and 3 miss it. Neither mask has
  // been given a sprite, yet both count.
  const Case cases[] = {{2, 0, 2u}, {2, 1, 3u}, {2, 10, 3u}, {2, 11, 2u}, {1, 5, 2u}, {3, -100, 2u}};
  for (const auto& c : cases) {
    auto* sr = Sprite("s", c.layer, c.order);
    sr->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    DrawList l = BuildDrawList();
    ASSERT_EQ(l.world.size(), 1u);
    EXPECT_EQ(l.world[0].maskBits, c.bits) << c.layer << "," << c.order;
    // Destroyed at once, so the next case again builds a list of exactly one item.
    DestroyImmediate(sr->gameObject());
  }
}

// A 2 x 1 quad pivoted at its centre starts at (-1, -0.5), and that corner is still drawn after
// the caller overwrites its own vertex. The renderer's alpha travels in the item's colour, apart
// from the red given to the quad.
TEST_F(RenderModel, MeshRendererCopiesItsMeshAndCarriesAlpha) {
  MeshData quad = Mesh::Quad({2, 1}, {0.5f, 0.5f}, "", Color{1, 0, 0, 1});
  auto* go = GameObject::Create("burger");
  auto* mr = go->AddComponent<MeshRenderer>();
  mr->SetSortingLayerName("CookingSceneObject");
  mr->SetMesh(quad);
  mr->SetAlpha(0.3f);
  quad.vertices[0] = {100, 100, 0};  // the caller's copy changes; the drawn one does not
  DrawList l = BuildDrawList();
  ASSERT_EQ(l.world.size(), 1u);
  EXPECT_EQ(l.world[0].kind, DrawKind::Mesh);
  EXPECT_EQ(l.world[0].layer, 2);
  EXPECT_FLOAT_EQ(l.world[0].color.a, 0.3f);
  EXPECT_EQ(l.world[0].mesh->vertices[0], (Vector3{-1, -0.5f, 0}));
  mr->ClearMesh();
  EXPECT_TRUE(BuildDrawList().world.empty());
}

// The second mesh is appended: its vertices move by the offset and its indices rise by the four
// vertices already there, so the seventh index is 4. Each piece keeps its own section, the second
// starting at index 6.
TEST_F(RenderModel, MeshCombineTranslatesTheSecondAndKeepsSections) {
  MeshData bun = Mesh::Quad({1.6f, 0.5f}, {0.5f, 0.0f}, "food/bun_bottom");
  MeshData patty = Mesh::Quad({1.5f, 0.4f}, {0.5f, 0.0f}, "food/patty_cooked");
  MeshData both = Mesh::Combine(bun, patty, {0, 0.3f, 0});
  ASSERT_TRUE(Mesh::IsValid(both));
  ASSERT_EQ(both.vertices.size(), 8u);
  EXPECT_EQ(both.vertices[0], bun.vertices[0]);
  EXPECT_FLOAT_EQ(both.vertices[4].x, patty.vertices[0].x);
  EXPECT_FLOAT_EQ(both.vertices[4].y, patty.vertices[0].y + 0.3f);
  EXPECT_EQ(both.triangles.size(), 12u);
  EXPECT_EQ(both.triangles[6], 4);
  ASSERT_EQ(both.sections.size(), 2u);
  EXPECT_EQ(both.sections[0].sprite, "food/bun_bottom");
  EXPECT_EQ(both.sections[1].sprite, "food/patty_cooked");
  EXPECT_EQ(both.sections[1].firstIndex, 6);
  EXPECT_EQ(both.sections[1].indexCount, 6);
  // an untextured piece joins as an untextured section; missing colours fill white
  MeshData plain;
  // This triangle has neither colours nor sections, so Combine must supply both. Its last vertex
  // at y = 1, moved up by 1, ends at y = 2.
  plain.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  plain.triangles = {0, 1, 2};
  MeshData three = Mesh::Combine(both, plain, {0, 1, 0});
  ASSERT_TRUE(Mesh::IsValid(three));
  ASSERT_EQ(three.sections.size(), 3u);
  EXPECT_EQ(three.sections[2].sprite, "");
  EXPECT_EQ(three.colors.back(), Color::white());
  EXPECT_EQ(three.vertices.back(), (Vector3{0, 2, 0}));
}

// The offset moves only the mesh being added. A unit quad's first corner is at y = -0.5, so
// offsets of 1 and 2 give 0.5 and 1.5. TranslateMesh shifts the stored vertices themselves: x goes
// from -0.5 to 0.5.
TEST_F(RenderModel, MeshRendererAddAndTranslate) {
  auto* mr = GameObject::Create("m")->AddComponent<MeshRenderer>();
  mr->AddMesh(Mesh::Quad({1, 1}), {0, 1, 0});  // onto nothing: just moved
  EXPECT_FLOAT_EQ(mr->mesh()->vertices[0].y, 0.5f);
  mr->AddMesh(Mesh::Quad({1, 1}), {0, 2, 0});
  EXPECT_EQ(mr->mesh()->vertices.size(), 8u);
  EXPECT_FLOAT_EQ(mr->mesh()->vertices[4].y, 1.5f);
  mr->TranslateMesh({1, 0, 0});
  EXPECT_FLOAT_EQ(mr->mesh()->vertices[0].x, 0.5f);
}

// One vertex allows index 0 only, so 1 and 2 are out of range, and the renderer is left with no
// mesh at all.
TEST_F(RenderModel, InvalidMeshIsRefusedWithAMessage) {
  LogCapture cap;
  Log::ResetOnce();
  MeshData bad;
  bad.vertices = {{0, 0, 0}};
  bad.triangles = {0, 1, 2};
  auto* mr = GameObject::Create("bad")->AddComponent<MeshRenderer>();
  mr->SetMesh(bad);
  EXPECT_EQ(mr->mesh(), nullptr);
  EXPECT_TRUE(cap.Contains("index out of range"));
}

// The orthographic size is half the visible height, so 9.6 gives 19.2, and the width is that times
// the aspect: 19.2 x 0.5625 = 10.8. The camera's own x and y land on the screen centre.
TEST_F(RenderModel, CameraViewAndConversions) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetOrthographicSize(9.6f);
  camGo->transform().SetPosition({2, 1, -10});
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
  EXPECT_FLOAT_EQ(cam->visibleHeight(), 19.2f);
  EXPECT_FLOAT_EQ(cam->visibleWidth(), 10.8f);
  Vector3 s = cam->WorldToScreenPoint({2, 1, 0});
  EXPECT_FLOAT_EQ(s.x, 540);
  EXPECT_FLOAT_EQ(s.y, 960);
  // Depth is measured from the camera, so 10 from a camera at z = -10 reaches world z 0. Pixel (0,
  // 0) is the lower left corner, half the visible width and height away from the camera.
  Vector3 w = cam->ScreenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(w.x, 2 - 5.4f, 1e-5f);
  EXPECT_NEAR(w.y, 1 - 9.6f, 1e-5f);
  EXPECT_FLOAT_EQ(w.z, 0);
  Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint({123, 456, 0}));
  EXPECT_NEAR(back.x, 123, 1e-3f);
  EXPECT_NEAR(back.y, 456, 1e-3f);
  // The camera follows the new screen without being told: 1440 / 1920 = 0.75, and 19.2 x 0.75 =
  // 14.4.
  Screen::SetSize(1440, 1920);
  EXPECT_FLOAT_EQ(cam->visibleWidth(), 14.4f);
  DrawList l = BuildDrawList();
  EXPECT_EQ(l.camera.position, (Vector2{2, 1}));
  EXPECT_FLOAT_EQ(l.camera.orthographicSize, 9.6f);
  EXPECT_EQ(l.screenWidth, 1440);
}

// An untagged camera serves while no tagged one is there, the tag wins even for a camera created
// later, and a camera on an inactive object is passed over.
TEST_F(RenderModel, MainCameraPrefersTheTag) {
  auto* a = GameObject::Create("a")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), a);
  auto* bGo = GameObject::Create("b");
  bGo->SetTag("MainCamera");
  auto* b = bGo->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), b);
  bGo->SetActive(false);
  EXPECT_EQ(Camera::main(), a);
}

TEST_F(RenderModel, ParticlesEmitMoveAgeAndDie) {
  auto* go = GameObject::Create("fx");
  go->transform().SetPosition({1, 1, 0});
  auto* pe = go->AddComponent<ParticleEmitter>();
  pe->sprite = "fx/sparkle";
  pe->startLifetime = 0.5f;
  // With no gravity and no cone spread the particles go straight up, so their path can be worked
  // out by hand. Speed and lifetime come from the emitter, because p sets only size and rotation.
  pe->gravity = {0, 0, 0};
  pe->coneAngle = 0;
  pe->startSpeed = 2;
  EmitParams p;
  p.startSize = 0.8f;
  p.rotation = 45;
  pe->Emit(p, 3);
  pe->Emit(0);
  ASSERT_EQ(pe->particleCount(), 3);
  EXPECT_FLOAT_EQ(pe->particles()[0].startSize, 0.8f);
  EXPECT_FLOAT_EQ(pe->particles()[0].rotation, 45);
  runner.Step(15);  // 0.25 s: halfway, moved 0.5 up
  EXPECT_NEAR(pe->particles()[0].position.y, 1.5f, 1e-3f);
  DrawList l = BuildDrawList();
  ASSERT_EQ(l.world.size(), 3u);
  EXPECT_NEAR(l.world[0].color.a, 0.5f, 0.02f);
  // Sixteen more frames make 31, about 0.517 s, just past the lifetime of 0.5 s.
  runner.Step(16);
  EXPECT_EQ(pe->particleCount(), 0);
  EXPECT_TRUE(BuildDrawList().world.empty());
}

// Particles age by game time, so 100 frames at scale 0 leave both alive. The scale is set back at
// the end because it is static.
TEST_F(RenderModel, ParticlesStandStillWhilePaused) {
  auto* pe = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
  pe->Emit(2);
  Time::SetTimeScale(0);
  runner.Step(100);
  EXPECT_EQ(pe->particleCount(), 2);
  Time::SetTimeScale(1);
}

TEST_F(RenderModel, ContributorsAppendAfterTheWorld) {
  Sprite("w", 0, 0);
  int id = AddDrawContributor([](DrawList& l) {
    DrawItem d;
    d.space = DrawSpace::Screen;
    d.debugName = "ui";
    l.ui.push_back(d);
  });
  DrawList l = BuildDrawList();
  RemoveDrawContributor(id);
  ASSERT_EQ(l.ui.size(), 1u);
  EXPECT_EQ(l.world.size(), 1u);
  EXPECT_TRUE(BuildDrawList().ui.empty());
}

// A slot reused from last frame comes back as a default item, whatever the
// last item in it set.
TEST(DrawItemSlots, ReusedSlotIsADefaultItem) {
  // The fields are filled with values other than a fresh item's. A field added to DrawItem needs a
  // line here and one among the checks below, or a leftover value in it would go unnoticed.
  std::vector<DrawItem> items(1);
  DrawItem& used = items[0];
  used.kind = DrawKind::Text;
  used.space = DrawSpace::Screen;
  used.layer = 3;
  used.order = 4;
  used.sequence = 5;
  used.transform.m[12] = 7;
  used.sprite = "a sprite key longer than the short-string buffer";
  used.size = {2, 3};
  used.pivot = {0, 1};
  used.color = {0.5f, 0.25f, 0.125f, 0.0625f};
  used.flipX = used.flipY = true;
  used.fill = FillMethod::Radial90;
  used.fillAmount = 0.5f;
  used.fillOrigin = 2;
  used.fillClockwise = false;
  used.sliced = true;
  used.sliceBorder = 9;
  used.mesh = std::make_shared<MeshData>();
  used.text = "text";
  used.fontSize = 12;
  used.align = TextAlign::LowerRight;
  used.richText = used.wrap = false;
  used.resolved = true;
  used.clip = Rect{1, 2, 3, 4};
  used.maskInteraction = 2;
  used.maskBits = 6;
  used.debugName = "name";

  // Starting at position 0 with one item present makes the sink hand out the slot filled above
  // instead of growing the vector.
  DrawItemSink sink(items, 0);
  const DrawItem& d = sink.Add();
  const DrawItem def;
  EXPECT_EQ(d.kind, def.kind);
  EXPECT_EQ(d.space, def.space);
  EXPECT_EQ(d.layer, def.layer);
  EXPECT_EQ(d.order, def.order);
  EXPECT_EQ(d.sequence, def.sequence);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(d.transform.m[i], def.transform.m[i]) << i;
  EXPECT_EQ(d.sprite, def.sprite);
  EXPECT_EQ(d.size.x, def.size.x);
  EXPECT_EQ(d.size.y, def.size.y);
  EXPECT_EQ(d.pivot.x, def.pivot.x);
  EXPECT_EQ(d.pivot.y, def.pivot.y);
  EXPECT_EQ(d.color.r, def.color.r);
  EXPECT_EQ(d.color.g, def.color.g);
  EXPECT_EQ(d.color.b, def.color.b);
  EXPECT_EQ(d.color.a, def.color.a);
  EXPECT_EQ(d.flipX, def.flipX);
  EXPECT_EQ(d.flipY, def.flipY);
  EXPECT_EQ(d.fill, def.fill);
  EXPECT_EQ(d.fillAmount, def.fillAmount);
  EXPECT_EQ(d.fillOrigin, def.fillOrigin);
  EXPECT_EQ(d.fillClockwise, def.fillClockwise);
  EXPECT_EQ(d.sliced, def.sliced);
  EXPECT_EQ(d.sliceBorder, def.sliceBorder);
  EXPECT_EQ(d.mesh, nullptr);
  EXPECT_EQ(d.text, def.text);
  EXPECT_EQ(d.fontSize, def.fontSize);
  EXPECT_EQ(d.align, def.align);
  EXPECT_EQ(d.richText, def.richText);
  EXPECT_EQ(d.wrap, def.wrap);
  EXPECT_EQ(d.resolved, def.resolved);
  EXPECT_FALSE(d.clip.has_value());
  EXPECT_EQ(d.maskInteraction, def.maskInteraction);
  EXPECT_EQ(d.maskBits, def.maskBits);
  EXPECT_EQ(d.debugName, def.debugName);
}

}  // namespace
