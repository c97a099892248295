#include "burger/kitchen/BurgerKitchenBuilder.h"

#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerDrinks.h"
#include "burger/kitchen/BurgerGrid.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/BurgerStack.h"
#include "burger/kitchen/GameplayBurger.h"
#include "engine/AudioClip.h"
#include "engine/Enum.h"
#include <algorithm>
#include "engine/AudioSource.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"

namespace Quelt::BurgerMode {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kObjectLayer = static_cast<int>(ESortingLayer::CookingSceneObject);

GameObject* Child(const std::string& name, GameObject* parent, Vector2 at = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition({at.x, at.y, 0.0f});
  return go;
}

engine::SpriteRenderer* Picture(GameObject* go, const std::string& sprite, int order = 0) {
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingLayerID(kObjectLayer);
  sr->SetSortingOrder(order);
  return sr;
}

SortingOrderController* Sorting(GameObject* go, ESortingLayer layer = ESortingLayer::CookingSceneObject) {
  auto* s = go->AddComponent<SortingOrderController>();
  s->sortingLayer = layer;
  return s;
}

SortingOrderController* Follower(GameObject* go, SortingOrderOverride* target, int offset) {
  SortingOrderController* s = Sorting(go);
  s->followTarget = engine::Ref<SortingOrderOverride>(target);
  s->followOffset = offset;
  return s;
}

BurgerIngredientLayer* MeshLayer(const std::string& name, GameObject* parent, SortingOrderOverride* target, int offset) {
  GameObject* go = Child(name, parent);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerID(kObjectLayer);
  SortingOrderController* sorting = Follower(go, target, offset);
  auto* layer = go->AddComponent<BurgerIngredientLayer>();
  layer->meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
  layer->sortingOrderController = engine::Ref<SortingOrderOverride>(sorting);
  return layer;
}

GameObject* BuildCookingLayer(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerCookingLayer", parent);
  SortingOrderController* sorting = Sorting(root);
  auto* layer = root->AddComponent<BurgerCookingLayer>();
  layer->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  layer->eBurgerStates = {EGameplayState::Cooking};
  layer->rangeCheckTouch = 0.7f;
  layer->priority = 5;
  layer->endSelectAction = EEndSelecthAction::UnTouch;
  GameObject* visual = Child("Visual", root);
  layer->visual = engine::Ref<GameObject>(visual);
  layer->mainLayer = engine::Ref<BurgerIngredientLayer>(MeshLayer("Main", visual, sorting, 1));
  layer->subLayer = engine::Ref<BurgerIngredientLayer>(MeshLayer("Sub", visual, sorting, 2));

  GameObject* clockGo = Child("Clock", root, {0.8f, 0.6f});
  auto* clock = clockGo->AddComponent<BurgerCookingClock>();
  clock->fillBack = engine::Ref<engine::SpriteRenderer>(Picture(Child("Back", clockGo), clock->fillUncooked, 20));
  engine::SpriteRenderer* top = Picture(Child("Fill", clockGo), clock->fillCooked, 21);
  top->material().SetFloat("_Fill", 0.0f);
  clock->fillTop = engine::Ref<engine::SpriteRenderer>(top);
  clock->tick = engine::Ref<engine::SpriteRenderer>(Picture(Child("Tick", clockGo), "burger/clock/tick", 22));
  clock->fire = engine::Ref<engine::SpriteRenderer>(Picture(Child("Fire", clockGo, {0, 0.4f}), "burger/clock/fire", 23));
  GameObject* speed = Child("SpeedUp", clockGo, {0.35f, -0.35f});
  Picture(speed, "burger/clock/speed_up", 24);
  clock->speedUpObject = engine::Ref<GameObject>(speed);
  clockGo->SetActive(false);
  layer->clock = engine::Ref<BurgerCookingClock>(clock);

  GameObject* smoke = Child("Smoke", root, {0, 0.6f});
  Picture(smoke, "fx/smoke", 30);
  smoke->SetActive(false);
  layer->smokeEffect = engine::Ref<GameObject>(smoke);
  root->SetActive(true);
  return root;
}

GameObject* BuildDropAnim(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerDropAnim", parent);
  auto* skel = root->AddComponent<engine::SkeletonAnimation>(BurgerMeshBaker::kSkeleton);
  skel->SetSortingLayerID(kObjectLayer);
  SortingOrderController* sorting = Sorting(root);
  auto* anim = root->AddComponent<BurgerDropAnim>();
  anim->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);
  anim->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  root->SetActive(true);
  return root;
}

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
  base->visualLayer = engine::Ref<BurgerIngredientLayer>(MeshLayer("Visual", root, sorting, 1));
  root->SetActive(true);
  return root;
}

