/*
 * Builds a playable test kitchen in code, either as a scene that stands alone or as the burger
 * scene of the composed game. The counter is built first, then the cooking scene that refers to
 * it, then the display and popup canvases, and last the kitchen object that ties them together.
 * Objects whose fields need filling are created inactive and switched on afterwards. In the
 * standalone scene a boot component loads the controllers one by one before it starts the kitchen;
 * in the composed game the kitchen is switched on at once and the scene flow takes over.
 */
#include "game/dev/KitchenTestScene.h"

#include <climits>

#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/startup/DataSystem.h"
#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/player/TimerSystem.h"
#include "app/data/IController.h"
#include "app/startup/SceneFlow.h"
#include "core/pooling/ObjectPooler.h"
#include "core/screen/SafeArea.h"
#include "core/screen/ResolutionManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiHooks.h"
#include "core/ui/UiTemplates.h"
#include "engine/Camera.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/SceneKit.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/counter/MaskedSkeleton.h"
#include "gameplay/hud/UiGameplay.h"
#include "game/dev/TestKitchen.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutCircle.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "gameplay/tutorial/TutorialHandV2.h"

namespace {

using SceneKit::RootCanvas;
using SceneKit::StretchedUi;

using engine::GameObject;
using engine::SpriteMaskInteraction;
using engine::Vector2;
using engine::Vector3;

// The layer as a plain number, for the mask, skeleton and emoji calls that take an int.
constexpr int kOrderScene = static_cast<int>(ESortingLayer::OrderScene);

// Lets the scene code name layers by enum and leave out the mask argument; sprites are unmasked
// unless the caller asks for it.
engine::SpriteRenderer* Sprite(const std::string& name, GameObject* parent, const std::string& sprite, Vector3 pos,
                               ESortingLayer layer, int order,
                               SpriteMaskInteraction mask = SpriteMaskInteraction::None) {
  return SceneKit::Sprite(name, parent, sprite, pos, static_cast<int>(layer), order, mask);
}

// The counter: the restaurant wall, the customer behind the counter top, the
// cash register, the emoji, all clipped by the counter's mask.
OrderScene* BuildCounter() {
  // The three root canvases of this scene use -100, 0 and 100, which puts the counter behind the
  // gameplay display and the popups in front of both.
  GameObject* canvas = RootCanvas("Order Scene Canvas", -100);
  auto* counterRect = StretchedUi("Order Scene", canvas);
  auto* counter = counterRect->gameObject()->AddComponent<kitchen_test::TestCounter>();

  GameObject* world = GameObject::Create("Counter World");
  GameObject* maskGo = GameObject::Create("Counter Mask", world);
  auto* mask = maskGo->AddComponent<engine::SpriteMask>();
  // The bounds are pairs of layer and order. The range begins at the very end of the layer below
  // and stops at the very end of OrderScene, so it spans that whole layer whatever order a sprite
  // uses. Moving counter sprites to another layer would take them out of the mask's range.
  mask->SetCustomRange(kOrderScene - 1, INT_MAX, kOrderScene, INT_MAX);
  counter->counterMask = engine::Ref<engine::SpriteMask>(mask);

  GameObject* picture = GameObject::Create("Counter Picture", world);
  // The counter gets the picture, not the world object, as its preview. What hangs under the
  // picture moves with it, while the mask, the emoji and the screen border are children of the
  // world object and stay where they are.
  counter->previewRect = engine::Ref<GameObject>(picture);
  const auto inside = SpriteMaskInteraction::VisibleInsideMask;
  Sprite("Wall", picture, "counter/wall", {0, 0, 0}, ESortingLayer::OrderScene, 0, inside);

  GameObject* customerGo = GameObject::Create("Customer", picture);
  customerGo->transform().SetLocalPosition({-0.8f, -5.0f, 0});
  customerGo->transform().SetLocalScale({2.4f, 2.4f, 1});
  auto* skel = customerGo->AddComponent<MaskedSkeleton>("customers/fox");
  skel->SetSortingLayerID(kOrderScene);
  // Between the wall at 0 and the counter front at 20, so the counter top covers the customer
  // where they overlap. A new sprite behind the counter top needs an order in the same gap.
  skel->SetSortingOrder(10);
  skel->maskInteraction = inside;
  auto* customer = customerGo->AddComponent<Quelt::Customer>();
  // The customer and the renderer setup above share one skeleton on the same object, so both go
  // away together.
  customer->skel = engine::Ref<engine::SkeletonAnimation>(skel);
  counter->customer = engine::Ref<Quelt::Customer>(customer);

  Sprite("Counter Front", picture, "counter/counter_front", {0, -6.8f, 0}, ESortingLayer::OrderScene, 20, inside);

  const SceneKit::CashRegister cashRegister =
      SceneKit::BuildCashRegister(picture, {4.2f, -3.1f, 0}, 3.2f, 40, inside);
  counter->moneyMachine = engine::Ref<MoneyMachine>(SceneKit::AddMoneyMachine(cashRegister, 1.6f));

  GameObject* emojiPos = GameObject::Create("Emoji Pos", picture);
  emojiPos->transform().SetLocalPosition({2.0f, 2.6f, 0});
  counter->emojiPos = engine::Ref<GameObject>(emojiPos);
  SceneKit::BuildEmoji(world, kOrderScene, 50, inside);

  // No mask interaction is passed, so the counter's mask does not clip the border. It also sits on
  // OrderSceneFly, a different layer from the rest of the counter.
  auto* border = Sprite("Screen Border", world, "counter/door_edge", {0, 0, 0}, ESortingLayer::OrderSceneFly, 0);
  border->SetDrawMode(engine::SpriteDrawMode::Sliced);
  border->SetSize({0.4f, 40.0f});
  counter->screenBorder = engine::Ref<GameObject>(border->gameObject());
  return counter;
}

// The kitchen: two tables under a tiled back wall, a grill and plates on the
// cooking table, the delivery bell on the serving table; the focus mask and
// the tutorial circle and hand above them.
kitchen_test::TestCookingScene* BuildKitchen(OrderScene* counter) {
  // Inactive until the end of the function, so the scene component does not come alive before its
  // counter, bounds, tables and tutorial circle are set. Anything added to the kitchen has to go
  // in before the SetActive call below.
  GameObject* sceneGo = GameObject::CreateInactive("Cooking Scene");
  auto* scene = sceneGo->AddComponent<kitchen_test::TestCookingScene>();
  scene->orderScene = engine::Ref<OrderScene>(counter);
  // The area is 50 units wide and 24 high. Its middle is x = 5, halfway between the tables at x =
  // 0 and x = 10, so widen it when a table is added further out.
  scene->rectangleBottomLeft = {-20, -12};
  scene->rectangleTopRight = {30, 12};

  auto* back = Sprite("Kitchen Back", sceneGo, "kitchen/back_wall", {0, 0, 0}, ESortingLayer::CookingSceneBG, 0);
  back->SetDrawMode(engine::SpriteDrawMode::Tiled);
  back->SetSize({12, 20});
  auto* bg = back->gameObject()->AddComponent<BGScale>();
  bg->spr = engine::Ref<engine::SpriteRenderer>(back);
  bg->SetParentScene(scene);

  // Makes a table and appends it to the scene's list, so the order of the calls is the order of
  // the list: the cooking table is entry 0 and the serving table entry 1. Tables are 8 wide and 10
  // apart, which leaves a gap of 2.
  auto table = [&](const std::string& name, float x) {
    GameObject* t = GameObject::Create(name, sceneGo);
    t->transform().SetLocalPosition({x, -4.6f, 0});
    auto* sr = t->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite("kitchen/table_wood");
    sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
    sr->SetSize({8.0f, 3.2f});
    sr->SetSortingLayerID(static_cast<int>(ESortingLayer::CookingSceneTable));
    auto* ct = t->AddComponent<CookingTable>();
    ct->spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
    scene->lstCookingTable.push_back(engine::Ref<CookingTable>(ct));
    return t;
  };
  GameObject* cook = table("Table Cook", 0.0f);
  GameObject* serve = table("Table Serve", 10.0f);
  // Positions are relative to the table. The grill at (-1.8, 2.2) on a table at (0, -4.6) ends up
  // at (-1.8, -2.4) in the scene, and moves along if the table is moved. Food uses order 5 to lie
  // over the grill and plate at order 0.
  Sprite("Grill", cook, "kitchen/grill", {-1.8f, 2.2f, 0}, ESortingLayer::CookingSceneObject, 0);
  Sprite("Patty", cook, "food/patty_cooked", {-1.8f, 2.6f, 0}, ESortingLayer::CookingSceneObject, 5);
  Sprite("Plate", cook, "kitchen/plate", {2.0f, 1.8f, 0}, ESortingLayer::CookingSceneObject, 0);
  Sprite("Bun", cook, "food/bun_bottom", {2.0f, 2.1f, 0}, ESortingLayer::CookingSceneObject, 5);
  Sprite("Tray", serve, "kitchen/plate", {-1.6f, 1.8f, 0}, ESortingLayer::CookingSceneObject, 0);

  GameObject* bellGo = GameObject::Create("Delivery Bell", serve);
  bellGo->transform().SetLocalPosition({1.8f, 1.6f, 0});
  auto* bellSprite = bellGo->AddComponent<engine::SpriteRenderer>();
  bellSprite->SetSprite("kitchen/bell");
  bellSprite->SetSortingLayerID(static_cast<int>(ESortingLayer::CookingSceneObject));
  auto* bell = bellGo->AddComponent<kitchen_test::DeliveryBell>();
  bell->circleCenter = {0, 0.6f};
  bell->rangeCheckTouch = 0.9f;
  bell->endSelectAction = Quelt::EEndSelecthAction::UnTouch;

  // The focus mask is given the same 12 by 20 size as the back wall. Only the circle is stored on
  // the scene here; the mask is looked up later, when the kitchen object is set up.
  SceneKit::BuildFocusMask(sceneGo, scene, {12, 20}, 100);
  scene->TutCircle = engine::Ref<TutCircle>(SceneKit::BuildTutCircle(sceneGo, 110));
  SceneKit::BuildTutorialHand(sceneGo, 120);

  sceneGo->SetActive(true);
  return scene;
}

// The standalone scene brings its own managers and loads the controllers
// itself; inside the composed game the kept-alive managers, the start-up and
// the scene flow do that.
void BuildTestKitchen(bool standalone) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  // As half the view height, 8.8888 gives a view about 17.78 units high, which is 10 units wide on
  // a 9:16 screen. One 8-unit table fits across it, and the second is reached by scrolling.
  cam->SetOrthographicSize(8.8888f);

