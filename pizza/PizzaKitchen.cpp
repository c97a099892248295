/*
 * Builds the pizza kitchen in code: the node tree, sprites, touch zones and the links between
 * stations. RegisterPizzaTemplates supplies the three pooled pieces by key, while
 * BuildPizzaSceneView makes the scene and the gameplay object and has BuildPizzaStations fill
 * them. A part is generally created before the one that points to it; the pizza is made early, so
 * its links to the oven, cut board, box and wheel are set at the end. No game logic runs here: the
 * code sets the starting looks, states and numbers that the station components work with.
 */
#include "pizza/PizzaKitchen.h"

#include <string>

#include "core/pooling/ObjectPooler.h"
#include "core/sorting/SortingOrderController.h"
#include "core/sorting/SpriteFade.h"
#include "engine/Enum.h"
#include "engine/Runtime.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/CookingTable.h"
#include "gameplay/SceneKit.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTouch.h"
#include "pizza/stations/Boxing.h"
#include "pizza/stations/Cutting.h"
#include "pizza/stations/Dough.h"
#include "pizza/stations/Oven.h"
#include "pizza/stations/Painting.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/Toppings.h"

namespace Quelt::PizzaMode {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using L = PizzaKitchenLayout;

// Renderers take the sorting layer as an int, while SortingOrderController takes the enum. An
// object that has both must get the same ESortingLayer value in each.
constexpr int kObject = static_cast<int>(ESortingLayer::CookingSceneObject);
constexpr int kTable = static_cast<int>(ESortingLayer::CookingSceneTable);
constexpr int kFly = static_cast<int>(ESortingLayer::CookingSceneFly);

// The position is local to the parent. Stations hung on the scene root share its coordinates,
// while the pizza, a child of its board, moves with the board.
GameObject* Node(const std::string& name, GameObject* parent, Vector3 pos) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(pos);
  return go;
}

engine::SpriteRenderer* AddSprite(GameObject* go, const std::string& sprite, int layer, int order) {
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingLayerID(layer);
  sr->SetSortingOrder(order);
  return sr;
}

engine::SpriteRenderer* Sprite(const std::string& name, GameObject* parent, const std::string& sprite, Vector3 pos,
                               int layer, int order) {
  return AddSprite(Node(name, parent, pos), sprite, layer, order);
}

// Pins an object to one sorting order. Where the object also has its own renderer, the callers
// pass the same number to both, such as 25 for a dough ball, so change the two together.
SortingOrderController* FixedSorting(GameObject* go, ESortingLayer layer, int order) {
  auto* c = go->AddComponent<SortingOrderController>();
  c->sortingLayer = layer;
  c->fixedSortingOrder = true;
  c->fixedSortingOrderValue = order;
  return c;
}

// The centre is an offset from the object, as are the corners in Box. Both helpers also set
// endSelectAction to UnTouch, so a station that needs another end action must set it after this
// call.
void Circle(TouchObject* t, float radius, Vector2 centre = {}) {
  t->endSelectAction = EEndSelecthAction::UnTouch;
  t->interactionZoneType = EInteractionZone::Circle;
  t->rangeCheckTouch = radius;
  t->circleCenter = centre;
}

void Box(TouchObject* t, Vector2 bottomLeft, Vector2 topRight) {
  t->endSelectAction = EEndSelecthAction::UnTouch;
  t->interactionZoneType = EInteractionZone::Rectangle;
  t->rectangleBottomLeft = bottomLeft;
  t->rectangleTopRight = topRight;
}

SpriteFade* Fader(GameObject* go, const std::string& sprite, int layer, int order) {
  auto* sr = AddSprite(go, sprite, layer, order);
  auto* fade = go->AddComponent<SpriteFade>();
  fade->mainRenderer = engine::Ref<engine::SpriteRenderer>(sr);
  return fade;
}

