/*
 * Builds one still picture out of world objects and a UI canvas, so that sorting, meshes, masking,
 * a skeleton, particles and UI fills can be compared by eye. Build creates the camera first, then
 * the kitchen objects from back to front in rough order, and calls BuildCanvas last. The small
 * helpers create an object, set it up and return its component, so the caller can go on
 * configuring it. What overlaps what in the world is decided by sorting layer and order, not by
 * the order of creation.
 */
#include "game/dev/RenderTestScene.h"

#include "engine/Camera.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The canvas: a panel with text in several scripts, a fill bar, a radial
// timer, a button and a sprite that is not drawn yet.
ui::RectTransform* Rect(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  // Both anchors sit on the same point, so the rect does not stretch with its parent: the size
  // delta is the real size, and pos is the offset from that point of the parent.
  auto* r = ui::RectTransform::Of(ui::CreateUiObject(name, parent));
  r->SetAnchors(anchor, anchor);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  return r;
}

ui::Text* Label(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size, const char* text,
                float fontSize, Color color) {
  auto* t = Rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<ui::Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAlign::MiddleCenter);
  return t;
}

ui::Image* Picture(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size, const char* sprite) {
  auto* img = Rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<ui::Image>();
  img->SetSprite(sprite);
  return img;
}

void BuildCanvas() {
  GameObject* root = ui::CreateUiObject("Canvas");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::CanvasScaler>();
  const Color brown = Color::FromHex("#4A2C1A");
  // With y pointing up, rects anchored to the top need a negative y to come into view and those
  // anchored to the bottom a positive one: the panel sits at -250, the bar at 230.
  const Vector2 top{0.5f, 1}, bottom{0.5f, 0};
  auto* panel = Picture("Panel", root, top, {0, -250}, {960, 400}, "ui/panel");
  panel->SetType(ui::Image::Type::Sliced);
  // Sliced drawing keeps a border of this width unstretched, so the corners hold their shape while
  // the middle grows to 960 by 400.
  panel->SetSliceBorder(40);
  GameObject* p = panel->gameObject();
  const Vector2 mid{0.5f, 0.5f};
  Label("Title", p, mid, {0, 130}, {900, 80}, "Welcome to the <color=#E04B3A>kitchen</color>!", 56, brown);
  Label("Chinese", p, mid, {0, 45}, {900, 70}, "欢迎光临！今天的汉堡很好吃。", 48, brown);
  Label("ThaiHindi", p, mid, {0, -30}, {900, 70}, "ยินดีต้อนรับ · स्वागत है", 44, brown);
  Label("Wallet", p, mid, {0, -115}, {900, 70},
        "<sprite name=\"Coin\"> <b>1,250</b>   <sprite name=\"Gem\"> 35   <sprite name=\"Fame\"> 7", 48, brown);
  // Shares position and size with Bar and is created before it, so it shows through where the fill
  // stops: at 0.65 the bar covers 338 of the 520 units and this colour the other 182. Move or
  // resize the two together.
  auto* barBack = Picture("BarBack", root, bottom, {-160, 230}, {520, 56}, "");
  barBack->SetColor(Color::FromHex("#E6D3C0"));
  auto* bar = Picture("Bar", root, bottom, {-160, 230}, {520, 56}, "ui/button_green");
  bar->SetType(ui::Image::Type::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.65f);
  auto* timer = Picture("Timer", root, bottom, {280, 230}, {120, 120}, "icons/Coin");
  timer->SetType(ui::Image::Type::Filled);
  timer->SetFillMethod(FillMethod::Radial360);
  // The origin is passed as a plain int because its meaning depends on the fill method; Origin360
  // is the set that belongs to Radial360.
  timer->SetFillOrigin(static_cast<int>(ui::Image::Origin360::Top));
  timer->SetFillAmount(0.7f);
  auto* button = Picture("PlayButton", root, bottom, {0, 100}, {480, 140}, "ui/button_green");
  button->SetType(ui::Image::Type::Sliced);
  button->SetSliceBorder(36);
  button->gameObject()->AddComponent<ui::Button>();
  Label("Label", button->gameObject(), mid, {0, 6}, {460, 120}, "<b>Play</b>", 60, Color::white());
  Picture("NotDrawnYet", root, bottom, {420, 100}, {150, 110}, "ui/not_drawn_yet");
}

SpriteRenderer* Sprite(const char* name, const char* sprite, const char* layer, int order, Vector3 pos,
                       GameObject* parent = nullptr) {
  // Without a parent the local position is also the world position, which is how Build places its
  // sprites.
  auto* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(pos);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingLayerName(layer);
  sr->SetSortingOrder(order);
  return sr;
}

