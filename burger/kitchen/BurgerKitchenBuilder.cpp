/*
 * Builds the burger kitchen in code: small helpers create objects, pictures, mesh layers and
 * sorting controllers, the Build functions combine them into stations, and BuildBurgerStations
 * lays the stations out on three tables and stores references to them in the kitchen, the scene
 * and the tables. Most objects are created inactive, wired up and switched on last, so whatever
 * runs on activation finds its references filled. Within a station a root controller usually holds
 * the draw order, and the other parts follow it at fixed offsets. RegisterBurgerKitchenTemplates
 * supplies the factories behind the prefab paths given to the kitchen, so it has to run before one
 * of those prefabs is instantiated.
 */
#include "burger/kitchen/BurgerKitchenBuilder.h"

#include <algorithm>
#include <type_traits>

#include "app/startup/DataSystem.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerKitchen.h"
#include "burger/hud/ButtonAdsBurgerBooster.h"
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/sorting/ShadowObject.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"

namespace Quelt::BurgerMode {

namespace {

using engine::GameObject;
using engine::Vector2;

// SetSortingLayerID takes an int, so the enum is converted once here. Pictures, mesh layers,
// skeletons and the burger's shadow all start on this layer, which lets their orders be compared
// with each other.
constexpr int kObjectLayer = static_cast<int>(ESortingLayer::CookingSceneObject);

// The object is active from the start, so this suits holders and simple parts that need no wiring
// before activation. z stays 0 because what covers what is decided by sorting layers and orders.
GameObject* Child(const std::string& name, GameObject* parent, Vector2 at = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition({at.x, at.y, 0.0f});
  return go;
}

// The caller has to switch the object on after wiring it. The clock, the Perfect sparkles, the
// Frying skeletons and the baking holder are left off by their builders.
GameObject* InactiveChild(const std::string& name, GameObject* parent, Vector2 at = {}) {
  GameObject* go = GameObject::CreateInactive(name, parent);
  go->transform().SetLocalPosition({at.x, at.y, 0.0f});
  return go;
}

// Call this before Sorting when a controller on the same object should find the renderer by
// itself. If the controller is already there, pass the returned renderer to Drive.
engine::SpriteRenderer* Picture(GameObject* go, const std::string& sprite, int order = 0) {
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingLayerID(kObjectLayer);
  sr->SetSortingOrder(order);
  return sr;
}

// The controller drives the renderers the object holds now (authored, so
// they get their order at once); a picture added later is authored by hand.
SortingOrderController* Sorting(GameObject* go, ESortingLayer layer = ESortingLayer::CookingSceneObject) {
  // A kind of renderer the object lacks leaves its field unset. A controller without any renderer
  // is still useful as the anchor that followers point to, as on the root of the cooking layer.
  auto* s = go->AddComponent<SortingOrderController>();
  s->sortingLayer = layer;
  if (auto* sr = go->GetComponent<engine::SpriteRenderer>()) s->spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
  if (auto* mr = go->GetComponent<engine::MeshRenderer>()) s->meshRenderer = engine::Ref<engine::MeshRenderer>(mr);
  if (auto* g = go->GetComponent<engine::SortingGroup>()) s->sortingGroup = engine::Ref<engine::SortingGroup>(g);
  return s;
}

// A skeleton drawn as one unit at its controller's order.
engine::SkeletonAnimation* GroupedSkeleton(GameObject* go, const std::string& data) {
  auto* skel = go->AddComponent<engine::SkeletonAnimation>(data);
  skel->SetSortingLayerID(kObjectLayer);
  // The group has to exist before Sorting or Follower runs on this object, because the controller
  // looks for it at that moment. Callers therefore make the skeleton first and the controller
  // second.
  go->AddComponent<engine::SortingGroup>()->SetSortingLayerID(kObjectLayer);
  return skel;
}

// For objects whose controller was added before their picture, so that Sorting found no sprite
// renderer. It connects the two and leaves the order passed to Picture as it is. Returning the
// renderer lets the call sit inside the assignment of mainRenderer.
engine::SpriteRenderer* Drive(SortingOrderController* s, engine::SpriteRenderer* sr) {
  s->spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
  return sr;
}

// Offsets add up along a chain: a part at 4 above a part that is itself 3 above the root ends up 7
// above the root. Renderers must be on the object before this call, since it goes through Sorting.
SortingOrderController* Follower(GameObject* go, SortingOrderOverride* target, int offset) {
  SortingOrderController* s = Sorting(go);
  s->followTarget = engine::Ref<SortingOrderOverride>(target);
  s->followOffset = offset;
  return s;
}

// A picture on its own child that draws `offset` above (or below) `target`.
engine::SpriteRenderer* FollowingPicture(const std::string& name, GameObject* parent, const std::string& sprite,
                                         SortingOrderOverride* target, int offset, Vector2 at = {}) {
  GameObject* go = InactiveChild(name, parent, at);
  // The picture comes before Follower, otherwise the controller would find no renderer to drive.
  // The object is switched on at the end, so a caller that wants it hidden has to switch it off
  // again afterwards.
  engine::SpriteRenderer* sr = Picture(go, sprite);
  Follower(go, target, offset);
  go->SetActive(true);
  return sr;
}

// Prepares an ingredient layer with its renderer and controller but gives it no mesh. The renderer
// is added before Follower so that the controller picks it up, and the layer then keeps references
// to both.
BurgerIngredientLayer* MeshLayer(const std::string& name, GameObject* parent, SortingOrderOverride* target, int offset) {
  GameObject* go = InactiveChild(name, parent);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerID(kObjectLayer);
  SortingOrderController* sorting = Follower(go, target, offset);
  auto* layer = go->AddComponent<BurgerIngredientLayer>();
  layer->meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
  layer->sortingOrderController = engine::Ref<SortingOrderOverride>(sorting);
  go->SetActive(true);
  return layer;
}

// Shorthand for the shared kitchen data; the finish tray takes its layouts and sending values from
// it.
const DataBurgerKitchen& KitchenData() { return DataSystem::Get<DataBurgerKitchen>(); }

// Factory for one piece of cooking food. The root carries no renderer: its controller is the
// anchor for the two mesh layers at 1 and 2, the clock parts at 20 to 24 and the smoke at 30, so
// the clock and smoke draw over the food.
GameObject* BuildCookingLayer(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerCookingLayer", parent);
  SortingOrderController* sorting = Sorting(root);
  auto* layer = root->AddComponent<BurgerCookingLayer>();
  layer->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  layer->eBurgerStates = {EGameplayState::Cooking};
  layer->rangeCheckTouch = 0.7f;
  // A lower number wins when several objects could take the same touch. Here 5 puts food ahead of
  // the burger base (6), the box (7), the ingredient sources (10) and the tracks (40), so changing
  // one value means checking it against the others.
  layer->priority = 5;
  layer->endSelectAction = EEndSelecthAction::UnTouch;
  GameObject* visual = Child("Visual", root);
  layer->visual = engine::Ref<GameObject>(visual);
  layer->mainLayer = engine::Ref<BurgerIngredientLayer>(MeshLayer("Main", visual, sorting, 1));
  layer->subLayer = engine::Ref<BurgerIngredientLayer>(MeshLayer("Sub", visual, sorting, 2));

  GameObject* clockGo = InactiveChild("Clock", root, {0.0f, 0.75f});
  // The component is added before its pictures because the fill sprites are read from its own
  // fields, fillUncooked and fillCooked. The clock object itself stays inactive, so its parts are
  // hidden although each of them is switched on.
  auto* clock = clockGo->AddComponent<BurgerCookingClock>();
  clock->fillBack =
      engine::Ref<engine::SpriteRenderer>(FollowingPicture("Back", clockGo, clock->fillUncooked, sorting, 20));
  engine::SpriteRenderer* top = FollowingPicture("Fill", clockGo, clock->fillCooked, sorting, 21);
  // The cooked picture lies one step above the uncooked one and starts with _Fill at 0, so the
  // clock begins at the start of its fill.
  top->material().SetFloat("_Fill", 0.0f);
  clock->fillTop = engine::Ref<engine::SpriteRenderer>(top);
  clock->tick = engine::Ref<engine::SpriteRenderer>(FollowingPicture("Tick", clockGo, "burger/clock/tick", sorting, 22));
  clock->fire =
      engine::Ref<engine::SpriteRenderer>(FollowingPicture("Fire", clockGo, "burger/clock/fire", sorting, 23, {0, 0.4f}));
  engine::SpriteRenderer* speed = FollowingPicture("SpeedUp", clockGo, "burger/clock/speed_up", sorting, 24, {0.35f, -0.3f});
  clock->speedUpObject = engine::Ref<GameObject>(speed->gameObject());
  layer->clock = engine::Ref<BurgerCookingClock>(clock);

  engine::SpriteRenderer* smokePicture = FollowingPicture("Smoke", root, "fx/smoke", sorting, 30, {0, 0.6f});
  GameObject* smoke = smokePicture->gameObject();
  // FollowingPicture leaves its object active, so the smoke is switched off here, before the root
  // goes live.
  smoke->SetActive(false);
  layer->smokeEffect = engine::Ref<GameObject>(smoke);
  root->SetActive(true);
  return root;
}

// Factory for the drop animation, using the same skeleton data as the mesh baker. The skeleton and
// its sorting group sit on the root itself, so Sorting is called after GroupedSkeleton and no
// follower is needed.
GameObject* BuildDropAnim(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerDropAnim", parent);
  engine::SkeletonAnimation* skel = GroupedSkeleton(root, BurgerMeshBaker::kSkeleton);
  SortingOrderController* sorting = Sorting(root);
  auto* anim = root->AddComponent<BurgerDropAnim>();
  anim->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);
  anim->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  root->SetActive(true);
  return root;
}

// Factory for the burger being assembled. The touch zone is a rectangle 2 wide and 1.5 high,
// reaching further up than down from the root. The visual layer follows the root two steps above
// it.
GameObject* BuildBurgerBase(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerBase", parent);
  SortingOrderController* sorting = Sorting(root);
  auto* base = root->AddComponent<BurgerBase>();
  base->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  base->eBurgerStates = {EGameplayState::Cooking};
  base->interactionZoneType = EInteractionZone::Rectangle;
  base->rectangleBottomLeft = {-1.0f, -0.5f};
  base->rectangleTopRight = {1.0f, 1.0f};
  base->priority = 6;
  base->endSelectAction = EEndSelecthAction::UnTouch;
  BurgerIngredientLayer* visual = MeshLayer("Visual", root, sorting, 2);
  base->visualLayer = engine::Ref<BurgerIngredientLayer>(visual);

  // One shadow for the whole burger: a dark copy of its mesh.
  GameObject* shadowGo = InactiveChild("Shadow", root, {0.1f, -0.12f});
  auto* shadowRenderer = shadowGo->AddComponent<engine::MeshRenderer>();
  shadowRenderer->SetSortingLayerID(kObjectLayer);
  // The shadow needs a MeshObject of its own to hold the copied mesh, separate from the visual
  // layer it is copied from. MeshShadow below is given both, as source and as target.
  auto* shadowMesh = shadowGo->AddComponent<MeshObject>();
  shadowMesh->meshRenderer = engine::Ref<engine::MeshRenderer>(shadowRenderer);
  auto* shadow = shadowGo->AddComponent<MeshShadow>();
  shadow->parentVisual = engine::Ref<MeshObject>(visual);
  shadow->shadowVisual = engine::Ref<MeshObject>(shadowMesh);
  // The shadow object has no sorting controller; its place in the draw order is given through this
  // offset instead.
  shadow->offsetOrder = -1;
  shadow->startAlpha = 0.25f;
  shadowGo->SetActive(true);
  base->meshShadow = engine::Ref<MeshShadow>(shadow);
  // Both fields point at the same component, once as MeshShadow and once through its ShadowObject
  // base, so replacing the shadow means updating both.
  base->shadow = engine::Ref<ShadowObject>(shadow);
  root->SetActive(true);
  return root;
}

// Factory for the open box. Its pictures surround the root's order: the lid at -1, the back at 0
// and the front at kFrontOffset. What should appear inside the box therefore needs an order
// between the back and the front.
GameObject* BuildEmptyBox(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerEmptyBox", parent);
  SortingOrderController* sorting = Sorting(root);
  auto* box = root->AddComponent<BurgerEmptyBox>();
  box->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  GameObject* visual = Child("Box", root, {0.0f, 0.2f});
  box->boxVisual = engine::Ref<GameObject>(visual);
  box->mainRenderer = engine::Ref<engine::SpriteRenderer>(
      FollowingPicture("Lid", visual, "burger/kitchen/box_lid", sorting, -1));
  box->backBoxRenderer = engine::Ref<engine::SpriteRenderer>(
      FollowingPicture("Back", visual, "burger/kitchen/box_back", sorting, 0));
  // The front is put together by hand because the box keeps its controller in frontBox, and
  // FollowingPicture returns only the renderer.
  GameObject* front = InactiveChild("Front", visual);
  box->frontBoxRenderer = engine::Ref<engine::SpriteRenderer>(Picture(front, "burger/kitchen/box_front"));
  box->frontBox = engine::Ref<SortingOrderController>(Follower(front, sorting, BurgerEmptyBox::kFrontOffset));
  front->SetActive(true);
  GameObject* fx = InactiveChild("Perfect", root, {0.0f, 0.5f});
  Picture(fx, "fx/sparkle");
  // An offset of 60 puts the sparkle far above the other parts of the box. The object is left
  // inactive, so it stays hidden until something shows it.
  Follower(fx, sorting, 60);
  box->perfectFx = engine::Ref<GameObject>(fx);
  box->eBurgerStates = {EGameplayState::Cooking};
  box->interactionZoneType = EInteractionZone::Rectangle;
  box->rectangleBottomLeft = {-1.0f, -0.6f};
  box->rectangleTopRight = {1.0f, 0.9f};
  // This copies the corner set just above, so it has to come after that line. Changing
  // rectangleTopRight later does not change zoneTopRight.
  box->zoneTopRight = box->rectangleTopRight;
  box->priority = 7;
  box->endSelectAction = EEndSelecthAction::UnTouch;
  root->SetActive(true);
  return root;
}

// Factory for a poured drink. The root is only an anchor; the picture follows one step above it
// and the hidden sparkle 60 above, as on the box.
GameObject* BuildFilledGlass(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerFilledGlass", parent);
  SortingOrderController* sorting = Sorting(root);
  auto* glass = root->AddComponent<BurgerFilledGlass>();
  glass->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  glass->eBurgerStates = {EGameplayState::Cooking};
  glass->rangeCheckTouch = 0.6f;
  glass->priority = 5;
  glass->endSelectAction = EEndSelecthAction::UnTouch;
  glass->mainRenderer = engine::Ref<engine::SpriteRenderer>(FollowingPicture("Picture", root, "", sorting, 1));
  GameObject* effect = InactiveChild("Perfect", root);
  Picture(effect, "fx/sparkle");
  Follower(effect, sorting, 60);
  glass->perfectEffect = engine::Ref<GameObject>(effect);
  root->SetActive(true);
  return root;
}

// The picture of a grid, centred on its cells, drawn under what lies on it.
void GridPicture(GameObject* grid, SortingOrderOverride* sorting, const std::string& sprite, engine::Vector2Int cells,
                 Vector2 spacing, Vector2 shift = {}) {
  // Grid positions start at the centre of the first cell, so the middle lies (cells - 1) / 2
  // spacings away. For 2 by 2 cells with spacing 1.8 by 1.6 that is (0.9, 0.8), and the shift of
  // -0.15 lowers it to (0.9, 0.65).
  const Vector2 centre{spacing.x * static_cast<float>(cells.x - 1) * 0.5f + shift.x,
                       spacing.y * static_cast<float>(cells.y - 1) * 0.5f + shift.y};
  FollowingPicture("Picture", grid, sprite, sorting, -5, centre);
}

// A board that things stand on (the sorting grids): drawn at the height of
// its top edge, so whatever stands in any of its cells is drawn over it.
void BoardPicture(GameObject* grid, const std::string& sprite, engine::Vector2Int cells, Vector2 spacing,
                  Vector2 shift) {
  const Vector2 centre{spacing.x * static_cast<float>(cells.x - 1) * 0.5f + shift.x,
                       spacing.y * static_cast<float>(cells.y - 1) * 0.5f + shift.y};
  // The top edge lies half a cell above the centre of the highest row. For 2 rows spaced 1.8 apart
  // it is 1.8 * 1.5 = 2.7.
  const float top = spacing.y * (static_cast<float>(cells.y) - 0.5f);
  GameObject* edge = InactiveChild("Board", grid, {centre.x, top});
  SortingOrderController* sorting = Sorting(edge);
  // The controller sits on the edge object, and the picture is moved back down to the middle of
  // the grid. With two rows of 1.8 and a shift of -0.15 the middle is at 0.75, so the picture gets
  // 0.75 - 2.7 = -1.95 below the edge.
  GameObject* picture = InactiveChild("Picture", edge, {0.0f, centre.y - top});
  // The renderer is on a child, where Sorting on the edge object could not find it, so Drive makes
  // the connection.
  Drive(sorting, Picture(picture, sprite));
  picture->SetActive(true);
  edge->SetActive(true);
}

// Cuts the spots into rows of kSpotsPerRow, each placed rowStep below the last, and appends the
// tracks to out. With 5 per row, 7 spots would give one row of 5 and one of 2. An empty list adds
// no track at all, which the full layout has to make up for.
void BuildRows(GameObject* parent, const std::string& name, const std::vector<EBurgerIngredient>& spots,
               std::vector<BurgerIngredientTrack*>& out, float firstY, float rowStep, size_t maxRows) {
  for (size_t i = 0, row = 0; i < spots.size(); i += kSpotsPerRow, ++row) {
    // Spots beyond maxRows are dropped, not squeezed in. Their names are collected into a single
    // warning, so an ingredient that has no place in the kitchen shows up in the log.
    if (row >= maxRows) {
      std::string left;
      for (size_t j = i; j < spots.size(); ++j) left += (left.empty() ? "" : ", ") + engine::EnumToString(spots[j]);
      engine::Log::Warning("Burger kitchen: no room for the ingredient spots " + left);
      break;
    }
    // The last row may be shorter than the others, so its end is capped at the end of the list;
    // going past it would be undefined behaviour.
    const auto end = spots.begin() + static_cast<long>(std::min(i + kSpotsPerRow, spots.size()));
    std::vector<EBurgerIngredient> row_(spots.begin() + static_cast<long>(i), end);
    // The filler rows in BuildBurgerStations repeat this 1.38 for their start and spacing, so
    // change both together or the rows no longer line up.
    const float spacing = 1.38f;
    // The start is worked out for a full row, so a short row begins at the same left edge instead
    // of being centred. With 5 per row it would be -1.38 * 4 / 2 = -2.76.
    const float x0 = -spacing * static_cast<float>(kSpotsPerRow - 1) * 0.5f;
    out.push_back(BuildIngredientTrack(parent, name + " " + std::to_string(row + 1),
                                       {x0, firstY - rowStep * static_cast<float>(row)}, row_, spacing));
  }
}

}  // namespace