// The looping tap is already on track 0 when the hand is hidden, so showing it later takes no more
// than activating the object.
GameObject* Hand(const std::string& name, GameObject* parent, Vector3 pos) {
  GameObject* go = Node(name, parent, pos);
  auto* skel = go->AddComponent<engine::SkeletonAnimation>("tutorial/hand");
  skel->SetSortingLayerID(kFly);
  skel->SetSortingOrder(120);
  skel->state().SetAnimation(0, "tap", true);
  go->SetActive(false);
  return go;
}

// Also appends the table to the scene's lstCookingTable, so the order of calls is the order of the
// list. Sliced mode lets the counter sprite take the given size of 9.6 by 11.6.
CookingTable* Table(PizzaScene* scene, const std::string& name, float x) {
  GameObject* t = Node(name, scene->gameObject(), {x, -3.1f, 0});
  auto* sr = AddSprite(t, "pizza/kitchen/counter", kTable, 0);
  sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr->SetSize({9.6f, 11.6f});
  auto* table = t->AddComponent<CookingTable>();
  table->spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
  scene->lstCookingTable.push_back(engine::Ref<CookingTable>(table));
  return table;
}

// A list kept by hand: a state added to EPizzaState must be added here too, or the fast bake
// button gets no interaction for it.
std::vector<EPizzaState> AllStates() {
  return {EPizzaState::Empty,  EPizzaState::UnRolled, EPizzaState::Rolled,     EPizzaState::Backing,
          EPizzaState::Backed, EPizzaState::Cutting,  EPizzaState::Delevering, EPizzaState::Delevered};
}

}  // namespace

// Must run before anything is spawned from these three keys; the pizza and the oven hold prefabs
// that name them.
void RegisterPizzaTemplates(engine::Runtime& rt) {
  rt.RegisterTemplate(kToppingTemplate, [](GameObject* parent) {
    // The object stays inactive until its fields are filled, so nothing that runs on activation
    // can find the pooling key or the fader unset. The other two templates follow the same steps.
    GameObject* go = GameObject::CreateInactive("PizzaToping", parent);
    auto* piece = go->AddComponent<PizzaToping>();
    piece->poolingKey = "PizzaToping";
    piece->spriteFade = engine::Ref<SpriteFade>(Fader(go, "pizza/pepperoni_0", kObject, 0));
    go->SetActive(true);
    return go;
  });
  rt.RegisterTemplate(kCutLineTemplate, [](GameObject* parent) {
    GameObject* go = GameObject::CreateInactive("CutLine", parent);
    auto* line = go->AddComponent<CutLine>();
    line->poolingKey = "CutLine";
    line->spr = engine::Ref<engine::SpriteRenderer>(AddSprite(go, "pizza/kitchen/cut_line", kObject, 0));
    go->SetActive(true);
    return go;
  });
  rt.RegisterTemplate(kRailBarTemplate, [](GameObject* parent) {
    GameObject* go = GameObject::CreateInactive("BackerRailBar", parent);
    auto* bar = go->AddComponent<BackerRailBar>();
    bar->poolingKey = "BackerRailBar";
    // Order 6 puts the slats above the oven's rail at 4 and below its hood at 500.
    bar->spr = engine::Ref<engine::SpriteRenderer>(AddSprite(go, "pizza/kitchen/rail_slat", kObject, 6));
    go->SetActive(true);
    return go;
  });
}