GameObject* BuildEmptyBox(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerEmptyBox", parent);
  Picture(root, "burger/kitchen/box_back");
  SortingOrderController* sorting = Sorting(root);
  auto* box = root->AddComponent<BurgerEmptyBox>();
  box->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  box->eBurgerStates = {EGameplayState::Cooking};
  box->interactionZoneType = EInteractionZone::Rectangle;
  box->rectangleBottomLeft = {-1.1f, -0.6f};
  box->rectangleTopRight = {1.1f, 1.0f};
  box->priority = 7;
  box->endSelectAction = EEndSelecthAction::UnTouch;
  root->SetActive(true);
  return root;
}

GameObject* BuildFilledGlass(GameObject* parent) {
  GameObject* root = GameObject::CreateInactive("BurgerFilledGlass", parent);
  SortingOrderController* sorting = Sorting(root);
  auto* glass = root->AddComponent<BurgerFilledGlass>();
  glass->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  glass->eBurgerStates = {EGameplayState::Cooking};
  glass->rangeCheckTouch = 0.6f;
  glass->priority = 5;
  glass->endSelectAction = EEndSelecthAction::UnTouch;
  GameObject* picture = Child("Picture", root);
  glass->mainRenderer = engine::Ref<engine::SpriteRenderer>(Picture(picture, ""));
  Follower(picture, sorting, 1);
  GameObject* effect = Child("Perfect", root);
  Picture(effect, "fx/sparkle", 5);
  effect->SetActive(false);
  glass->perfectEffect = engine::Ref<GameObject>(effect);
  root->SetActive(true);
  return root;
}

}  // namespace

void RegisterBurgerKitchenTemplates(engine::Runtime& rt) {
  rt.RegisterTemplate(BurgerCookingLayer::kTemplatePath, BuildCookingLayer);
  rt.RegisterTemplate(BurgerDropAnim::kTemplatePath, BuildDropAnim);
  rt.RegisterTemplate(BurgerBase::kTemplatePath, BuildBurgerBase);
  rt.RegisterTemplate(BurgerEmptyBox::kTemplatePath, BuildEmptyBox);
  rt.RegisterTemplate(BurgerFilledGlass::kTemplatePath, BuildFilledGlass);
}

template <typename Grid>
Grid* BuildGrid(GameObject* parent, const std::string& name, Vector2 localPos, engine::Vector2Int cells,
                Vector2 spacing) {
  GameObject* go = GameObject::CreateInactive(name, parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  Picture(go, "burger/kitchen/" + name, -1);
  auto* grid = go->AddComponent<Grid>();
  grid->GridCount = cells;
  grid->gridSpacing = spacing;
  grid->visualChild = engine::Ref<SortingOrderController>(Sorting(go));
  go->SetActive(true);
  return grid;
}

template BurgerGrill* BuildGrid<BurgerGrill>(GameObject*, const std::string&, Vector2, engine::Vector2Int, Vector2);
template BurgerSortingGrid* BuildGrid<BurgerSortingGrid>(GameObject*, const std::string&, Vector2, engine::Vector2Int,
                                                         Vector2);

BurgerFrier* BuildFrier(GameObject* parent, const std::string& name, Vector2 localPos, int cells) {
  GameObject* go = GameObject::CreateInactive(name, parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  Picture(go, "burger/kitchen/frier", -1);
  auto* frier = go->AddComponent<BurgerFrier>();
  frier->GridCount = {cells, 1};
  frier->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(go));
  for (int i = 0; i < cells; ++i) {
    GameObject* basketGo = Child("Basket " + std::to_string(i), go);
    auto* basket = basketGo->AddComponent<BurgerFrierAnim>();
    basket->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(basketGo));
    GameObject* animGo = Child("Frying", basketGo);
    auto* skel = animGo->AddComponent<engine::SkeletonAnimation>("burger/frier_basket");
    skel->SetSortingLayerID(kObjectLayer);
    skel->state().SetAnimation(0, "fry", true);
    animGo->SetActive(false);
    basket->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);
    frier->lstFrierAnim.emplace_back(basket);
  }
  go->SetActive(true);
  return frier;
}

