/*
 * Builds one scene by hand that puts the renderer's features side by side: sprites, combined and
 * coloured meshes, a sorting group, a mask, particles and screen-space items. World objects are
 * created once in Build and then drawn by their own components. The screen items take another
 * path: a component on the canvas object adds a callback while it is enabled, and that callback
 * appends fresh items to the draw list whenever it is called. Layer names and orders, more than
 * creation order, decide what covers what in the world.
 */
#include "game/RenderTestScene.h"

#include "engine/Camera.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"

using namespace engine;

namespace {

// Canvas items for the test scene, until the UI canvas draws real widgets.
class RenderTestUi : public Component {
 protected:
  // The callback captures nothing and calls a static function, so it holds no pointer to this
  // component. The returned id is the only handle for taking it out again, which is why it is kept
  // in a field until OnDisable.
  void OnEnable() override { id_ = AddDrawContributor([](DrawList& l) { Append(l); }); }
  void OnDisable() override { RemoveDrawContributor(id_); }

 private:
  // Sets what the items have in common: screen space, no rotation, scale 1 and depth 0. Callers
  // fill in the sprite or text fields before pushing, since the list gets a copy and later changes
  // to the local item would not reach it.
  static DrawItem Item(DrawKind kind, Vector2 pos, Vector2 size) {
    DrawItem d;
    d.kind = kind;
    d.space = DrawSpace::Screen;
    d.transform = Matrix4::TRS({pos.x, pos.y, 0}, {}, {1, 1, 1});
    d.size = size;
    return d;
  }
  static void Append(DrawList& l) {
    // The canvas is 1080 units wide on any screen, and its height follows from the aspect ratio. A
    // 540 by 960 screen gives a scale of 0.5 and H = 960 / 0.5 = 1920; a 1080 by 2400 screen gives
    // a scale of 1 and H = 2400.
    l.canvasScale = static_cast<float>(Screen::width()) / 1080.0f;
    const float H = static_cast<float>(Screen::height()) / l.canvasScale;  // canvas height
    const Color brown = Color::FromHex("#4A2C1A");
    DrawItem panel = Item(DrawKind::Sprite, {540, H - 250}, {960, 400});
    // Positions written as H minus an offset keep their distance from the edge at y = H, and plain
    // values such as 230 or 100 keep it from the edge at y = 0. On a taller screen the two groups
    // move apart instead of stretching. An x of 540 is the middle of the canvas.
    panel.sprite = "ui/panel";
    panel.sliced = true;
    panel.sliceBorder = 40;
    l.ui.push_back(panel);
    DrawItem title = Item(DrawKind::Text, {540, H - 120}, {900, 80});
    title.text = "Welcome to the <color=#E04B3A>kitchen</color>!";
    title.fontSize = 56;
    title.color = brown;
    l.ui.push_back(title);
    DrawItem cjk = Item(DrawKind::Text, {540, H - 205}, {900, 70});
    cjk.text = "欢迎光临！今天的汉堡很好吃。";
    cjk.fontSize = 48;
    cjk.color = brown;
    l.ui.push_back(cjk);
    DrawItem other = Item(DrawKind::Text, {540, H - 280}, {900, 70});
    other.text = "ยินดีต้อนรับ · स्वागत है";
    other.fontSize = 44;
    other.color = brown;
    l.ui.push_back(other);
    DrawItem coins = Item(DrawKind::Text, {540, H - 365}, {900, 70});
    coins.text = "<sprite name=\"Coin\"> <b>1,250</b>   <sprite name=\"Gem\"> 35   <sprite name=\"Fame\"> 7";
    coins.fontSize = 48;
    coins.color = brown;
    l.ui.push_back(coins);
    // fills: a bar and a radial timer
    DrawItem barBack = Item(DrawKind::Sprite, {380, 230}, {520, 56});
    barBack.color = Color::FromHex("#E6D3C0");
    l.ui.push_back(barBack);
    // Copying the background gives the bar the same place and size, so it lies exactly on top. The
    // copy also brings the beige tint, so the colour goes back to white to show the sprite in its
    // own colours.
    DrawItem bar = barBack;
    bar.sprite = "ui/button_green";
    bar.color = Color::white();
    bar.fill = FillMethod::Horizontal;
    // Of the 520 units of width, 0.65 * 520 = 338 are filled and the rest shows the background
    // item.
    bar.fillAmount = 0.65f;
    l.ui.push_back(bar);
    DrawItem timer = Item(DrawKind::Sprite, {820, 230}, {120, 120});
    timer.sprite = "icons/Coin";
    timer.fill = FillMethod::Radial360;
    timer.fillOrigin = 2;
    // A radial fill of 0.7 covers 0.7 * 360 = 252 degrees of the icon.
    timer.fillAmount = 0.7f;
    l.ui.push_back(timer);
    // a button: sprite + label
    DrawItem button = Item(DrawKind::Sprite, {540, 100}, {480, 140});
    button.sprite = "ui/button_green";
    button.sliced = true;
    button.sliceBorder = 36;
    l.ui.push_back(button);
    DrawItem label = Item(DrawKind::Text, {540, 106}, {460, 120});
    label.text = "<b>Play</b>";
    label.fontSize = 60;
    l.ui.push_back(label);
    // a placeholder for a sprite that is not drawn yet
    DrawItem missing = Item(DrawKind::Sprite, {960, 100}, {150, 110});
    missing.sprite = "ui/not_drawn_yet";
    l.ui.push_back(missing);
  }
  int id_ = 0;
};

// Returns the renderer rather than the object, so a caller can go on to scale the sprite or set
// its mask interaction. The position is local: without a parent it is a world position.
SpriteRenderer* Sprite(const char* name, const char* sprite, const char* layer, int order, Vector3 pos,
                       GameObject* parent = nullptr) {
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
  cam->AddComponent<Camera>()->SetOrthographicSize(4.8f);

  // Lays 5 columns by 7 rows, 35 tiles, with centres 2 units apart: x runs from -4 to 4 and y from
  // -6 to 6.
  for (int x = -2; x <= 2; ++x)
    for (int y = -3; y <= 3; ++y)
      Sprite("Wall", "bg/kitchen_wall", "CookingSceneBG", 0, {static_cast<float>(x) * 2, static_cast<float>(y) * 2, 0});
  Sprite("Table", "kitchen/table_wood", "CookingSceneTable", 0, {0, -2.2f, 0})->transform().SetLocalScale({1.35f, 1.35f, 1});
  Sprite("Grill", "kitchen/grill", "CookingSceneObject", 0, {-1.3f, -1.5f, 0});
  Sprite("Plate", "kitchen/plate", "CookingSceneObject", 0, {1.3f, -1.9f, 0});

  // a burger as one mesh of textured layers
  MeshData burger = Mesh::Quad({1.6f, 0.56f}, {0.5f, 0}, "food/bun_bottom");
  burger = Mesh::Combine(burger, Mesh::Quad({1.5f, 0.44f}, {0.5f, 0}, "food/patty_cooked"), {0, 0.36f, 0});
  burger = Mesh::Combine(burger, Mesh::Quad({1.5f, 0.4f}, {0.5f, 0}, "food/cheese"), {0, 0.66f, 0});
  burger = Mesh::Combine(burger, Mesh::Quad({1.6f, 0.8f}, {0.5f, 0}, "food/bun_top"), {0, 0.86f, 0});
  auto* burgerGo = GameObject::Create("Burger");
  burgerGo->transform().SetLocalPosition({1.3f, -1.95f, 0});
  auto* mr = burgerGo->AddComponent<MeshRenderer>();
  mr->SetMesh(burger);
  mr->SetSortingLayerName("CookingSceneObject");
  // Above the plate, which is at order 0 of the same layer.
  mr->SetSortingOrder(5);

  // a plain coloured mesh: a star on the grill
  std::vector<Vector2> star;
  // Ten points, 36 degrees apart, start straight up and alternate between radius 0.5 for tips and
  // 0.22 for notches. Point 0 is (0, 0.5); point 1, at 126 degrees, is about (-0.13, 0.18).
  for (int i = 0; i < 10; ++i) {
    float a = mathf::PI / 2 + static_cast<float>(i) * mathf::PI / 5;
    float r = i % 2 ? 0.22f : 0.5f;
    star.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  MeshData starMesh = Mesh::Polygon(star, Color::FromHex("#F2B705"));
  // One vertex gets a paler colour than the others, so the mesh shows a blend of vertex colours
  // and not just a flat fill.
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
  group->SetSortingLayerName("CookingSceneTable");
  // One below the table's order 0 on the same layer, so the table top covers the customer. The
  // group sorts the skeleton as a unit, which is why layer and order are set here and not on the
  // skeleton.
  group->SetSortingOrder(-1);
  auto* sk = customer->AddComponent<SkeletonAnimation>("customers/bear");
  sk->state().SetAnimation(0, "idle", true);

  // masked: a cheese slice shows only inside the round window
  auto* maskGo = GameObject::Create("Window");
  maskGo->transform().SetLocalPosition({-1.7f, 1.2f, 0});
  maskGo->transform().SetLocalScale({1.1f, 1.1f, 1});
  maskGo->AddComponent<SpriteMask>()->SetSprite("fx/circle");
  // Placed 0.3 to the right of the mask's centre and stretched to 4 in height, so parts of the
  // slice reach past the circle and the clipping can be seen.
  auto* inWindow = Sprite("Inside", "food/cheese", "CookingSceneObject", 0, {-1.4f, 1.1f, 0});
  inWindow->transform().SetLocalScale({1.6f, 4, 1});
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
  // A fixed seed makes the burst repeatable from run to run. Seed and settings come before Emit,
  // which releases the twelve particles at once.
  pe->SetSeed(7);
  pe->Emit(12);

  GameObject::Create("Canvas")->AddComponent<RenderTestUi>();
}

}  // namespace

void RegisterRenderTestScene(Runtime& runtime) { runtime.RegisterScene("render-test", Build); }