// Expects a scene and a kitchen that already exist and fills both. Local pointers carry each
// finished part to the later ones that refer to it, so moving a block up or down can break a link.
// Calling it twice on one scene would build a second set of stations.
void BuildPizzaStations(PizzaScene* scene, GameplayPizza* kitchen) {
  GameObject* root = scene->gameObject();
  scene->validStats = {};
  // The dough table is appended first and the cutting table second, one table spacing to the right
  // of x = 0 when the spacing is positive.
  Table(scene, "Table Dough", 0.0f);
  Table(scene, "Table Cut", L::kTableSpacing);

  // ---- the dough table
  Sprite("Dough Shelf", root, "pizza/kitchen/dough_shelf", {0, L::kBallsY - 0.45f, 0}, kObject, 0);
  GameObject* tableGo = Node("Dough Table", root, {L::kDoughX, L::kDoughY, 0});
  AddSprite(tableGo, "pizza/kitchen/dough_table", kTable, 2);
  auto* table = tableGo->AddComponent<PizzaDoughTable>();
  // The corners are relative to the table, so subtracting kDoughY turns the shelf's scene height
  // into a local one. The extra 0.8 reaches past the balls, whose touch radius is 0.6, by 0.2.
  Box(table, {-4.4f, -2.5f}, {4.4f, L::kBallsY + 0.8f - L::kDoughY});  // the balls' shelf too
  // Zones overlap here, and priority is what tells them apart. Parts lying on top carry smaller
  // numbers than the surface below: a dough ball has 10, the pizza 40, its board 50 and this table
  // 90. Give a new part a number that fits this order.
  table->priority = 90;
  // An entry pairs a pizza state with a partner object. The partner is left unset here, whereas
  // the oven's entry names the board.
  table->interactions.push_back({EPizzaState::Empty, {}});

  // the board (peel) with the pizza on it
  GameObject* boardGo = Node("Pizza Board", root, {L::kDoughX, L::kDoughY, 0});
  AddSprite(boardGo, "pizza/kitchen/peel", kObject, 10);
  auto* boardSorting = FixedSorting(boardGo, ESortingLayer::CookingSceneObject, 10);
  auto* board = boardGo->AddComponent<PizzaBoard>();
  board->sortingOrderController = engine::Ref<SortingOrderController>(boardSorting);
  Circle(board, 2.32f);
  board->priority = 50;
  board->ePizzaStates = {EPizzaState::Rolled};

  GameObject* pizzaGo = Node("Pizza Base", boardGo, {0, 0, 0});
  // The sorting group makes the orders of the pizza's children local to it: base 0, sauce and
  // cheese 1, topping ring 3 and burn 50 are compared with each other, not with the kitchen's
  // orders.
  auto* group = pizzaGo->AddComponent<engine::SortingGroup>();
  group->SetSortingLayerID(kObject);
  auto* pizzaSorting = pizzaGo->AddComponent<SortingOrderController>();
  pizzaSorting->sortingLayer = ESortingLayer::CookingSceneObject;
  pizzaSorting->followOffset = 2;
  auto* pizza = pizzaGo->AddComponent<PizzaBase>();
  pizza->sortingOrderController = engine::Ref<SortingOrderController>(pizzaSorting);
  pizza->pizzaBoard = engine::Ref<PizzaBoard>(board);
  // The pizza sits at the board's origin, so the two circles share a centre. With 2.0 against the
  // board's 2.32, a rim 0.32 wide belongs to the board alone.
  Circle(pizza, 2.0f);
  pizza->priority = 40;
  pizza->ePizzaStates = {EPizzaState::Rolled, EPizzaState::Backed, EPizzaState::Cutting};
  // Four base sprites stand beside four burn values. The starting look matches the first of each:
  // visualBase shows pizza_base_0 and the burn layer has alpha 0.
  pizza->bakeState = {"pizza/kitchen/pizza_base_0", "pizza/kitchen/pizza_base_1", "pizza/kitchen/pizza_base_2",
                      "pizza/kitchen/pizza_base_3"};
  pizza->burnLayerState = {0.0f, 0.35f, 0.6f, 0.85f};
  pizza->visualBase = engine::Ref<SpriteFade>(Fader(Node("Dough Visual", pizzaGo, {}), "pizza/kitchen/pizza_base_0",
                                                    kObject, 0));
  struct LayerSpec {
    EPizzaIngredient ingredient;
    const char* name;
    const char* brush;
  };
  // Sauce goes in before cheese, so a layer's index in topingLayer equals its enum value, 0 and 1.
  // Keep that order if a layer is added.
  for (const LayerSpec& spec : {LayerSpec{EPizzaIngredient::TomatoSauce, "Layer Sauce", "pizza/kitchen/brush_sauce"},
                                LayerSpec{EPizzaIngredient::Mozzarella, "Layer Cheese", "pizza/kitchen/brush_cheese"}}) {
    GameObject* layerGo = Node(spec.name, pizzaGo, {});
    auto* layer = layerGo->AddComponent<PizzaLayer>();
    layer->ingredientType = spec.ingredient;
    layer->maskSprite = spec.brush;
    layer->spriteFade = engine::Ref<SpriteFade>(Fader(layerGo, "", kObject, 1));
    pizza->topingLayer.emplace_back(layer);
  }
  GameObject* ringGo = Node("Topping Support", pizzaGo, {});
  auto* ring = ringGo->AddComponent<ToppingSupport>();
  ring->spriteRenderer = engine::Ref<engine::SpriteRenderer>(AddSprite(ringGo, "pizza/kitchen/topping_ring", kObject, 3));
  ring->AddLayerPos(0.0f, 1, 0.0f);
  ring->AddLayerPos(0.0f, 6, 0.7f);
  ring->AddLayerPos(30.0f, 12, 1.3f);
  auto* burn = Sprite("Burn Layer", pizzaGo, "pizza/kitchen/pizza_burn", {}, kObject, 50);
  burn->SetAlpha(0.0f);
  pizza->burnLayer = engine::Ref<engine::SpriteRenderer>(burn);
  pizza->toppingSupport = engine::Ref<ToppingSupport>(ring);
  pizza->toppingPrefab = Prefab<PizzaToping>(kToppingTemplate);
  pizza->cutLinePrefab = Prefab<CutLine>(kCutLineTemplate);
  // The three hands hang on the scene root, not on the pizza, so they stay at their spots when the
  // pizza is moved.
  pizza->tutHandSpareSauce = engine::Ref<GameObject>(Hand("Hand Spread Sauce", root, {0.6f, L::kDoughY - 0.6f, 0}));
  pizza->tutHandBakePizza = engine::Ref<GameObject>(Hand("Hand Bake Pizza", root, {1.6f, L::kDoughY - 2.0f, 0}));
  pizza->tutHandCutPizza = engine::Ref<GameObject>(Hand("Hand Cut Pizza", root, {2.9f, L::kOvenY - 0.6f, 0}));

  // the dough on the spot
  GameObject* doughGo = Node("Pizza Dough", root, {L::kDoughX, L::kDoughY, 0});
  auto* doughSkel = doughGo->AddComponent<engine::SkeletonAnimation>("pizza/dough");
  doughSkel->SetSortingLayerID(kObject);
  doughSkel->SetSortingOrder(30);
  // The dough starts invisible through its alpha, while its object stays active.
  doughSkel->skeleton().SetAlpha(0.0f);
  auto* dough = doughGo->AddComponent<PizzaDough>();
  dough->skeleton = engine::Ref<engine::SkeletonAnimation>(doughSkel);
  // The names run from b0 to b15 and have to match the bones of the pizza/dough skeleton.
  for (int i = 0; i < 16; ++i) dough->lstBones.push_back("b" + std::to_string(i));
  Circle(dough, 2.1f);
  dough->priority = 60;
  dough->interactions.push_back({EPizzaState::UnRolled, {}});

  GameObject* pinGo = Node("Rolling Pin", root, {4.1f, L::kDoughY, 0});
  pinGo->transform().SetLocalEulerAngles({0, 0, 90});
  AddSprite(pinGo, "pizza/kitchen/rolling_pin", kObject, 40);
  auto* pinSorting = FixedSorting(pinGo, ESortingLayer::CookingSceneObject, 40);
  auto* pin = pinGo->AddComponent<PizzaDoughRoller>();
  pin->sortingOrderController = engine::Ref<SortingOrderController>(pinSorting);
  pin->dragEulerZ = 60.0f;
  Box(pin, {-0.45f, -1.6f}, {0.45f, 1.6f});
  pin->priority = 15;
  pin->ePizzaStates = {EPizzaState::UnRolled};
  // Set here because the pin is made after the dough it rolls.
  dough->doughRoller = engine::Ref<PizzaDoughRoller>(pin);

  // Six balls match PizzaController::maxValidDough, and doughIndex 0 to 5 is the slot number the
  // controller's dough calls take. Changing one count means changing the other.
  for (int i = 0; i < 6; ++i) {
    GameObject* ballGo =
        Node("Baby Dough " + std::to_string(i), root, {-3.0f + 1.2f * static_cast<float>(i), L::kBallsY, 0});
    auto* sr = AddSprite(ballGo, "pizza/kitchen/dough_ball", kObject, 25);
    auto* sorting = FixedSorting(ballGo, ESortingLayer::CookingSceneObject, 25);
    auto* ball = ballGo->AddComponent<BabyDough>();
    ball->icon = engine::Ref<engine::SpriteRenderer>(sr);
    ball->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
    ball->doughIndex = i;
    ball->pizzaDough = engine::Ref<PizzaDough>(dough);
    ball->doughTable = engine::Ref<PizzaDoughTable>(table);
    // Balls stand 1.2 apart, so circles of radius 0.6 touch without overlapping. The row runs from
    // x = -3.0 to 3.0.
    Circle(ball, 0.6f);
    ball->priority = 10;
    ball->ePizzaStates = {EPizzaState::Empty};
  }

  // the ingredient bins
  const EPizzaIngredient bins[] = {EPizzaIngredient::TomatoSauce, EPizzaIngredient::Mozzarella,
                                   EPizzaIngredient::Pepperoni,   EPizzaIngredient::Sausage,
                                   EPizzaIngredient::Mushroom,    EPizzaIngredient::Olive,
                                   EPizzaIngredient::Onion,       EPizzaIngredient::BellPepper,
                                   EPizzaIngredient::EggPlant};
  // The bound is written out and must equal the length of bins.
  for (int i = 0; i < 9; ++i) {
    const EPizzaIngredient ingredient = bins[i];
    GameObject* binGo = Node("Bin " + engine::EnumToString(ingredient), root,
                             {-4.2f + 1.05f * static_cast<float>(i), L::kBinsY, 0});
    binGo->transform().SetLocalScale({0.85f, 0.85f, 1});
    auto* skel = binGo->AddComponent<engine::SkeletonAnimation>("pizza/ingredient_box");
    // The skin is looked up by the enum member's name, so renaming an ingredient also requires
    // renaming its skin in the ingredient_box skeleton.
    skel->skeleton().SetSkin(engine::EnumToString(ingredient));
    skel->SetSortingLayerID(kObject);
    skel->SetSortingOrder(20);
    auto* bin = binGo->AddComponent<IngredientBox>();
    bin->ingredientType = ingredient;
    bin->animator = engine::Ref<engine::SkeletonAnimation>(skel);
    Box(bin, {-0.5f, -0.55f}, {0.5f, 0.55f});
    bin->priority = 70;
    bin->interactions.push_back({EPizzaState::Rolled, {}});
    // The pizza keeps a direct link to the sauce bin, the one bin it is given.
    if (ingredient == EPizzaIngredient::TomatoSauce) pizza->tomatoSauce = engine::Ref<IngredientBox>(bin);
  }

  // ---- the oven over the dough table
  GameObject* ovenGo = Node("Pizza Oven", root, {L::kOvenX, L::kOvenY, 0});
  // The hood at order 500 and the rail at 4 leave a wide gap, so a board drawn at order 10 passes
  // over the rail and under the hood.
  auto* hood = Sprite("Oven Hood", ovenGo, "pizza/kitchen/oven_front", {0, 0, 0}, kObject, 500);
  auto* ovenSorting = FixedSorting(hood->gameObject(), ESortingLayer::CookingSceneObject, 500);
  auto* railSr = Sprite("Top Rail", ovenGo, "pizza/kitchen/rail", {0, 0, 0}, kObject, 4);
  GameObject* barParent = Node("Rail Bars", ovenGo, {0, 0, 0});
  auto* oven = ovenGo->AddComponent<PizzaBaker>();
  oven->railBarParent = engine::Ref<GameObject>(barParent);
  oven->topRail = engine::Ref<engine::SpriteRenderer>(railSr);
  oven->railBar = Prefab<BackerRailBar>(kRailBarTemplate);
  oven->sortingOrderController = engine::Ref<SortingOrderController>(ovenSorting);
  // The two ends lie 5.2 apart on one level, evenly placed about x = 0.
  oven->pizzaStart = {-2.6f, 0.0f};
  oven->pizzaEnd = {2.6f, 0.0f};
  oven->tickSfx = "SoundOvenTick";
  oven->tacSfx = "SoundOvenTac";
  Box(oven, {-4.8f, -2.2f}, {4.8f, 2.2f});
  oven->priority = 30;
  // The partner is the board, not the pizza, so the board must exist before the oven is set up.
  oven->interactions.push_back({EPizzaState::Rolled, engine::Ref<TouchObject>(board)});

  // At x = 4.3 with radius 0.6 the button's zone begins at 3.7, just clear of the last dough ball,
  // which ends at 3.6. Orders 510 to 512 draw it over the oven hood.
  GameObject* buttonGo = Node("Btn Fast Bake", root, {4.3f, L::kBallsY, 0});
  buttonGo->transform().SetLocalScale({0.75f, 0.75f, 1});
  auto* face = AddSprite(buttonGo, "pizza/kitchen/btn_booster", kObject, 510);
  auto* icon = Sprite("Icon", buttonGo, "pizza/booster_fast_bake", {0, 0.05f, 0}, kObject, 511);
  auto* arrowSr = Sprite("Arrow", buttonGo, "pizza/kitchen/arrow", {0, 1.2f, 0}, kObject, 512);
  auto* button = buttonGo->AddComponent<ButtonAdsBooster>();
  button->boosterType = EPizzaBooster::FastBake;
  button->spriteRenderer = engine::Ref<engine::SpriteRenderer>(face);
  button->icon = engine::Ref<GameObject>(icon->gameObject());
  button->focusArrow = engine::Ref<GameObject>(arrowSr->gameObject());
  button->sprNormal = "pizza/kitchen/btn_booster";
  button->sprPress = "pizza/kitchen/btn_booster_press";
  Circle(button, 0.6f);
  button->priority = 5;
  button->endSelectAction = EEndSelecthAction::UnTouch;
  // One entry per listed state, so the button does not depend on how far the pizza has come.
  for (EPizzaState s : AllStates()) button->interactions.push_back({s, {}});
  oven->btnAdsFastBaker = engine::Ref<ButtonAdsBooster>(button);
  scene->btnAdsFastBaker = engine::Ref<ButtonAdsBooster>(button);

  GameObject* cutGo = Node("Cut Board", root, {L::kCutBoardX, L::kCutBoardY, 0});
  AddSprite(cutGo, "pizza/kitchen/cut_board", kObject, 8);
  auto* cutBoard = cutGo->AddComponent<PizzaCutBoard>();
  Circle(cutBoard, 2.5f);
  cutBoard->priority = 80;
  // This node sits at the centre of the cut board and carries the wheel, the guide and the
  // support, so turning it swings the three together around the pizza's middle.
  GameObject* wheelParent = Node("Wheel Orbit", cutGo, {0, 0, 0});
  auto* support = Sprite("Cut Support", wheelParent, "pizza/kitchen/cut_support", {0, 0, 0}, kObject, 198);
  GameObject* guideGo = Node("Cut Guide", wheelParent, {0, 0, 0});
  AddSprite(guideGo, "pizza/kitchen/cut_guide", kObject, 199);
  // The offset puts the wheel about 3.68 from the centre. Less its touch radius of 0.9, that
  // leaves 2.78, outside the board's radius of 2.5.
  GameObject* wheelGo = Node("Pizza Wheel", wheelParent, {3.4f, -1.4f, 0});
  auto* wheelSorting = FixedSorting(wheelGo, ESortingLayer::CookingSceneObject, 200);
  auto* tableLook = Sprite("Wheel On Table", wheelGo, "pizza/kitchen/wheel_table", {0, 0, 0}, kObject, 200);
  auto* heldLook = Sprite("Wheel Held", wheelGo, "pizza/kitchen/wheel_held", {0, 0, 0}, kObject, 201);
  auto* wheel = wheelGo->AddComponent<PizzaCutter>();
  wheel->sortingOrderController = engine::Ref<SortingOrderController>(wheelSorting);
  wheel->cutBoard = engine::Ref<PizzaCutBoard>(cutBoard);
  wheel->cutLine = engine::Ref<GameObject>(guideGo);
  wheel->tableCut = engine::Ref<GameObject>(tableLook->gameObject());
  wheel->preCut = engine::Ref<GameObject>(heldLook->gameObject());
  wheel->cutSupport = engine::Ref<GameObject>(support->gameObject());
  // Four lines through the centre, 45 degrees apart, divide the pizza into eight equal slices. A
  // fifth at 180 would fall on the first again.
  wheel->tutCutAngles = {0.0f, 45.0f, 90.0f, 135.0f};
  Circle(wheel, 0.9f);
  wheel->priority = 18;
  wheel->ePizzaStates = {EPizzaState::Backed, EPizzaState::Cutting};

  // ---- the box table
  GameObject* boxGo = Node("Pizza Box", root, {L::kBoxX, L::kBoxY, 0});
  auto* boxSorting = FixedSorting(boxGo, ESortingLayer::CookingSceneObject, 100);
  // Bottom at 100 and lid at 300 leave the orders between them for what lies inside the box.
  auto* bottom = Sprite("Box Bottom", boxGo, "pizza/kitchen/box_bottom_0", {0, 0, 0}, kObject, 100);
  auto* lid = Sprite("Box Top", boxGo, "pizza/kitchen/box_top_0", {0, 0, 0}, kObject, 300);
  auto* box = boxGo->AddComponent<PizzaBox>();
  box->sortingOrderController = engine::Ref<SortingOrderController>(boxSorting);
  box->sprBottom = engine::Ref<engine::SpriteRenderer>(bottom);
  box->sprTop = engine::Ref<engine::SpriteRenderer>(lid);
  // Frame 0 is the sprite both parts start with. The two lists get the same length, so one frame
  // number fits bottom and lid.
  for (int f = 0; f < 4; ++f) {
    box->animBottom.push_back("pizza/kitchen/box_bottom_" + std::to_string(f));
    box->animTop.push_back("pizza/kitchen/box_top_" + std::to_string(f));
  }
  Circle(box, 2.2f);
  box->priority = 85;

  // Marks the place where the box will stand: the same position as the box, at order 90 below its
  // bottom. It starts hidden and is handed to the folded box.
  GameObject* spot = Node("Box Place Support", root, {L::kBoxX, L::kBoxY, 0});
  AddSprite(spot, "pizza/kitchen/box_spot", kObject, 90);
  spot->SetActive(false);

  GameObject* rackGo = Node("Box Rack", root, {L::kRackX, L::kRackY, 0});
  AddSprite(rackGo, "pizza/kitchen/box_rack", kObject, 5);
  GameObject* boxParent = Node("Folded Boxes", rackGo, {0, 0, 0});
  // These three are plain sprites at x = -0.6, 0 and 0.6 without touch parts; the box the player
  // handles is the PizzaBoxUnFold made below.
  for (int i = 0; i < 3; ++i)
    Sprite("Folded " + std::to_string(i), boxParent, "pizza/kitchen/box_folded",
           {-0.6f + 0.6f * static_cast<float>(i), -0.3f, 0}, kObject, 6);
  auto* rack = rackGo->AddComponent<PizzaBoxRack>();
  rack->boxParent = engine::Ref<GameObject>(boxParent);
  GameObject* foldedGo = Node("Pizza Box UnFold", rackGo, {0.0f, 0.35f, 0});
  auto* foldedSorting = FixedSorting(foldedGo, ESortingLayer::CookingSceneObject, 7);
  auto* onRack = Sprite("On Rack", foldedGo, "pizza/kitchen/box_folded", {0, 0, 0}, kObject, 7);
  // The held look is in the fly layer, apart from the rack look, so the two do not share an order
  // range.
  auto* onHand = Sprite("On Hand", foldedGo, "pizza/kitchen/box_hand", {0, 0, 0}, kFly, 10);
  auto* folded = foldedGo->AddComponent<PizzaBoxUnFold>();
  folded->sortingOrderController = engine::Ref<SortingOrderController>(foldedSorting);
  folded->sprOnRack = engine::Ref<engine::SpriteRenderer>(onRack);
  folded->sprOnHand = engine::Ref<engine::SpriteRenderer>(onHand);
  folded->pizzaBox = engine::Ref<PizzaBox>(box);
  folded->pizzaBoxRack = engine::Ref<PizzaBoxRack>(rack);
  folded->boxPlaceSupport = engine::Ref<GameObject>(spot);
  Box(folded, {-2.5f, -0.4f}, {2.5f, 0.4f});
  folded->priority = 20;
  // Backing is listed here but not among the pizza's own states, so the box has an entry for the
  // time the pizza bakes.
  folded->ePizzaStates = {EPizzaState::Rolled, EPizzaState::Backing, EPizzaState::Backed, EPizzaState::Cutting};

  // ---- the pizza knows its stations
  pizza->backerRail = engine::Ref<PizzaBaker>(oven);
  pizza->cutBoard = engine::Ref<PizzaCutBoard>(cutBoard);
  pizza->pizzaBox = engine::Ref<PizzaBox>(box);
  pizza->pizzaCutter = engine::Ref<PizzaCutter>(wheel);
  pizza->pizzaBoxUnFold = engine::Ref<PizzaBoxUnFold>(folded);

  // The kitchen gets the scene, the dough, the pizza and the dough table directly; it can reach
  // the oven, cut board and box through the pizza.
  kitchen->scenePizza = engine::Ref<PizzaScene>(scene);
  kitchen->pizzaDough = engine::Ref<PizzaDough>(dough);
  kitchen->pizzaBase = engine::Ref<PizzaBase>(pizza);
  kitchen->pizzaDoughTable = engine::Ref<PizzaDoughTable>(table);
}