// The paths are the same constants the Prefab handles in BuildBurgerStations use. A new prefab of
// this kind needs both a factory registered here and a handle there.
void RegisterBurgerKitchenTemplates(engine::Runtime& rt) {
  rt.RegisterTemplate(BurgerCookingLayer::kTemplatePath, BuildCookingLayer);
  rt.RegisterTemplate(BurgerDropAnim::kTemplatePath, BuildDropAnim);
  rt.RegisterTemplate(BurgerBase::kTemplatePath, BuildBurgerBase);
  rt.RegisterTemplate(BurgerEmptyBox::kTemplatePath, BuildEmptyBox);
  rt.RegisterTemplate(BurgerFilledGlass::kTemplatePath, BuildFilledGlass);
}

// Makes a grid whose object sits on the centre of its first cell. The name also forms the sprite
// path under burger/kitchen/, so renaming a grid changes the picture it asks for. The sorting grid
// gets a board drawn at the height of its top edge, and other grids get a picture five steps below
// their own order.
template <typename Grid>
Grid* BuildGrid(GameObject* parent, const std::string& name, Vector2 firstCell, engine::Vector2Int cells,
                Vector2 spacing) {
  GameObject* go = InactiveChild(name, parent, firstCell);
  auto* grid = go->AddComponent<Grid>();
  grid->GridCount = cells;
  grid->gridSpacing = spacing;
  SortingOrderController* sorting = Sorting(go);
  grid->visualChild = engine::Ref<SortingOrderController>(sorting);
  if constexpr (std::is_same_v<Grid, BurgerSortingGrid>)
    BoardPicture(go, "burger/kitchen/" + name, cells, spacing, {0.0f, -0.15f});
  else
    GridPicture(go, sorting, "burger/kitchen/" + name, cells, spacing, {0.0f, -0.15f});
  go->SetActive(true);
  return grid;
}