void Build(Scene&) {
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  // The orthographic size is half the visible height, so the view runs from y -4.8 to 4.8 around
  // the camera, which stays at its default position.
  cam->AddComponent<Camera>()->SetOrthographicSize(4.8f);

  // Five columns by seven rows of tiles, 2 units apart. The row centres run from -6 to 6, past the
  // 4.8 the camera sees, so the wall has no gap at the top or bottom.
  for (int x = -2; x <= 2; ++x)
    for (int y = -3; y <= 3; ++y)
      Sprite("Wall", "bg/kitchen_wall", "CookingSceneBG", 0, {static_cast<float>(x) * 2, static_cast<float>(y) * 2, 0});
  Sprite("Table", "kitchen/table_wood", "CookingSceneTable", 0, {0, -2.2f, 0})->transform().SetLocalScale({1.35f, 1.35f, 1});
  Sprite("Grill", "kitchen/grill", "CookingSceneObject", 0, {-1.3f, -1.5f, 0});
  Sprite("Plate", "kitchen/plate", "CookingSceneObject", 0, {1.3f, -1.9f, 0});

  // a burger as one mesh of textured layers
  MeshData burger = Mesh::Quad({1.6f, 0.56f}, {0.5f, 0}, "food/bun_bottom");
  // The quads have their pivot at the bottom centre, so each offset is the height at which a
  // layer's lower edge rests. They overlap on purpose: the bottom bun is 0.56 high and the patty
  // starts at 0.36, the patty ends at 0.80 and the cheese starts at 0.66. The whole burger ends at
  // 0.86 + 0.8 = 1.66.
  burger = Mesh::Combine(burger, Mesh::Quad({1.5f, 0.44f}, {0.5f, 0}, "food/patty_cooked"), {0, 0.36f, 0});
  burger = Mesh::Combine(burger, Mesh::Quad({1.5f, 0.4f}, {0.5f, 0}, "food/cheese"), {0, 0.66f, 0});
  burger = Mesh::Combine(burger, Mesh::Quad({1.6f, 0.8f}, {0.5f, 0}, "food/bun_top"), {0, 0.86f, 0});
  auto* burgerGo = GameObject::Create("Burger");
  burgerGo->transform().SetLocalPosition({1.3f, -1.95f, 0});
  auto* mr = burgerGo->AddComponent<MeshRenderer>();
  mr->SetMesh(burger);
  mr->SetSortingLayerName("CookingSceneObject");
  // Above the plate, which is on the same layer with order 0; the star uses 10 in the same way to
  // stay over the grill.
  mr->SetSortingOrder(5);

  // a plain coloured mesh: a star on the grill
  std::vector<Vector2> star;
  // Ten points, 36 degrees apart, starting straight up. Even points are tips at radius 0.5 and odd
  // ones notches at 0.22: i = 0 gives (0, 0.5), i = 1 lies at 126 degrees on the small radius.
  for (int i = 0; i < 10; ++i) {
    float a = mathf::PI / 2 + static_cast<float>(i) * mathf::PI / 5;
    float r = i % 2 ? 0.22f : 0.5f;
    star.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  MeshData starMesh = Mesh::Polygon(star, Color::FromHex("#F2B705"));
  // Only one vertex is lightened, so the colour blends across the triangles that share it.
  starMesh.colors[0] = Color::FromHex("#FFF3C0");
  auto* starGo = GameObject::Create("Star");
  starGo->transform().SetLocalPosition({-1.3f, -1.45f, 0});
  auto* sm = starGo->AddComponent<MeshRenderer>();
  sm->SetMesh(starMesh);
  sm->SetSortingLayerName("CookingSceneObject");
  sm->SetSortingOrder(10);

  // the customer at the counter: a skeleton inside a sorting group
  auto* customer = GameObject::Create("Customer");
  customer->transform().SetLocalPosition({0, -0.6f, 0});
  auto* group = customer->AddComponent<SortingGroup>();
  // The group sorts the whole skeleton as one item. On the table's own layer, order -1 puts the
  // customer behind the table, which has order 0.
  group->SetSortingLayerName("CookingSceneTable");
  group->SetSortingOrder(-1);
  auto* sk = customer->AddComponent<SkeletonAnimation>("customers/bear");
  sk->state().SetAnimation(0, "idle", true);

  // masked: a cheese slice shows only inside the round window
  auto* maskGo = GameObject::Create("Window");
  maskGo->transform().SetLocalPosition({-1.7f, 1.2f, 0});
  maskGo->transform().SetLocalScale({1.1f, 1.1f, 1});
  maskGo->AddComponent<SpriteMask>()->SetSprite("fx/circle");
  auto* inWindow = Sprite("Inside", "food/cheese", "CookingSceneObject", 0, {-1.4f, 1.1f, 0});
  inWindow->transform().SetLocalScale({1.6f, 4, 1});
  // Without this the stretched slice would be drawn in full, well outside the round window.
  inWindow->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);

  // particles over everything in the kitchen
  auto* fx = GameObject::Create("Sparkles");
  fx->transform().SetLocalPosition({1.3f, -0.6f, 0});
  auto* pe = fx->AddComponent<ParticleEmitter>();
  pe->sprite = "fx/sparkle";
  pe->SetSortingLayerName("CookingSceneFly");
  pe->gravity = {0, -1, 0};
  pe->startLifetime = 2;
  pe->coneAngle = 120;
  pe->startSpeed = 1.2f;
  // The seed has to be set before Emit, as do the lifetime, cone and speed above, because the
  // burst is made from them. A fixed seed gives the same 12 particles on each run, so two pictures
  // can be compared.
  pe->SetSeed(7);
  pe->Emit(12);

  BuildCanvas();
}

}  // namespace

void RegisterRenderTestScene(Runtime& runtime) { runtime.RegisterScene("render-test", Build); }