// Both root objects are created inactive and this function activates neither, so the caller has to
// do so once it has the view. Until then the stations can be linked in several steps without a
// half-built kitchen running.
PizzaSceneView BuildPizzaSceneView() {
  PizzaSceneView view;
  view.sceneGo = engine::GameObject::CreateInactive("Pizza Scene View");
  view.scene = view.sceneGo->AddComponent<PizzaScene>();
  view.scene->rectangleBottomLeft = {-20, -12};
  view.scene->rectangleTopRight = {30, 12};
  auto* back = view.sceneGo->AddComponent<engine::SpriteRenderer>();
  back->SetSprite("kitchen/back_wall");
  back->SetDrawMode(engine::SpriteDrawMode::Tiled);
  back->SetSize({40, 26});
  back->SetSortingLayerID(static_cast<int>(ESortingLayer::CookingSceneBG));

  view.kitchenGo = engine::GameObject::CreateInactive("Gameplay Pizza");
  view.kitchen = view.kitchenGo->AddComponent<GameplayPizza>();
  // Needs both components in place, since it hangs the stations on the scene's object and writes
  // links into the kitchen.
  BuildPizzaStations(view.scene, view.kitchen);

  view.focus = SceneKit::BuildFocusMask(view.sceneGo, view.scene, {12, 20}, 100);
  // Switches off the mask's renderer alone, so the focus mask starts unseen without its object
  // being deactivated here.
  view.focus->spr->SetEnabled(false);
  // Order 130 in the fly layer puts the emoji above the tutorial hands at 120.
  SceneKit::BuildEmoji(view.sceneGo, static_cast<int>(ESortingLayer::CookingSceneFly), 130);
  return view;
}

}  // namespace Quelt::PizzaMode