// The template body is in this source file, so other files can link only against the types
// instantiated here. A new grid type used elsewhere needs a line of its own.
template BurgerGrill* BuildGrid<BurgerGrill>(GameObject*, const std::string&, Vector2, engine::Vector2Int, Vector2);
template BurgerSortingGrid* BuildGrid<BurgerSortingGrid>(GameObject*, const std::string&, Vector2, engine::Vector2Int,
                                                         Vector2);

// A frier is a single row of cells with one basket animation per cell. As in BuildGrid, the name
// doubles as the name of the sprite.
BurgerFrier* BuildFrier(GameObject* parent, const std::string& name, Vector2 firstCell, int cells, float spacing) {
  GameObject* go = InactiveChild(name, parent, firstCell);
  auto* frier = go->AddComponent<BurgerFrier>();
  frier->GridCount = {cells, 1};
  frier->gridSpacing = {spacing, 1.0f};
  SortingOrderController* sorting = Sorting(go);
  frier->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  frier->visualChild = engine::Ref<SortingOrderController>(sorting);
  GridPicture(go, sorting, "burger/kitchen/" + name, {cells, 1}, {spacing, 1.0f}, {0.0f, -0.2f});
  for (int i = 0; i < cells; ++i) {
    // Each basket starts at the frier's origin, which is the first cell, and is not moved to its
    // own cell here. The list keeps them in cell order.
    GameObject* basketGo = InactiveChild("Basket " + std::to_string(i), go);
    auto* basket = basketGo->AddComponent<BurgerFrierAnim>();
    basket->sortingOrderController = engine::Ref<SortingOrderController>(Follower(basketGo, sorting, 3));
    GameObject* animGo = InactiveChild("Frying", basketGo);
    engine::SkeletonAnimation* skel = GroupedSkeleton(animGo, "burger/frier_basket");
    // The looping animation is set up in advance, but the Frying object stays inactive, so showing
    // it is a matter of switching it on. It follows the basket at 4 and the basket follows the
    // frier at 3, which puts it 7 above the frier.
    skel->state().SetAnimation(0, "fry", true);
    Follower(animGo, basket->sortingOrderController.Get(), 4);
    basket->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);
    basketGo->SetActive(true);
    frier->lstFrierAnim.emplace_back(basket);
  }
  go->SetActive(true);
  return frier;
}