BurgerIngredient* BuildIngredientSource(GameObject* parent, EBurgerIngredient ingredient, Vector2 localPos) {
  GameObject* containerGo = GameObject::CreateInactive("Box " + engine::EnumToString(ingredient), parent);
  containerGo->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* container = containerGo->AddComponent<BurgerIngredientBoxContainer>();
  container->ingredientType = ingredient;
  container->mainSprite = engine::Ref<engine::SpriteRenderer>(Picture(containerGo, "", 1));
  container->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(containerGo));

  GameObject* sourceGo = Child("Source", containerGo);
  SortingOrderController* sorting = Sorting(sourceGo);
  auto* source = sourceGo->AddComponent<BurgerIngredient>();
  source->ingredientType = ingredient;
  source->parentContainer = engine::Ref<BurgerIngredientBoxContainer>(container);
  source->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  source->mainSprite = engine::Ref<engine::SpriteRenderer>(Picture(sourceGo, "", 10));
  source->eBurgerStates = {EGameplayState::Cooking};
  source->rangeCheckTouch = 0.6f;
  source->priority = 10;
  source->endSelectAction = EEndSelecthAction::UnTouch;
  container->ingredientObject = engine::Ref<GameObject>(sourceGo);
  containerGo->SetActive(true);
  return source;
}

BurgerIngredientTrack* BuildIngredientTrack(GameObject* parent, const std::string& name, Vector2 localPos,
                                            const std::vector<EBurgerIngredient>& row, float spacing) {
  GameObject* go = GameObject::CreateInactive(name, parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* track = go->AddComponent<BurgerIngredientTrack>();
  track->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(go));
  track->interactionZoneType = EInteractionZone::Rectangle;
  const float width = spacing * static_cast<float>(row.size());
  track->rectangleBottomLeft = {-0.8f, -0.7f};
  track->rectangleTopRight = {width - 0.8f, 0.7f};
  track->priority = 40;
  track->endSelectAction = EEndSelecthAction::UnTouch;
  track->AddInteraction(EGameplayState::Cooking);
  for (size_t i = 0; i < row.size(); ++i)
    track->lstIngredientObject.emplace_back(
        BuildIngredientSource(go, row[i], {spacing * static_cast<float>(i), 0.0f}));
  go->SetActive(true);
  return track;
}

BurgerSodaMachine* BuildSodaMachine(GameObject* parent, EBurgerIngredient drink, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Soda Machine " + engine::EnumToString(drink), parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  auto* machine = go->AddComponent<BurgerSodaMachine>();
  machine->drinkType = drink;
  machine->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(go));
  machine->rangeCheckTouch = 0.8f;
  machine->priority = 30;
  machine->AddInteraction(EGameplayState::Cooking);
  GameObject* animGo = Child("Machine", go);
  auto* skel = animGo->AddComponent<engine::SkeletonAnimation>("burger/soda_machine");
  skel->SetSortingLayerID(kObjectLayer);
  machine->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);

  GameObject* glassGo = Child("Full Glass", go);
  auto* full = glassGo->AddComponent<BurgerFilledGlassDrag>();
  full->sodaMachine = engine::Ref<BurgerSodaMachine>(machine);
  full->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(glassGo));
  full->mainRenderer = engine::Ref<engine::SpriteRenderer>(Picture(glassGo, "", 10));
  full->eBurgerStates = {EGameplayState::Cooking};
  full->rangeCheckTouch = 0.8f;
  full->priority = 8;
  full->endSelectAction = EEndSelecthAction::UnTouch;
  go->SetActive(true);
  return machine;
}

BurgerEmptyGlassDrag* BuildGlassStack(GameObject* parent, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Glass Stack", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  GameObject* stackPicture = Child("Stack", parent, localPos);
  Picture(stackPicture, "burger/kitchen/glass_stack");
  auto* stack = go->AddComponent<BurgerEmptyGlassDrag>();
  stack->glassStack = engine::Ref<GameObject>(stackPicture);
  stack->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(go));
  stack->mainRenderer = engine::Ref<engine::SpriteRenderer>(Picture(go, "burger/kitchen/glass_empty", 10));
  stack->eBurgerStates = {EGameplayState::Cooking};
  stack->rangeCheckTouch = 0.7f;
  stack->priority = 10;
  stack->endSelectAction = EEndSelecthAction::UnTouch;
  go->SetActive(true);
  return stack;
}