  GameObject* managers = GameObject::Create("Kitchen Managers");
  if (standalone) managers->AddComponent<DataSystem>();
  managers->AddComponent<ResolutionManager>()->mainCam = engine::Ref<engine::Camera>(cam);
  // In the scene flow the pooler of "Loading Scene" serves (a second one would
  // take this whole object with it as a surplus copy).
  if (standalone) managers->AddComponent<ObjectPooler>();
  managers->AddComponent<Quelt::TouchController>();
  managers->AddComponent<Quelt::TutorialController>();
  // Stays null in the composed game, and this null later decides how the popup canvas gets its
  // safe area.
  UIManager* ui = standalone ? managers->AddComponent<UIManager>() : nullptr;
  if (standalone) GameObject::Create("EventSystem", managers)->AddComponent<engine::ui::EventSystem>();

  // The order matters: the kitchen takes the counter, and the display below takes the kitchen
  // scene.
  OrderScene* counter = BuildCounter();
  kitchen_test::TestCookingScene* scene = BuildKitchen(counter);

  GameObject* hudCanvas = RootCanvas("Gameplay Canvas", 0);
  UiGameplay* hud = BuildGameplayHud(hudCanvas, scene);
  // The label is added only if the coin bar has a child called Amount, and it points to the Text
  // on that same object. Without the child the display is still built, just without this label.
  if (GameObject* amount = hud->coinBar->Find("Amount")) {
    auto* coins = amount->AddComponent<kitchen_test::LocalCoinLabel>();
    coins->label = engine::Ref<engine::ui::Text>(amount->GetComponent<engine::ui::Text>());
  }
  GameObject* popupCanvas = RootCanvas("Popup Canvas", 100);
  auto* safe = StretchedUi("Safe Area", popupCanvas);
  // A UIManager created here is handed the rectangle as its safe zone. Otherwise the rectangle
  // carries a SafeArea component of its own.
  if (ui) ui->uISafeZone = engine::Ref<engine::ui::RectTransform>(safe);
  else safe->gameObject()->AddComponent<SafeArea>();

