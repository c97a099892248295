/*
 * Keeps a list of named scenes and turns a name into a booted world that can be drawn and
 * measured. The built-in scenes are added the first time the list is read; a BenchWorld then looks
 * its scene up, makes the SDL target, installs screen size and fonts, boots the scene and draws it
 * twice. After that, callers step the runner, build the draw list or render as they need. The busy
 * scenes share one generator with a fixed seed, so their content is the same in each run.
 */
#include "bench/support/BenchScenes.h"

#include <cstdlib>
#include <cstdio>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMetrics.h"
#include "game/dev/KitchenTestScene.h"
#include "game/dev/TestKitchen.h"

namespace bench {

using namespace engine;

namespace {
// A function-local static, so the list exists whenever it is first used, even from another file's
// static initialiser.
std::vector<BenchScene>& Registry() {
  static std::vector<BenchScene> scenes;
  return scenes;
}

const char* kSprites[] = {"food/bun_bottom", "food/bun_top", "food/patty_cooked", "food/cheese",
                          "kitchen/plate", "fx/sparkle", "icons/Coin", "icons/Gem"};

// Scale and ui are captured by value, because the scene is built long after this call returns. The
// two steps after the boot let the new objects settle before anything is measured.
void BusyScene(const std::string& name, const std::string& what, int scale, bool ui) {
  AddBenchScene({name, what,
                 [scale, ui](HeadlessRunner& runner) {
                   runner.runtime().RegisterScene("busy", [scale, ui](Scene&) { BuildBusyWorld(scale, ui); });
                   runner.Boot("busy");
                   runner.Step(2);
                 },
                 {}});
}

// The test kitchen as a player sees it after ten seconds: the first customer
// at the counter asking for a cheeseburger in the speech box, the heads-up
// display, the counter's mask over the customer.
void KitchenTest() {
  AddBenchScene({"kitchen-test", "the test kitchen after 10 s: a customer ordering in the speech box, the HUD",
                 [](HeadlessRunner& runner) {
                   RegisterKitchenTestScene(runner.runtime());
                   runner.Boot(kKitchenTestScene);
                   // 600 steps for ten seconds, that is 60 steps a second.
                   runner.Step(600);
                 },
                 {}});
}

bool RegisterAll() {
  BusyScene("busy", "500 sprites on four layers and 20 burger meshes (520 items)", 1, false);
  BusyScene("busy-ui", "the busy world and a canvas of 30 panels with an icon and a label each", 1, true);
  BusyScene("busy-x8", "eight times the busy world (4,160 items)", 8, false);
  KitchenTest();
  return true;
}
}  // namespace

// May move the stored scenes in memory, so it must not be called while a BenchWorld or a pointer
// from FindBenchScene is in use.
void AddBenchScene(BenchScene scene) { Registry().push_back(std::move(scene)); }

const std::vector<BenchScene>& BenchScenes() {
  // Runs RegisterAll once, on the first call. RegisterAll adds through Registry and not through
  // this function, which would re-enter the initialisation of once.
  static bool once = RegisterAll();
  (void)once;
  return Registry();
}

// Returns the first match, so a later scene with the same name is never found; null means there is
// none.
const BenchScene* FindBenchScene(const std::string& name) {
  for (const auto& s : BenchScenes())
    if (s.name == name) return &s;
  return nullptr;
}

// An unknown name ends the program, so the other methods can rely on scene_ being set.
BenchWorld::BenchWorld(const std::string& sceneName) : scene_(FindBenchScene(sceneName)) {
  if (!scene_) {
    std::fprintf(stderr, "no bench scene '%s'\n", sceneName.c_str());
    std::abort();
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  renderer_ = std::make_unique<sdl::SdlRenderer>(sdl_);
  runner_ = std::make_unique<HeadlessRunner>();
  // the runtime's own screen and fonts, as the app sets them
  Screen::SetSize(kWidth, kHeight);
  // Fonts and screen size are in place before the boot, so the scene's first layout already uses
  // them.
  ui::UiMetrics::SetFontMetrics(renderer_->text().Metrics());
  scene_->boot(*runner_);
  Render();  // rasterises what the frame needs
  Render();
}

// The draw list and the runner go first, then the scene's own clean-up if it has one, since
// calling an empty std::function would throw. The renderer goes before the SDL renderer it uses,
// and the surface last, as that is what SDL draws into.
BenchWorld::~BenchWorld() {
  list_ = DrawList{};
  runner_.reset();
  if (scene_->teardown) scene_->teardown();
  renderer_.reset();
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(surface_);
}

// The same list is returned each time, so the next Build or Render replaces what a caller still
// refers to.
DrawList& BenchWorld::Build() {
  BuildDrawList(list_);
  return list_;
}

void BenchWorld::Render() {
  renderer_->Draw(Build());
  // Makes SDL carry out its queued commands now, so a timed Render includes the pixel work.
  SDL_RenderFlush(sdl_);
}

void BuildBusyWorld(int scale, bool withUi) {
  auto* cam = GameObject::Create("cam");
  cam->SetTag("MainCamera");
  // Half the view height in world units: 9.6 units over 960 pixels is 100 pixels per unit, and the
  // view is 5.4 units wide.
  cam->AddComponent<Camera>()->SetOrthographicSize(4.8f);
  uint32_t seed = 1234567;
  // A linear congruential generator that relies on unsigned wrap-around. The top 24 bits divided
  // by 2^24 fit a float exactly, so the result is at least 0 and below 1. Adding or moving a call
  // changes every value after it.
  auto rnd = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < 500 * scale; ++i) {
    auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    sr->SetSprite(kSprites[i % 8]);
    // Eight sprites over four layers gives each layer two of them: layer 2 gets food/patty_cooked
    // and icons/Coin.
    sr->SetSortingLayerID(i % 4);
    sr->SetSortingOrder(static_cast<int>(rnd() * 100));
    // Centres fall within 2.5 units sideways and 4.5 up or down, inside the camera's 2.7 by 4.8.
    // Braces evaluate left to right, so x takes its random number before y.
    sr->transform().SetLocalPosition({rnd() * 5.0f - 2.5f, rnd() * 9.0f - 4.5f, 0});
    float s = 0.4f + rnd() * 0.4f;
    sr->transform().SetLocalScale({s, s, 1});
  }
  // The parts overlap like a stack: the bottom bun is 0.56 high but the patty starts at 0.36. Each
  // part names its own sprite, so the combined mesh needs several textures.
  MeshData burger = Mesh::Quad({1.6f, 0.56f}, {0.5f, 0}, "food/bun_bottom");
  burger = Mesh::Combine(burger, Mesh::Quad({1.5f, 0.44f}, {0.5f, 0}, "food/patty_cooked"), {0, 0.36f, 0});
  burger = Mesh::Combine(burger, Mesh::Quad({1.5f, 0.4f}, {0.5f, 0}, "food/cheese"), {0, 0.66f, 0});
  burger = Mesh::Combine(burger, Mesh::Quad({1.6f, 0.8f}, {0.5f, 0}, "food/bun_top"), {0, 0.86f, 0});
  for (int i = 0; i < 20 * scale; ++i) {
    auto* mr = GameObject::Create("m")->AddComponent<MeshRenderer>();
    mr->SetMesh(burger);
    mr->SetSortingLayerID(2);
    mr->transform().SetLocalPosition({rnd() * 4.0f - 2.0f, rnd() * 8.0f - 4.0f, 0});
    mr->transform().SetLocalScale({0.6f, 0.6f, 1});
  }
  if (!withUi) return;
  // a heads-up display: 30 panels with an icon and a label each
  GameObject* root = ui::CreateUiObject("Canvas");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::CanvasScaler>();
  for (int i = 0; i < 30; ++i) {
    auto* r = ui::RectTransform::Of(ui::CreateUiObject("Row", root));
    r->SetSizeDelta({320, 90});
    // Three columns at x = -340, 0 and 340 and ten rows from y = -450 to 450. Panels of 320x90
    // leave gaps of 20 and 10.
    r->SetAnchoredPosition({static_cast<float>(i % 3) * 340 - 340, static_cast<float>(i / 3) * 100 - 450});
    auto* panel = r->gameObject()->AddComponent<ui::Image>();
    panel->SetSprite("ui/panel");
    panel->SetType(ui::Image::Type::Sliced);
    panel->SetSliceBorder(30);
    auto* ir = ui::RectTransform::Of(ui::CreateUiObject("Icon", r->gameObject()));
    ir->SetSizeDelta({64, 64});
    ir->SetAnchoredPosition({-110, 0});
    ir->gameObject()->AddComponent<ui::Image>()->SetSprite("icons/Coin");
    auto* tr = ui::RectTransform::Of(ui::CreateUiObject("Label", r->gameObject()));
    tr->SetSizeDelta({200, 80});
    tr->SetAnchoredPosition({40, 0});
    auto* t = tr->gameObject()->AddComponent<ui::Text>();
    // The labels run from x100 to x303, so they all differ but have the same number of characters.
    t->SetText("x" + std::to_string(100 + i * 7));
    t->SetFontSize(44);
    t->SetColor(Color::FromHex("#4A2C1A"));
  }
}

}  // namespace bench
