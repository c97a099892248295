/*
 * Builds the burger scene in code. Camera and managers come first, then the customer counter, the
 * cooking scene with its stations, the tutorial hand, the display and the popup canvases. The
 * steps feed each other: the cooking scene needs the counter, the delivery zone needs both the
 * counter's picture and the kitchen's tray, and the display needs the cooking scene. The cooking
 * scene and the kitchen manager are created inactive and switched on last, once their references
 * are filled in.
 */
#include "burger/kitchen/BurgerScene.h"

#include <climits>

#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "app/startup/SceneFlow.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerTutorialController.h"
#include "burger/DataBurgerKitchen.h"
#include "burger/hud/BurgerHud.h"
#include "burger/hud/BurgerHudBuilder.h"
#include "burger/kitchen/BurgerDecor.h"
#include "burger/kitchen/BurgerDecorSpots.h"
#include "burger/kitchen/BurgerKitchenBuilder.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/screen/ResolutionManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiStyle.h"
#include "engine/Camera.h"
#include "engine/Enum.h"
#include "engine/Runtime.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/SceneKit.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/counter/GameplayDecoration.h"
#include "gameplay/counter/MaskedSkeleton.h"
#include "gameplay/counter/WorldText.h"
#include "gameplay/hud/UiGameplay.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutCircle.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "gameplay/tutorial/TutorialHandV2.h"