BurgerTrashBin* BuildTrashBin(GameObject* parent, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Trash Bin", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  Picture(go, "burger/kitchen/trash_bin");
  auto* bin = go->AddComponent<BurgerTrashBin>();
  bin->rangeCheckTouch = 0.9f;
  bin->priority = 50;
  go->SetActive(true);
  return bin;
}

BurgerFinishTray* BuildFinishTray(GameObject* parent, Vector2 localPos) {
  GameObject* go = GameObject::CreateInactive("Finish Tray", parent);
  go->transform().SetLocalPosition({localPos.x, localPos.y, 0.0f});
  Picture(go, "burger/kitchen/tray_cooking", -1);
  auto* tray = go->AddComponent<BurgerFinishTray>();
  tray->sortingOrderController = engine::Ref<SortingOrderController>(Sorting(go));
  tray->eBurgerStates = {EGameplayState::Delivering};
  tray->interactionZoneType = EInteractionZone::Rectangle;
  tray->rectangleBottomLeft = {-2.5f, -1.0f};
  tray->rectangleTopRight = {2.5f, 1.5f};
  tray->priority = 9;
  tray->endSelectAction = EEndSelecthAction::UnTouch;
  tray->lstPos1 = {{0, 0}};
  tray->lstPos2 = {{-0.9f, 0}, {0.9f, 0}};
  tray->lstPos3 = {{-1.5f, 0}, {0, 0}, {1.5f, 0}};
  tray->lstPos4 = {{-1.8f, 0}, {-0.6f, 0}, {0.6f, 0}, {1.8f, 0}};
  tray->lstPos5 = {{-2.0f, 0}, {-1.0f, 0}, {0, 0}, {1.0f, 0}, {2.0f, 0}};
  go->SetActive(true);
  return tray;
}

BurgerTable* BuildTable(BurgerCookingScene* scene, EBurgerTable kind, Vector2 collapsedPos, Vector2 fullExpandPos) {
  GameObject* go = GameObject::CreateInactive("Table " + engine::EnumToString(kind), scene->gameObject());
  go->transform().SetLocalPosition({collapsedPos.x, collapsedPos.y, 0.0f});
  auto* sr = Picture(go, "kitchen/table_wood", -10);
  sr->SetSortingLayerID(static_cast<int>(ESortingLayer::CookingSceneTable));
  sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr->SetSize({10.0f, 4.0f});
  auto* table = go->AddComponent<BurgerTable>();
  table->spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
  table->table = kind;
  table->collapsedPos = collapsedPos;
  table->fullExpandPos = fullExpandPos;
  scene->lstCookingTable.emplace_back(table);
  go->SetActive(true);
  return table;
}

