/*
 * Builds the whole pizza scene in code when the runtime loads it: camera, managers, counter,
 * kitchen view and the overlay canvases. BuildCounter makes the counter's world objects and
 * returns the component that holds references to them. BuildPizzaKitchenScene then links that
 * component with the kitchen view and the kitchen manager in both directions. The order matters:
 * references are filled in while the view and kitchen objects are still inactive, and the kitchen
 * object is switched on last, when the banner, display and popup canvases exist.
 */
#include "pizza/PizzaKitchenScene.h"

#include <climits>
#include <string>

#include "app/startup/DataSystem.h"
#include "app/startup/SceneFlow.h"
#include "core/screen/ResolutionManager.h"
#include "core/screen/SafeArea.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/SceneKit.h"
#include "gameplay/GameplayEnums.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/counter/MaskedSkeleton.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "pizza/DataPizzaCustomer.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaKitchen.h"
#include "pizza/PizzaOrderScene.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"
#include "pizza/UIGameplay.h"

namespace Quelt::PizzaMode {

namespace {

using SceneKit::RootCanvas;
using SceneKit::StretchedUi;

using engine::GameObject;
using engine::SpriteMaskInteraction;
using engine::Vector3;
using L = PizzaCounterLayout;

constexpr int kOrderScene = static_cast<int>(ESortingLayer::OrderScene);

using SceneKit::Sprite;

// The counter: the restaurant wall, the customers behind the counter top,
// the pizza register, the closed box and the delivery zone.
PizzaOrderScene* BuildCounter() {
  // The counter component sits on a stretched UI rectangle, while its pictures hang under the
  // separate object "Counter World", so it reaches them through the references set below and not
  // through its own children.
  GameObject* canvas = RootCanvas("Order Scene Canvas", -100);
  auto* counterRect = StretchedUi("Order Scene", canvas);
  auto* counter = counterRect->gameObject()->AddComponent<PizzaOrderScene>();

  GameObject* world = GameObject::Create("Counter World");
  auto* mask = GameObject::Create("Counter Mask", world)->AddComponent<engine::SpriteMask>();
  // The range runs from the top order of the layer value just before OrderScene up to the top
  // order of OrderScene itself, so the mask spans that layer whatever order a sprite has in it.
  mask->SetCustomRange(kOrderScene - 1, INT_MAX, kOrderScene, INT_MAX);
  counter->counterMask = engine::Ref<engine::SpriteMask>(mask);

  // The picture is a sibling of the mask, not its child: moving previewRect shifts the wall,
  // customers and box, while the mask and the screen border stay where they are.
  GameObject* picture = GameObject::Create("Counter Picture", world);
  counter->previewRect = engine::Ref<GameObject>(picture);
  const auto inside = SpriteMaskInteraction::VisibleInsideMask;
  Sprite("Wall", picture, "counter/wall", {0, 0, 0}, kOrderScene, 0, inside);

  const DataPizzaCustomer& customers = DataSystem::Get<DataPizzaCustomer>();
  int n = 0;
  // Each entry of the customer asset gets its own object at the same spot, so the scene relies on
  // showing one at a time. They start from the same skeleton and SetCustomer applies the look.
  for (ECustomer look : customers.lstCustomer) {
    GameObject* go = GameObject::Create("Customer " + std::to_string(++n), picture);
    go->transform().SetLocalPosition({L::kCustomerX, L::kCustomerY, 0});
    go->transform().SetLocalScale({2.4f, 2.4f, 1});
    auto* skel = go->AddComponent<MaskedSkeleton>("customers/fox");
    skel->SetSortingLayerID(kOrderScene);
    skel->SetSortingOrder(10);
    skel->maskInteraction = inside;
    auto* customer = go->AddComponent<Customer>();
    customer->skel = engine::Ref<engine::SkeletonAnimation>(skel);
    customer->SetCustomer(look);
    counter->lstCustomer.push_back(engine::Ref<Customer>(customer));
    go->SetActive(false);  // shown while at the counter
  }

  // Within the OrderScene layer the wall has order 0, the customers 10, this front 20 and the
  // register 40, which keeps the customers between the wall and the counter top.
  Sprite("Counter Front", picture, "counter/counter_front", {0, -6.8f, 0}, kOrderScene, 20, inside);

  // The shared builder supplies the register's object and label; the pizza-specific money
  // component is added on top and must be given that label.
  const SceneKit::CashRegister cashRegister =
      SceneKit::BuildCashRegister(picture, {4.2f, -3.1f, 0}, 3.2f, 40, inside);
  GameObject* machineGo = cashRegister.machine;
  auto* machine = machineGo->AddComponent<MoneyMachine>();
  machine->txtMoney = engine::Ref<WorldText>(cashRegister.label);
  counter->pizzaMoneyMachine = engine::Ref<MoneyMachine>(machine);

  GameObject* emojiPos = GameObject::Create("Emoji Pos", picture);
  emojiPos->transform().SetLocalPosition({2.0f, 2.6f, 0});
  counter->emojiPos = engine::Ref<GameObject>(emojiPos);

  // The delivery zone around the customer and the closed box on the counter top.
  GameObject* zoneGo = GameObject::Create("Delivery Zone", picture);
  // The rectangle is 6.8 by 7.2 units. Its lower edge is at -3.2 and the box rests at -6.2, so a
  // box let go at its resting place lies 3 units below the zone.
  auto* zone = zoneGo->AddComponent<DeliveryZone>();
  zone->interactionZoneType = EInteractionZone::Rectangle;
  zone->rectangleBottomLeft = {L::kZoneLeft, L::kZoneBottom};
  zone->rectangleTopRight = {L::kZoneRight, L::kZoneTop};
  zone->priority = 0;

  GameObject* boxGo = GameObject::Create("Filled Pizza Box", picture);
  boxGo->transform().SetLocalPosition({L::kBoxX, L::kBoxY, 0});
  boxGo->transform().SetLocalScale({0.8f, 0.8f, 1});
  auto* boxSprite = boxGo->AddComponent<engine::SpriteRenderer>();
  boxSprite->SetSprite("pizza/kitchen/box_top_3");
  // The order is fixed at 10 on the flying layer, which leaves the tutorial hand, at 20 on the
  // same layer, in front of the box.
  auto* sorting = boxGo->AddComponent<SortingOrderController>();
  sorting->sortingLayer = ESortingLayer::OrderSceneFly;
  sorting->fixedSortingOrder = true;
  sorting->fixedSortingOrderValue = 10;
  auto* box = boxGo->AddComponent<FilledPizzaBox>();
  box->boxRenderer = engine::Ref<engine::SpriteRenderer>(boxSprite);
  box->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  box->deliveryZone = engine::Ref<DeliveryZone>(zone);
  box->interactionZoneType = EInteractionZone::Circle;
  box->rangeCheckTouch = 2.0f;
  box->endSelectAction = EEndSelecthAction::UnTouch;
  box->priority = 90;
  box->ePizzaStates = {EPizzaState::Delevering};
  counter->filledPizzaBox = engine::Ref<FilledPizzaBox>(box);

  // Placed relative to the box, which puts it at (1.0, -3.8). It stays hidden until
  // ChangeSceneDone shows it for a first delivery.
  auto* hand = Sprite("Tut Hand Delivery", picture, "pizza/kitchen/box_hand", {L::kBoxX - 1.6f, L::kBoxY + 2.4f, 0},
                      static_cast<int>(ESortingLayer::OrderSceneFly), 20);
  hand->gameObject()->SetActive(false);
  counter->tutHandDelivery = engine::Ref<GameObject>(hand->gameObject());

  auto* border = Sprite("Screen Border", world, "counter/door_edge", {0, 0, 0},
                        static_cast<int>(ESortingLayer::OrderSceneFly), 0);
  // Sliced drawing lets the edge stretch to 40 units without distorting its borders, well over the
  // view's height of about 17.8.
  border->SetDrawMode(engine::SpriteDrawMode::Sliced);
  border->SetSize({0.4f, 40.0f});
  counter->screenBorder = engine::Ref<GameObject>(border->gameObject());
  return counter;
}

}  // namespace

void BuildPizzaKitchenScene() {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  // Orthographic size is half the view's height, so 17.78 units are visible; on a 9:16 screen that
  // is 10 units across, the same as the distance between the two kitchen tables.
  cam->SetOrthographicSize(8.8888f);

  // The data, pooler, sound, popup and event managers of the start-up serve
  // this scene (a second pooler or sound manager would take this object
  // with it as a surplus copy).
  GameObject* managers = GameObject::Create("Kitchen Managers");
  managers->AddComponent<ResolutionManager>()->mainCam = engine::Ref<engine::Camera>(cam);
  managers->AddComponent<TouchController>();
  managers->AddComponent<PizzaTutorialController>();
  managers->AddComponent<PizzaController>();

  PizzaOrderScene* counter = BuildCounter();

  const PizzaSceneView view = BuildPizzaSceneView();
  PizzaScene* scene = view.scene;
  GameObject* sceneGo = view.sceneGo;
  GameObject* kitchenGo = view.kitchenGo;
  GameplayPizza* kitchen = view.kitchen;
  // The same counter is stored under both its pizza type and its base type, and these links have
  // to be in place before the objects are switched on.
  scene->orderScene = engine::Ref<OrderScene>(counter);
  kitchen->scenePizzaOrder = engine::Ref<PizzaOrderScene>(counter);
  kitchen->orderScene = engine::Ref<OrderScene>(counter);
  kitchen->cookingScene = engine::Ref<CookingScene>(scene);
  kitchen->tutorialFocusMask = engine::Ref<TutorialFocusMask>(view.focus);
  sceneGo->SetActive(true);

  GameObject* hudCanvas = RootCanvas("Pizza Hud Canvas", 0);
  BuildPizzaHud(hudCanvas);
  GameObject* bannerCanvas = RootCanvas("Banner Canvas", 50);
  BuildUIBaner(StretchedUi("Banner Area", bannerCanvas)->gameObject());
  GameObject* popupCanvas = RootCanvas("Popup Canvas", 100);
  StretchedUi("Safe Area", popupCanvas)->gameObject()->AddComponent<SafeArea>();

  // The scene flow starts the kitchen once its manager exists.
  kitchenGo->SetActive(true);
}

void RegisterPizzaScene(engine::Runtime& rt) {
  // The scene flow starts the kitchen loop of a loaded kitchen scene.
  RegisterKitchenStartup();
  // Registration only stores the callback; the objects are created when the scene is loaded.
  rt.RegisterScene(Constant::SCENE_PIZZA, [](engine::Scene&) { BuildPizzaKitchenScene(); });
}

}  // namespace Quelt::PizzaMode