namespace Quelt::BurgerMode {

namespace {

using SceneKit::RootCanvas;
using SceneKit::StretchedUi;

using engine::GameObject;
using engine::SpriteMaskInteraction;
using engine::Vector2;
using engine::Vector3;

constexpr int kOrderScene = static_cast<int>(ESortingLayer::OrderScene);
// Half of the view's height: 12 x 1920 / 1080 = 21.33 units, halved to 10.6667 for the
// orthographic size.
constexpr float kCameraHalfHeight = 10.6667f;  // 12 units across a portrait 1080 x 1920 screen
constexpr float kCounterDesign = 1800.0f;       // the counter's picture is 20 units tall at this screen height

engine::SpriteRenderer* Sprite(const std::string& name, GameObject* parent, const std::string& sprite, Vector2 pos,
                               ESortingLayer layer, int order,
                               SpriteMaskInteraction mask = SpriteMaskInteraction::None) {
  return SceneKit::Sprite(name, parent, sprite, {pos.x, pos.y, 0}, static_cast<int>(layer), order, mask);
}

// Counter World holds the mask, the emoji and the border. Counter Picture below it holds the rest,
// so that moving or scaling previewRect carries decorations, customer, register and marker spots
// along together.
BurgerOrderScene* BuildCounter() {
  GameObject* canvas = RootCanvas("Order Scene Canvas", -100);
  auto* counterRect = StretchedUi("Order Scene", canvas);
  auto* counter = counterRect->gameObject()->AddComponent<BurgerOrderScene>();
  counter->previewSize = kCounterDesign;

  GameObject* world = GameObject::Create("Counter World");
  GameObject* maskGo = GameObject::Create("Counter Mask", world);
  auto* mask = maskGo->AddComponent<engine::SpriteMask>();
  // The range runs from the top of the layer numbered just below OrderScene to the top of
  // OrderScene, so a picture of that layer is clipped at whatever order it uses.
  mask->SetCustomRange(kOrderScene - 1, INT_MAX, kOrderScene, INT_MAX);
  counter->counterMask = engine::Ref<engine::SpriteMask>(mask);

  GameObject* picture = GameObject::Create("Counter Picture", world);
  counter->previewRect = engine::Ref<GameObject>(picture);
  const auto inside = SpriteMaskInteraction::VisibleInsideMask;
  auto* decoration = picture->AddComponent<GameplayDecoration>();
  // The restaurant behind the counter: one picture per decoration spot, named after it.
  for (const BurgerDecorSpot& spot : kCounterDecorSpots) {
    engine::SpriteRenderer* sr = Sprite(engine::EnumToString(spot.position), picture, "", spot.at,
                                        ESortingLayer::OrderScene, spot.order, inside);
    // Entries are appended in the order of kCounterDecorSpots, so an index into this list is an
    // index into that table.
    decoration->lstPreviewImage.emplace_back(sr->gameObject());
    // The customer is created only when the table reaches its Counter spot; without such a spot
    // counter->customer stays unset.
    if (spot.position == EDecorPosition::Counter) {
      // The customer stands behind the counter.
      GameObject* customerGo = GameObject::Create("Customer", picture);
      customerGo->transform().SetLocalPosition({0.0f, -5.2f, 0});
      customerGo->transform().SetLocalScale({2.3f, 2.3f, 1});
      auto* skel = customerGo->AddComponent<MaskedSkeleton>("customers/fox");
      skel->SetSortingLayerID(kOrderScene);
      skel->SetSortingOrder(10);
      skel->maskInteraction = inside;
      auto* customer = customerGo->AddComponent<Quelt::Customer>();
      customer->skel = engine::Ref<engine::SkeletonAnimation>(skel);
      counter->customer = engine::Ref<Quelt::Customer>(customer);
    }
  }

  const SceneKit::CashRegister cashRegister =
      SceneKit::BuildCashRegister(picture, {3.4f, -3.2f, 0}, 1.8f, 45, inside);
  counter->moneyMachine = engine::Ref<MoneyMachine>(SceneKit::AddMoneyMachine(cashRegister, 0.8f));

  GameObject* emojiPos = GameObject::Create("Emoji Pos", picture);
  emojiPos->transform().SetLocalPosition({1.9f, 2.2f, 0});
  counter->emojiPos = engine::Ref<GameObject>(emojiPos);
  // The emoji hangs under world, so the picture's scale does not reach it; Emoji Pos is the marker
  // that does move with the picture.
  SceneKit::BuildEmoji(world, kOrderScene, 50, inside);

  // Where the tray is shown, on the counter in front of the customer, and the
  // customer's delivery zone.
  GameObject* traySpot = GameObject::Create("Filled Burger Tray", picture);
  // An empty marker: BurgerOrderScene::OnSceneActive copies its world x and y to the tray when a
  // delivery arrives.
  traySpot->transform().SetLocalPosition({-0.6f, -4.7f, 0});
  counter->filledBurgerTray = engine::Ref<GameObject>(traySpot);

  auto* border = Sprite("Screen Border", world, "counter/door_edge", {0, 0}, ESortingLayer::OrderSceneFly, 0);
  border->SetDrawMode(engine::SpriteDrawMode::Sliced);
  border->SetSize({0.4f, 40.0f});
  counter->screenBorder = engine::Ref<GameObject>(border->gameObject());
  return counter;
}

// The zone is a child of the counter's picture, so the drop area moves with it. It stays inactive
// until range, priority and state are set, so it does not come alive with default values.
BurgerDeleveryZone* BuildDeliveryZone(BurgerOrderScene* counter) {
  GameObject* go = GameObject::CreateInactive("Delivery Zone", counter->previewRect.Get());
  go->transform().SetLocalPosition({0.0f, -1.4f, 0});
  auto* zone = go->AddComponent<BurgerDeleveryZone>();
  zone->rangeCheckTouch = 2.6f;
  zone->priority = 60;
  zone->AddInteraction(EGameplayState::Delivering);
  go->SetActive(true);
  return zone;
}

BurgerCookingScene* BuildKitchen(BurgerOrderScene* counter, GameplayBurger* kitchen) {
  GameObject* sceneGo = GameObject::CreateInactive("Cooking Scene");
  auto* scene = sceneGo->AddComponent<BurgerCookingScene>();
  scene->orderScene = engine::Ref<OrderScene>(counter);
  // The corners span 64 by 24 units against a view of 12 by 21.33, so the spare room is almost all
  // sideways.
  scene->rectangleBottomLeft = {-20, -12};
  scene->rectangleTopRight = {44, 12};
  scene->moveTime = 0.8f;

  auto* back = Sprite("Kitchen Back", sceneGo, "burger/kitchen/back_wall", {0, 0}, ESortingLayer::CookingSceneBG, 0);
  back->SetDrawMode(engine::SpriteDrawMode::Tiled);
  back->SetSize({12, 24});
  auto* bg = back->gameObject()->AddComponent<BGScale>();
  bg->spr = engine::Ref<engine::SpriteRenderer>(back);
  bg->SetParentScene(scene);

  const bool dayOne = IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted) < 1;
  BurgerStationRows rows;
  rows.smallTrack = DayOneIngredientRow();
  // With no day completed both tracks get the same six ingredients; from one completed day on, the
  // full track follows the player's unlocks while the small one keeps the day-one row.
  rows.fullTrack = dayOne ? DayOneIngredientRow() : AvailableIngredientRows();
  BuildBurgerStations(kitchen, scene, rows);

  // Orders 900, 910 and 920 stack the tutorial: focus mask lowest, circle above it, and the hand,
  // added in BuildBurgerScene, on top.
  kitchen->tutorialFocusMask =
      engine::Ref<Quelt::TutorialFocusMask>(SceneKit::BuildFocusMask(sceneGo, scene, {12, 24}, 900));
  scene->TutCircle = engine::Ref<TutCircle>(SceneKit::BuildTutCircle(sceneGo, 910));
  return scene;
}

// The hand's picture on a canvas: its finger tip at the rectangle's centre.
engine::ui::RectTransform* BuildUiHand(GameObject* canvas) {
  engine::ui::RectTransform* hand = UiStyle::MakeRect("Tutorial Hand UI", canvas, {0, 0}, {10, 10});
  engine::ui::Image* picture = UiStyle::MakeImage("Hand", hand->gameObject(), {50, -80}, {120, 150}, "tutorial/hand");
  // Otherwise the picture would catch the taps meant for the control it points at.
  picture->SetRaycastTarget(false);
  hand->gameObject()->SetActive(false);
  return hand;
}

// Ordinary ingredients that come from a source on the cooking table.
bool HasSource(const DataBurgerIngredient& data, EBurgerIngredient ingredient) {
  const BurgerIngredientConfig* row = data.GetConfig(ingredient);
  // A row with a requirement is a premium form of the ingredient named there and gets no spot of
  // its own. An ingredient without a row is refused too.
  if (!row || row->requirement != EBurgerIngredient::None) return false;
  if (data.IsOfType(ingredient, EBurgerIngredientType::Drink)) return false;
  // The two bun halves are refused by name, while BurgerBun itself can pass and take the spot.
  return ingredient != EBurgerIngredient::BurgerBunTop && ingredient != EBurgerIngredient::BurgerBunBottom;
}

}  // namespace