void AddKitchenSounds(GameplayBurger* kitchen) {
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

void BuildBurgerStations(GameplayBurger* kitchen, BurgerCookingScene* scene,
                         const std::vector<EBurgerIngredient>& ingredients) {
  kitchen->burgerCookingScene = engine::Ref<BurgerCookingScene>(scene);
  kitchen->burgerCookingLayerPrefab = Prefab<BurgerCookingLayer>(BurgerCookingLayer::kTemplatePath);
  kitchen->burgerDropAnimPrefab = Prefab<BurgerDropAnim>(BurgerDropAnim::kTemplatePath);
  kitchen->burgerBasePrefab = Prefab<BurgerBase>(BurgerBase::kTemplatePath);
  kitchen->burgerEmptyBoxPrefab = Prefab<BurgerEmptyBox>(BurgerEmptyBox::kTemplatePath);
  kitchen->burgerFilledGlassPrefab = Prefab<BurgerFilledGlass>(BurgerFilledGlass::kTemplatePath);

  BurgerTable* cooking = BuildTable(scene, EBurgerTable::Cooking, {0, -4}, {0, -4});
  BurgerTable* sorting = BuildTable(scene, EBurgerTable::Sorting, {12, -4}, {12, -4});
  BurgerTable* serving = BuildTable(scene, EBurgerTable::Serving, {12, -4}, {24, -4});
  kitchen->burgerCookingTable = engine::Ref<BurgerTable>(cooking);
  kitchen->burgerSortingTable = engine::Ref<BurgerTable>(sorting);
  kitchen->burgerDeleveryTable = engine::Ref<BurgerTable>(serving);

  GameObject* c = cooking->gameObject();
  kitchen->burgerGrill4 = engine::Ref<BurgerGrill>(BuildGrid<BurgerGrill>(c, "grill4", {-3.5f, 0.5f}, {2, 2}));
  kitchen->burgerGrill6 = engine::Ref<BurgerGrill>(BuildGrid<BurgerGrill>(c, "grill6", {-3.5f, 0.5f}, {3, 2}));
  kitchen->burgerGrill9 = engine::Ref<BurgerGrill>(BuildGrid<BurgerGrill>(c, "grill9", {-3.5f, 0.0f}, {3, 3}));
  kitchen->burgerSortingGrid4CookingTable =
      engine::Ref<BurgerSortingGrid>(BuildGrid<BurgerSortingGrid>(c, "sorting4_cooking", {2.0f, 0.5f}, {2, 2}));
  kitchen->burgerFrier1 = engine::Ref<BurgerFrier>(BuildFrier(c, "frier1", {2.0f, 1.0f}, 1));
  kitchen->burgerFrier2 = engine::Ref<BurgerFrier>(BuildFrier(c, "frier2", {2.0f, 1.0f}, 2));
  kitchen->burgerFrier3 = engine::Ref<BurgerFrier>(BuildFrier(c, "frier3", {1.5f, 1.0f}, 3));
  for (size_t i = 0; i < ingredients.size(); i += 8) {
    std::vector<EBurgerIngredient> row(ingredients.begin() + static_cast<long>(i),
                                       ingredients.begin() + static_cast<long>(std::min(i + 8, ingredients.size())));
    BuildIngredientTrack(c, "Track " + std::to_string(i / 8), {-4.5f, -1.2f - 1.4f * static_cast<float>(i / 8)}, row);
  }
  BurgerTrashBin* cookingBin = BuildTrashBin(c, {4.3f, -1.4f});
  cooking->trashBin = engine::Ref<BurgerTrashBin>(cookingBin);

  GameObject* s = sorting->gameObject();
  kitchen->burgerSortingGrid4 = engine::Ref<BurgerSortingGrid>(BuildGrid<BurgerSortingGrid>(s, "sorting4", {-1.5f, 0.0f}, {2, 2}));
  kitchen->burgerSortingGrid6 = engine::Ref<BurgerSortingGrid>(BuildGrid<BurgerSortingGrid>(s, "sorting6", {-2.25f, 0.0f}, {3, 2}));
  kitchen->burgerSortingGrid9 = engine::Ref<BurgerSortingGrid>(BuildGrid<BurgerSortingGrid>(s, "sorting9", {-2.25f, -0.75f}, {3, 3}));
  BurgerTrashBin* sortingBin = BuildTrashBin(s, {4.3f, -1.4f});
  sorting->trashBin = engine::Ref<BurgerTrashBin>(sortingBin);

  GameObject* v = serving->gameObject();
  const EBurgerIngredient drinks[] = {EBurgerIngredient::Coca, EBurgerIngredient::Soda, EBurgerIngredient::OrangeSoda};
  for (int i = 0; i < 3; ++i)
    kitchen->lstBurgerSodaMachines.emplace_back(BuildSodaMachine(v, drinks[i], {-3.5f + 1.8f * static_cast<float>(i), 1.0f}));
  kitchen->burgerEmptyGlassDrag = engine::Ref<BurgerEmptyGlassDrag>(BuildGlassStack(v, {-4.2f, -1.2f}));
  kitchen->burgerFinishTray = engine::Ref<BurgerFinishTray>(BuildFinishTray(v, {1.0f, -1.0f}));
  BurgerTrashBin* servingBin = BuildTrashBin(v, {4.3f, -1.4f});
  serving->trashBin = engine::Ref<BurgerTrashBin>(servingBin);
  kitchen->lstBurgerTrashbin = {engine::Ref<BurgerTrashBin>(cookingBin), engine::Ref<BurgerTrashBin>(sortingBin),
                                engine::Ref<BurgerTrashBin>(servingBin)};

  GameObject* expand = Child("Shadow Expand", scene->gameObject());
  GameObject* collapse = Child("Shadow Collapse", scene->gameObject());
  kitchen->shadowExpand = engine::Ref<GameObject>(expand);
  kitchen->shadowCollapse = engine::Ref<GameObject>(collapse);
  AddKitchenSounds(kitchen);
}

}  // namespace Quelt::BurgerMode