namespace {

// Builds two nested objects that refer to each other: the container with the box picture, and
// inside it the source that takes touches. The container's scale of 0.85 applies to the source as
// well. Both get the same ingredient type, and the two must stay equal.
BurgerIngredient* BuildIngredientSource(GameObject* parent, EBurgerIngredient ingredient, Vector2 localPos) {
  GameObject* containerGo = GameObject::CreateInactive("Box " + engine::EnumToString(ingredient), parent);
  containerGo->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  containerGo->transform().SetLocalScale({0.85f, 0.85f, 1.0f});
  auto* container = containerGo->AddComponent<BurgerIngredientBoxContainer>();
  container->ingredientType = ingredient;
  container->mainSprite = engine::Ref<engine::SpriteRenderer>(Picture(containerGo, "", 1));
  // Arguments aside, the order of these two lines matters: the picture is already on the
  // container, so Sorting finds it without Drive. The source below does it the other way round and
  // needs Drive.
  container->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(containerGo));

  GameObject* sourceGo = InactiveChild("Source", containerGo);
  SortingOrderController* sorting = Sorting(sourceGo);
  auto* source = sourceGo->AddComponent<BurgerIngredient>();
  source->ingredientType = ingredient;
  source->parentContainer = engine::Ref<BurgerIngredientBoxContainer>(container);
  source->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  source->mainSprite = engine::Ref<engine::SpriteRenderer>(Drive(sorting, Picture(sourceGo, "", 10)));
  source->eBurgerStates = {EGameplayState::Cooking};
  source->rangeCheckTouch = 0.62f;
  source->priority = 10;
  source->endSelectAction = EEndSelecthAction::UnTouch;
  container->ingredientObject = engine::Ref<GameObject>(sourceGo);
  sourceGo->SetActive(true);
  containerGo->SetActive(true);
  return source;
}

}  // namespace

// Returns the plain ingredient first, then a source for each Premium variant whose requirement is
// this ingredient, all at the same position. Variants without a config row are skipped, and
// without a Premium category the result is just the plain one.
std::vector<BurgerIngredient*> BuildIngredientSpot(GameObject* parent, EBurgerIngredient ingredient, Vector2 localPos) {
  std::vector<BurgerIngredient*> out{BuildIngredientSource(parent, ingredient, localPos)};
  const DataBurgerIngredient& data = DataSystem::Get<DataBurgerIngredient>();
  if (const auto* premium = data.dicShopIngredientCategory.TryGet(EBurgerShopCategory::Premium))
    for (EBurgerIngredient variant : *premium) {
      const BurgerIngredientConfig* row = data.GetConfig(variant);
      if (row && row->requirement == ingredient) out.push_back(BuildIngredientSource(parent, variant, localPos));
    }
  return out;
}