  // Inactive while its fields are set; the scene flow starts a scene kitchen
  // once it exists, the standalone scene's boot starts its own.
  GameObject* kitchenGo = GameObject::CreateInactive("Test Kitchen");
  auto* kitchen = kitchenGo->AddComponent<kitchen_test::TestKitchen>();
  kitchen->cookingScene = engine::Ref<Quelt::CookingScene>(scene);
  kitchen->orderScene = engine::Ref<OrderScene>(counter);
  // The search finds the mask built with the kitchen, so it must come after BuildKitchen. Passing
  // true lets it find the mask even while it is inactive.
  kitchen->tutorialFocusMask =
      engine::Ref<Quelt::TutorialFocusMask>(engine::FindObjectOfType<Quelt::TutorialFocusMask>(true));
  if (!standalone) {
    // Set before activation, so the kitchen already has its day when it comes alive.
    kitchen->dayToPlay = 0;
    kitchenGo->SetActive(true);
    return;
  }
  GameObject* bootGo = GameObject::Create("Kitchen Test Boot");
  // The kitchen is still inactive at this point; the boot holds a reference to it and switches it
  // on once the controllers have loaded.
  bootGo->AddComponent<KitchenTestBoot>()->kitchen = engine::Ref<kitchen_test::TestKitchen>(kitchen);
}