std::vector<EBurgerIngredient> DayOneIngredientRow() {
  return {EBurgerIngredient::BurgerBun, EBurgerIngredient::BeefPatty, EBurgerIngredient::BaconStrip,
          EBurgerIngredient::Cheese,    EBurgerIngredient::Lettuce,   EBurgerIngredient::Tomato};
}

std::vector<EBurgerIngredient> AvailableIngredientRows() {
  const DataBurgerIngredient& data = DataSystem::Get<DataBurgerIngredient>();
  const BurgerIngredientController& unlocks = IController<BurgerIngredientController>::Instance();
  std::vector<EBurgerIngredient> out;
  for (const auto& [ingredient, row] : data.dicBurgerIngredientConfig) {
    if (!HasSource(data, ingredient)) continue;
    // An ingredient is usable by itself or through a variant. For example, if BeefPatty is locked
    // but a row whose requirement is BeefPatty is unlocked, the inner loop sets usable and
    // BeefPatty gets its spot; the variant itself was turned away by HasSource.
    bool usable = unlocks.IngredientAvailable(ingredient);
    for (const auto& [variant, variantRow] : data.dicBurgerIngredientConfig)
      if (variantRow.requirement == ingredient && unlocks.IngredientAvailable(variant)) usable = true;
    if (usable) out.push_back(ingredient);
  }
  return out;
}

void BuildBurgerScene(engine::Scene&) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(kCameraHalfHeight);

  GameObject* managers = GameObject::Create("Burger Managers");
  managers->AddComponent<ResolutionManager>()->mainCam = engine::Ref<engine::Camera>(cam);
  // The pooler (and the sound manager) of "Loading Scene" serve: a second
  // one would take this whole object with it as a surplus copy.
  managers->AddComponent<Quelt::TouchController>();
  // The kitchen waits for the bake, and without a stage the bake never completes, so bakingStages
  // has to be at least one.
  BuildMeshBaker(managers, DataSystem::Get<DataBurgerKitchen>().bakingStages);

  BurgerOrderScene* counter = BuildCounter();
  GameObject* kitchenGo = GameObject::CreateInactive("Burger Kitchen");
  auto* kitchen = kitchenGo->AddComponent<GameplayBurger>();
  kitchen->burgerOrderScene = engine::Ref<BurgerOrderScene>(counter);
  BurgerCookingScene* scene = BuildKitchen(counter, kitchen);
  kitchen->cookingScene = engine::Ref<Quelt::CookingScene>(scene);
  kitchen->orderScene = engine::Ref<OrderScene>(counter);
  // The tray is read only after BuildKitchen has run. Without a tray no zone is built, since the
  // tray is what refers to it.
  if (BurgerFinishTray* tray = kitchen->burgerFinishTray.Get())
    tray->deliveryZone = engine::Ref<BurgerDeleveryZone>(BuildDeliveryZone(counter));

  auto* tutorial = managers->AddComponent<BurgerTutorialController>();
  tutorial->tutHand = engine::Ref<Quelt::TutorialHandV2>(SceneKit::BuildTutorialHand(scene->gameObject(), 920));

  GameObject* hudCanvas = RootCanvas("Gameplay Canvas", 0);
  UIGameplayBurger* hud = BuildBurgerHud(hudCanvas, scene);
  kitchen->burgerOrderPreview = engine::Ref<GameObject>(hud->burgerOrderPreview->gameObject());
  // Canvas orders step from -100 for the counter through 0 for the display and 100 for popups to
  // 200 for the tutorial hand, each drawn over the ones before.
  GameObject* popupCanvas = RootCanvas("Popup Canvas", 100);
  auto* safe = StretchedUi("Safe Area", popupCanvas);
  if (UIManager* ui = UIManager::Instance()) ui->uISafeZone = engine::Ref<engine::ui::RectTransform>(safe);
  // The tutorial hand that points at the display and the popups, over them all.
  GameObject* tutorialCanvas = RootCanvas("Tutorial Canvas", 200);
  tutorial->tutHand->uiHand = engine::Ref<engine::ui::RectTransform>(BuildUiHand(tutorialCanvas));

  // The cooking scene goes first, so that it is already active when the kitchen manager is
  // switched on.
  scene->gameObject()->SetActive(true);
  kitchenGo->SetActive(true);
}

void RegisterBurgerScene(engine::Runtime& rt) { rt.RegisterScene(Constant::SCENE_BURGER, BuildBurgerScene); }

}  // namespace Quelt::BurgerMode