// Builds one row of ingredient spots inside a touch rectangle. Its priority of 40 lies behind the
// 10 of the sources, so a touch on an ingredient goes to the source and the track takes what is
// left.
BurgerIngredientTrack* BuildIngredientTrack(GameObject* parent, const std::string& name, Vector2 localPos,
                                            const std::vector<EBurgerIngredient>& row, float spacing) {
  GameObject* go = GameObject::CreateInactive(name, parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* track = go->AddComponent<BurgerIngredientTrack>();
  track->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(go));
  track->interactionZoneType = EInteractionZone::Rectangle;
  // An empty row counts as one spot, so the rectangle keeps a positive width. Three spots at 1.38
  // give 4.14, and the right edge is 4.14 - 0.7 = 3.44, about half a spot past the last centre at
  // 2.76.
  const float width = spacing * static_cast<float>(std::max<size_t>(row.size(), 1));
  track->rectangleBottomLeft = {-0.7f, -0.7f};
  track->rectangleTopRight = {width - 0.7f, 0.7f};
  track->priority = 40;
  track->endSelectAction = EEndSelecthAction::UnTouch;
  track->AddInteraction(EGameplayState::Cooking);
  // The list is flat: variants stand right after their plain ingredient. Two spots, the first with
  // one variant, give three entries, so an index in this list is not a spot number.
  for (size_t i = 0; i < row.size(); ++i)
    for (BurgerIngredient* source : BuildIngredientSpot(go, row[i], {spacing * static_cast<float>(i), 0.0f}))
      track->lstIngredientObject.emplace_back(source);
  go->SetActive(true);
  return track;
}

// Builds a machine with a full glass inside it. The machine's root has no renderer and only
// anchors the order: the skeleton follows at 0 and the glass at 5, in front of it.
BurgerSodaMachine* BuildSodaMachine(GameObject* parent, EBurgerIngredient drink, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Soda Machine " + engine::EnumToString(drink), parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* machine = go->AddComponent<BurgerSodaMachine>();
  machine->drinkType = drink;
  SortingOrderController* sorting = Sorting(go);
  machine->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  machine->rangeCheckTouch = 0.8f;
  machine->circleCenter = {0.0f, 0.4f};
  machine->priority = 30;
  machine->AddInteraction(EGameplayState::Cooking);
  GameObject* animGo = InactiveChild("Machine", go);
  engine::SkeletonAnimation* skel = GroupedSkeleton(animGo, "burger/soda_machine");
  Follower(animGo, sorting, 0);
  animGo->SetActive(true);
  machine->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);

  GameObject* glassGo = InactiveChild("Full Glass", go, {0.0f, 0.1f});
  auto* full = glassGo->AddComponent<BurgerFilledGlassDrag>();
  // The glass keeps a reference back to its machine.
  full->sodaMachine = engine::Ref<BurgerSodaMachine>(machine);
  SortingOrderController* fullSorting = Sorting(glassGo);
  fullSorting->followTarget = engine::Ref<SortingOrderOverride>(sorting);
  fullSorting->followOffset = 5;
  full->sortingOrderController = engine::Ref<SortingOrderController>(fullSorting);
  full->mainRenderer = engine::Ref<engine::SpriteRenderer>(Drive(fullSorting, Picture(glassGo, "", 10)));
  full->eBurgerStates = {EGameplayState::Cooking};
  full->rangeCheckTouch = 0.8f;
  // The glass at 8 goes before the machine at 30, so where their touch circles overlap the glass
  // is taken first.
  full->priority = 8;
  full->endSelectAction = EEndSelecthAction::UnTouch;
  glassGo->SetActive(true);
  go->SetActive(true);
  return machine;
}

// Builds two objects at the same place: the picture of the pile and the single glass that is
// dragged. The picture is a child of the parent, not of the glass, so it stays where it is when
// the glass moves.
BurgerEmptyGlassDrag* BuildGlassStack(GameObject* parent, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Glass Stack", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  GameObject* stackPicture = InactiveChild("Stack", parent, localPos);
  Picture(stackPicture, "burger/kitchen/glass_stack");
  Sorting(stackPicture);
  stackPicture->SetActive(true);
  auto* stack = go->AddComponent<BurgerEmptyGlassDrag>();
  stack->glassStack = engine::Ref<GameObject>(stackPicture);
  SortingOrderController* sorting = Sorting(go);
  stack->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  stack->mainRenderer =
      engine::Ref<engine::SpriteRenderer>(Drive(sorting, Picture(go, "burger/kitchen/glass_empty", 10)));
  stack->eBurgerStates = {EGameplayState::Cooking};
  stack->rangeCheckTouch = 0.7f;
  stack->priority = 10;
  stack->endSelectAction = EEndSelecthAction::UnTouch;
  go->SetActive(true);
  return stack;
}