void BuildKitchenTest(engine::Scene&) { BuildTestKitchen(true); }

}  // namespace

void KitchenTestBoot::Start() {
  // Done before the routine begins, so the loop state is known by the time the kitchen starts.
  RegisterKitchenLoopState();
  StartRoutine(IEBoot());
}

void KitchenTestBoot::OnDestroy() {}

// Each co_await finishes before the next controller begins, so they load strictly in this order
// and a slow one holds back the kitchen. A controller that the kitchen loop needs has to be
// awaited here, above the kitchen's own start.
engine::Routine KitchenTestBoot::IEBoot() {
  co_await IController<TimerSystem>::Instance().IEInit();
  co_await IController<PlayerResourceLocal>::Instance().IEInit();
  co_await IController<AchievementController>::Instance().IEInit();
  co_await IController<GameSettingController>::Instance().IEInit();
  co_await IController<PlayerInfoController>::Instance().IEInit();
  co_await IController<DailyQuestControllerLocal>::Instance().IEInit();
  // Loading can take several frames, and the reference gives null if the kitchen has been
  // destroyed meanwhile; then nothing is started.
  if (kitchen_test::TestKitchen* k = kitchen.Get()) {
    // Activation comes first, so IEInit starts on an active object. The routine is started on the
    // kitchen itself and therefore belongs to it, not to this boot component.
    k->gameObject()->SetActive(true);
    k->StartRoutine(k->IEInit());
  }
}

// Takes over a scene name of the composed game. A later registration replaces an earlier one under
// the same name, so call this after ComposeGame if the burger layer registers that scene too.
void RegisterTestKitchenAsBurgerScene(engine::Runtime& rt) {
  RegisterKitchenStartup();
  rt.RegisterScene(Constant::SCENE_BURGER, [](engine::Scene&) { BuildTestKitchen(false); });
}

// The templates are registered here and not in the scene builder, so they are in place before the
// scene is first loaded.
void RegisterKitchenTestScene(engine::Runtime& rt) {
  UiTemplates::Register(rt);
  RegisterGameplayTemplates(rt);
  rt.RegisterScene(kKitchenTestScene, BuildKitchenTest);
}