// Same arrangement as the glass stack, with the picture as a separate sibling, but the drag
// component gets no reference to that picture.
BurgerEmptyBoxDrag* BuildBoxStack(GameObject* parent, Vector2 localPos) {
  GameObject* stackPicture = InactiveChild("Box Stack Picture", parent, localPos);
  Picture(stackPicture, "burger/kitchen/box_stack");
  Sorting(stackPicture);
  stackPicture->SetActive(true);
  GameObject* go = GameObject::CreateInactive("Box Stack", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* stack = go->AddComponent<BurgerEmptyBoxDrag>();
  SortingOrderController* sorting = Sorting(go);
  stack->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  stack->mainRenderer =
      engine::Ref<engine::SpriteRenderer>(Drive(sorting, Picture(go, "burger/kitchen/box_closed", 10)));
  stack->eBurgerStates = {EGameplayState::Cooking};
  stack->rangeCheckTouch = 0.9f;
  stack->priority = 10;
  stack->endSelectAction = EEndSelecthAction::UnTouch;
  go->SetActive(true);
  return stack;
}

BurgerTrashBin* BuildTrashBin(GameObject* parent, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Trash Bin", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  // The picture has to be added before Sorting, which then finds it on the same object. The
  // priority of 50 puts the bin behind the ingredient tracks and ahead of the booster offers.
  Picture(go, "burger/kitchen/trash_bin");
  Sorting(go);
  auto* bin = go->AddComponent<BurgerTrashBin>();
  bin->rangeCheckTouch = 0.9f;
  bin->priority = 50;
  go->SetActive(true);
  return bin;
}

// The kitchen's offer of a booster: a sign with the booster's icon and an
// arrow above it.
ButtonAdsBurgerBooster* BuildBoosterButton(GameObject* parent, EBooster booster, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Booster " + engine::EnumToString(booster), parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* button = go->AddComponent<ButtonAdsBurgerBooster>();
  button->boosterType = booster;
  button->spriteRenderer = engine::Ref<engine::SpriteRenderer>(Picture(go, button->sprNormal, 0));
  SortingOrderController* sorting = Sorting(go);
  const DataBooster& boosters = DataSystem::Get<DataBooster>();
  // A booster without an entry in the icon table still gets an Icon child, so the button's icon
  // reference is set either way.
  const std::string* iconSprite = boosters.dicBoosterIcon.TryGet(booster);
  engine::SpriteRenderer* icon =
      FollowingPicture("Icon", go, iconSprite ? *iconSprite : std::string(), sorting, 1, {0.0f, 0.05f});
  icon->transform().SetLocalScale({0.75f, 0.75f, 1.0f});
  button->icon = engine::Ref<GameObject>(icon->gameObject());
  engine::SpriteRenderer* arrow = FollowingPicture("Focus Arrow", go, "hud/arrow_down", sorting, 2, {0.0f, 1.05f});
  // The arrow was switched on by FollowingPicture, so it is hidden again here before the button
  // goes live.
  arrow->gameObject()->SetActive(false);
  button->focusArrow = engine::Ref<GameObject>(arrow->gameObject());
  button->rangeCheckTouch = 0.75f;
  // Behind every station and bin: a touch both could take goes to the station.
  button->priority = 55;
  button->endSelectAction = EEndSelecthAction::UnTouch;
  button->AddInteraction(EGameplayState::Cooking);
  go->SetActive(true);
  return button;
}

// Builds the tray for finished orders. Unlike the cooking stations it responds in the Delivering
// state, over a rectangle of 6.4 by 3.4 centred on the tray.
BurgerFinishTray* BuildFinishTray(GameObject* parent, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Finish Tray", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* tray = go->AddComponent<BurgerFinishTray>();
  SortingOrderController* sorting = Sorting(go);
  tray->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  tray->mainRenderer = engine::Ref<engine::SpriteRenderer>(Drive(sorting, Picture(go, tray->cookingTray)));
  // The shadow is the tray's own sprite again, moved right and down, placed one step below the
  // tray and tinted black at 0.22 alpha. Changing cookingTray before this point changes both
  // pictures.
  engine::SpriteRenderer* shadow = FollowingPicture("Shadow", go, tray->cookingTray, sorting, -1, {0.12f, -0.16f});
  shadow->SetColor({0.0f, 0.0f, 0.0f, 0.22f});
  tray->shadowRenderer = engine::Ref<engine::SpriteRenderer>(shadow);
  tray->eBurgerStates = {EGameplayState::Delivering};
  tray->interactionZoneType = EInteractionZone::Rectangle;
  tray->rectangleBottomLeft = {-3.2f, -1.7f};
  tray->rectangleTopRight = {3.2f, 1.7f};
  tray->priority = 9;
  tray->endSelectAction = EEndSelecthAction::UnTouch;
  const DataBurgerKitchen& data = KitchenData();
  // One list for each layout number from 1 to 5. Layouts and sending values are read once, while
  // the tray is built, so a sixth layout needs a new field and a new line.
  tray->lstPos1 = data.TrayLayout(1);
  tray->lstPos2 = data.TrayLayout(2);
  tray->lstPos3 = data.TrayLayout(3);
  tray->lstPos4 = data.TrayLayout(4);
  tray->lstPos5 = data.TrayLayout(5);
  tray->deleveryScale = data.deleveryScale;
  tray->sendDistance = data.sendDistance;
  tray->sendTime = data.sendTime;
  go->SetActive(true);
  return tray;
}

// The touch circle is set slightly above the object's position, at 0.05. The picture is added
// before Sorting so that the controller picks it up.
BurgerDeleveryBell* BuildDeliveryBell(GameObject* parent, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Delivery Bell", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  Picture(go, "burger/kitchen/bell");
  Sorting(go);
  auto* bell = go->AddComponent<BurgerDeleveryBell>();
  bell->circleCenter = {0.0f, 0.05f};
  bell->rangeCheckTouch = 0.75f;
  bell->priority = 8;
  bell->endSelectAction = EEndSelecthAction::UnTouch;
  bell->AddInteraction(EGameplayState::Cooking);
  go->SetActive(true);
  return bell;
}

// Creates a table under the scene at its collapsed position and adds it to the scene's list, so
// the list follows the order of the calls. The expanded position is only stored here.
template <typename Table>
Table* BuildTable(BurgerCookingScene* scene, EBurgerTable kind, Vector2 collapsedPos, Vector2 fullExpandPos,
                  Vector2 emptyBoxPos) {
  GameObject* go = GameObject::CreateInactive("Table " + engine::EnumToString(kind), scene->gameObject());
  go->transform().SetLocalPosition({collapsedPos.x, collapsedPos.y, 0.0f});
  GameObject* top = Child("Table Top", go, {0.0f, -1.7f});
  auto* sr = Picture(top, "burger/kitchen/table_top", -10);
  // Picture has put the sprite on the object layer; this moves it to the table layer, so its order
  // of -10 counts among tables and not against the food.
  sr->SetSortingLayerID(static_cast<int>(ESortingLayer::CookingSceneTable));
  auto* table = go->AddComponent<Table>();
  table->spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
  table->table = kind;
  table->collapsedPos = collapsedPos;
  table->fullExpandPos = fullExpandPos;
  table->emptyBoxPos = emptyBoxPos;
  scene->lstCookingTable.emplace_back(table);
  go->SetActive(true);
  return table;
}

// As with the grids, these lines make the template usable from other source files for the three
// table types.
template BurgerCookingTable* BuildTable<BurgerCookingTable>(BurgerCookingScene*, EBurgerTable, Vector2, Vector2,
                                                            Vector2);
template BurgerSortingTable* BuildTable<BurgerSortingTable>(BurgerCookingScene*, EBurgerTable, Vector2, Vector2,
                                                            Vector2);
template BurgerDeleveryTable* BuildTable<BurgerDeleveryTable>(BurgerCookingScene*, EBurgerTable, Vector2, Vector2,
                                                              Vector2);

// Creates one skeleton per stage, each on its own object, and the list index is the stage number.
// A count of zero or less gives an empty list.
BurgerMeshBaker* BuildMeshBaker(GameObject* parent, int stages) {
  GameObject* go = GameObject::CreateInactive("Burger Mesh Baker", parent);
  auto* baker = go->AddComponent<BurgerMeshBaker>();
  GameObject* holder = InactiveChild("Baking Stages", go);  // never drawn
  for (int i = 0; i < stages; ++i) {
    // The stages are active themselves but stay off through their inactive holder, so that holder
    // must not be switched on.
    GameObject* stageGo = Child("Stage " + std::to_string(i), holder);
    baker->listSkeletonAnimation.emplace_back(
        stageGo->AddComponent<engine::SkeletonAnimation>(BurgerMeshBaker::kSkeleton));
  }
  go->SetActive(true);
  return baker;
}

void AddKitchenSounds(GameplayBurger* kitchen) {
  // The three loops differ only in name, clip and target field. They are set to loop and start
  // muted, and nothing here starts playback, so adding them to the kitchen makes no sound.
  auto source = [kitchen](const std::string& name, const char* clip) {
    GameObject* go = Child(name, kitchen->gameObject());
    auto* audio = go->AddComponent<engine::AudioSource>();
    audio->SetClip(engine::AudioClip::Load(clip));
    audio->SetLoop(true);
    audio->SetMute(true);
    return engine::Ref<engine::AudioSource>(audio);
  };
  kitchen->grillAudio = source("Grill Audio", kGrillLoopClip);
  kitchen->fryAudio = source("Fry Audio", kFryLoopClip);
  kitchen->pourAudio = source("Pour Audio", kPourLoopClip);
}

// Uses the same ingredients for both layouts. The small track has room for 3 rows and the full one
// for 2, so a long list can fit the first and still lose spots in the second.
void BuildBurgerStations(GameplayBurger* kitchen, BurgerCookingScene* scene,
                         const std::vector<EBurgerIngredient>& ingredients) {
  BuildBurgerStations(kitchen, scene, BurgerStationRows{ingredients, ingredients});
}

// Meant to run once for a kitchen and scene: the soda machines and tables are appended to their
// lists, so a second run would list both sets. The sorting table has to exist before the full
// track, which is attached to it.
void BuildBurgerStations(GameplayBurger* kitchen, BurgerCookingScene* scene, const BurgerStationRows& rows) {
  kitchen->burgerCookingScene = engine::Ref<BurgerCookingScene>(scene);
  // These handles use the paths registered by RegisterBurgerKitchenTemplates.
  kitchen->burgerCookingLayerPrefab = Prefab<BurgerCookingLayer>(BurgerCookingLayer::kTemplatePath);
  kitchen->burgerDropAnimPrefab = Prefab<BurgerDropAnim>(BurgerDropAnim::kTemplatePath);
  kitchen->burgerBasePrefab = Prefab<BurgerBase>(BurgerBase::kTemplatePath);
  kitchen->burgerEmptyBoxPrefab = Prefab<BurgerEmptyBox>(BurgerEmptyBox::kTemplatePath);
  kitchen->burgerFilledGlassPrefab = Prefab<BurgerFilledGlass>(BurgerFilledGlass::kTemplatePath);

  // Collapsed, the serving table stands at t, the same place as the sorting table; expanded, it
  // moves on to 2t and makes room for it. The cooking and sorting tables have equal positions and
  // do not move.
  const float t = kTableSpacing;
  auto* cooking = BuildTable<BurgerCookingTable>(scene, EBurgerTable::Cooking, {0, 0}, {0, 0}, {2.35f, -1.1f});
  auto* sorting = BuildTable<BurgerSortingTable>(scene, EBurgerTable::Sorting, {t, 0}, {t, 0}, {2.4f, -2.6f});
  auto* serving = BuildTable<BurgerDeleveryTable>(scene, EBurgerTable::Serving, {t, 0}, {2 * t, 0}, {0, 0});
  kitchen->burgerCookingTable = engine::Ref<BurgerTable>(cooking);
  kitchen->burgerSortingTable = engine::Ref<BurgerTable>(sorting);
  kitchen->burgerDeleveryTable = engine::Ref<BurgerTable>(serving);

  // Cooking table: the grill on the left, the frier (day 2 on) or the day-1
  // sorting board on the right, a bin, the box spot and the day-1 row.
  GameObject* c = cooking->gameObject();
  // All three grill sizes are built over the same area, each with its own field in the kitchen.
  // The first cell moves with the size to keep them nearly in line: columns at -3.1 and -1.3
  // centre on -2.2, and -3.9, -2.3 and -0.7 on -2.3.
  kitchen->burgerGrill4 = engine::Ref<BurgerGrill>(BuildGrid<BurgerGrill>(c, "grill4", {-3.1f, 1.7f}, {2, 2}, {1.8f, 1.6f}));
  kitchen->burgerGrill6 = engine::Ref<BurgerGrill>(BuildGrid<BurgerGrill>(c, "grill6", {-3.9f, 1.7f}, {3, 2}, {1.6f, 1.6f}));
  kitchen->burgerGrill9 = engine::Ref<BurgerGrill>(BuildGrid<BurgerGrill>(c, "grill9", {-3.9f, 0.95f}, {3, 3}, {1.6f, 1.45f}));
  kitchen->burgerSortingGrid4CookingTable = engine::Ref<BurgerSortingGrid>(
      BuildGrid<BurgerSortingGrid>(c, "sorting4_cooking", {1.4f, 1.65f}, {2, 2}, {1.9f, 1.7f}));
  // The friers share one centre: one cell at 2.4, two at 1.65 and 3.15, three at 1.0, 2.4 and 3.8
  // all centre on 2.4. A change to the spacing needs a new first cell to keep that.
  kitchen->burgerFrier1 = engine::Ref<BurgerFrier>(BuildFrier(c, "frier1", {2.4f, 2.7f}, 1, 1.5f));
  kitchen->burgerFrier2 = engine::Ref<BurgerFrier>(BuildFrier(c, "frier2", {1.65f, 2.7f}, 2, 1.5f));
  kitchen->burgerFrier3 = engine::Ref<BurgerFrier>(BuildFrier(c, "frier3", {1.0f, 2.7f}, 3, 1.4f));
  BurgerTrashBin* cookingBin = BuildTrashBin(c, {-3.7f, -1.1f});
  cooking->trashBin = engine::Ref<BurgerTrashBin>(cookingBin);
  // The faster cooking offer beside the grill (from the third day on).
  BuildBoosterButton(c, EBooster::FastCooking, {-1.0f, -1.1f});

  GameObject* small = InactiveChild("Small Track", c);
  std::vector<BurgerIngredientTrack*> smallRows;
  // The rows are placed at -3.5, -5.2 and -6.9 on the cooking table, and a fourth would be dropped
  // with a warning.
  BuildRows(small, "Small Track", rows.smallTrack, smallRows, -3.5f, 1.7f, 3);
  small->SetActive(true);
  cooking->smallTrack = engine::Ref<GameObject>(small);

  // The rows of the expanded layout stand under the sorting grid, where the
  // burgers are built from day 2 on; the cooking table still switches them.
  GameObject* full = InactiveChild("Full Track", sorting->gameObject(), {0.0f, -4.9f});
  std::vector<BurgerIngredientTrack*> fullRows;
  // Positions are relative to the holder at -4.9, so rows at 0.85 and -0.85 end up at -4.05 and
  // -5.75 on the sorting table.
  BuildRows(full, "Full Track", rows.fullTrack, fullRows, 0.85f, 1.7f, 2);
  // Two rows always: a second one without sources sends the first to the lower place.
  const float x0 = -1.38f * static_cast<float>(kSpotsPerRow - 1) * 0.5f;
  // Fills up to exactly two tracks, since BuildRows adds at most two and both are indexed below.
  // The height uses the same 0.85 and 1.7 as the call above: with one row present the filler lands
  // at 0.85 - 1.7 = -0.85, where the second row would have been.
  while (fullRows.size() < 2)
    fullRows.push_back(BuildIngredientTrack(full, "Full Track " + std::to_string(fullRows.size() + 1),
                                            {x0, 0.85f - 1.7f * static_cast<float>(fullRows.size())}, {}, 1.38f));
  auto* control = full->AddComponent<BurgerIngredientTrackControll>();
  control->trackMoveDistance = 2.4f;
  control->shadowDistance = 0.15f;
  control->track1 = engine::Ref<BurgerIngredientTrack>(fullRows[0]);
  control->track2 = engine::Ref<BurgerIngredientTrack>(fullRows[1]);
  full->SetActive(true);
  cooking->fullTrack = engine::Ref<GameObject>(full);

  // Sorting table (day 2 on): the sorting grid, a box spot, a bin and the rows above.
  GameObject* s = sorting->gameObject();
  // These grids are centred on x 0 whatever their size: two columns 2.0 apart start at -1.0, and
  // three columns 1.9 apart start at -1.9. The nine-cell grid also starts lower, at -0.2, to fit
  // its third row.
  kitchen->burgerSortingGrid4 =
      engine::Ref<BurgerSortingGrid>(BuildGrid<BurgerSortingGrid>(s, "sorting4", {-1.0f, 0.7f}, {2, 2}, {2.0f, 1.8f}));
  kitchen->burgerSortingGrid6 =
      engine::Ref<BurgerSortingGrid>(BuildGrid<BurgerSortingGrid>(s, "sorting6", {-1.9f, 0.7f}, {3, 2}, {1.9f, 1.8f}));
  kitchen->burgerSortingGrid9 =
      engine::Ref<BurgerSortingGrid>(BuildGrid<BurgerSortingGrid>(s, "sorting9", {-1.9f, -0.2f}, {3, 3}, {1.9f, 1.6f}));
  BurgerTrashBin* sortingBin = BuildTrashBin(s, {-3.6f, -2.6f});
  sorting->trashBin = engine::Ref<BurgerTrashBin>(sortingBin);

  // Serving table: soda machines and the glass stack on the left, the tray
  // in the middle, the bell on the right, the box stack and a bin below.
  GameObject* v = serving->gameObject();
  const EBurgerIngredient drinks[] = {EBurgerIngredient::Coca, EBurgerIngredient::Soda, EBurgerIngredient::OrangeSoda};
  // The bound has to match the number of drinks in the array. The machines stand at x -3.4, -1.6
  // and 0.2, and both the kitchen and the serving table list them in that order.
  for (int i = 0; i < 3; ++i) {
    BurgerSodaMachine* machine = BuildSodaMachine(v, drinks[i], {-3.4f + 1.8f * static_cast<float>(i), 2.6f});
    kitchen->lstBurgerSodaMachines.emplace_back(machine);
    serving->sodaMachine.emplace_back(machine);
  }
  BurgerEmptyGlassDrag* glasses = BuildGlassStack(v, {2.0f, 2.9f});
  kitchen->burgerEmptyGlassDrag = engine::Ref<BurgerEmptyGlassDrag>(glasses);
  serving->glassStack = engine::Ref<BurgerEmptyGlassDrag>(glasses);
  kitchen->burgerFinishTray = engine::Ref<BurgerFinishTray>(BuildFinishTray(v, {0.0f, -1.9f}));
  kitchen->deleveryBell = engine::Ref<BurgerDeleveryBell>(BuildDeliveryBell(v, {3.6f, 0.6f}));
  BuildBoxStack(v, {3.5f, -5.0f});
  // The other two offers where the order leaves for the counter: extra tips
  // under the bell, a calmer customer at the table's front between bin and boxes.
  BuildBoosterButton(v, EBooster::ExtraTips, {4.0f, -2.3f});
  BuildBoosterButton(v, EBooster::ChillCustomer, {0.0f, -5.0f});
  BurgerTrashBin* servingBin = BuildTrashBin(v, {-3.6f, -5.0f});
  serving->trashBin = engine::Ref<BurgerTrashBin>(servingBin);
  // Collects the bins that the tables also hold one by one, in the order cooking, sorting,
  // serving. A bin added to another table has to be added here too.
  kitchen->lstBurgerTrashbin = {engine::Ref<BurgerTrashBin>(cookingBin), engine::Ref<BurgerTrashBin>(sortingBin),
                                engine::Ref<BurgerTrashBin>(servingBin)};

  // Two bare objects at the scene's origin, without a renderer, a controller or an offset; the
  // kitchen gets references to both.
  GameObject* expand = Child("Shadow Expand", scene->gameObject());
  GameObject* collapse = Child("Shadow Collapse", scene->gameObject());
  kitchen->shadowExpand = engine::Ref<GameObject>(expand);
  kitchen->shadowCollapse = engine::Ref<GameObject>(collapse);
  AddKitchenSounds(kitchen);
}

}  // namespace Quelt::BurgerMode
