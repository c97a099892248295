#pragma once
// Building blocks of the burger kitchen scene: the pooled templates of the
// cooking items, landings, burgers, boxes and glasses, and the stations
// (grill, frier and sorting-grid variants, ingredient sources in rows, soda
// machines, the glass and box stacks, trash bins, the finishing tray and its
// bell, the tables, the mesh baker's stages and the three kitchen sounds).
// BuildBurgerStations lays them all out on three tables of a cooking scene
// and wires them into the kitchen manager.
//
// Layout (world units, a table is 10 wide and the tables stand 12 apart):
// day 1 the cooking table at x 0 and the serving table at 12; from day 2 the
// sorting table at 12 and the serving table at 24.
#include <string>
#include <vector>

#include "burger/BurgerEnums.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "engine/Math.h"
#include "engine/VectorInt.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace Quelt::BurgerMode {

class BurgerEmptyGlassDrag;
class BurgerFrier;
class BurgerIngredient;
class BurgerIngredientTrack;
class BurgerIngredientTrackControll;
class BurgerMeshBaker;
class BurgerSodaMachine;
class GameplayBurger;

// The looping kitchen sounds (clips in assets/sounds).
inline constexpr const char* kGrillLoopClip = "KitchenGrillLoop";
inline constexpr const char* kFryLoopClip = "KitchenFryLoop";
inline constexpr const char* kPourLoopClip = "KitchenPourLoop";

// Spots per ingredient row, and the tables' distance in the scroller.
inline constexpr int kSpotsPerRow = 7;
inline constexpr float kTableSpacing = 12.0f;

// The ingredient rows of the cooking table: the day-1 row(s) and the two rows
// used from day 2 on (spots beyond two rows are left off, logged). A premium
// ingredient shares the spot of the ingredient it improves on.
struct BurgerStationRows {
  std::vector<EBurgerIngredient> smallTrack;
  std::vector<EBurgerIngredient> fullTrack;
};

void RegisterBurgerKitchenTemplates(engine::Runtime& rt);

// A grid whose `cells` are laid out from `firstCell` (the bottom-left cell's local point).
template <typename Grid>
Grid* BuildGrid(engine::GameObject* parent, const std::string& name, engine::Vector2 firstCell,
                engine::Vector2Int cells, engine::Vector2 spacing);
BurgerFrier* BuildFrier(engine::GameObject* parent, const std::string& name, engine::Vector2 firstCell, int cells,
                        float spacing);
// One spot: the ingredient's source and those of its premium variants, stacked.
std::vector<BurgerIngredient*> BuildIngredientSpot(engine::GameObject* parent, EBurgerIngredient ingredient,
                                                   engine::Vector2 localPos);
BurgerIngredientTrack* BuildIngredientTrack(engine::GameObject* parent, const std::string& name,
                                            engine::Vector2 localPos, const std::vector<EBurgerIngredient>& row,
                                            float spacing);
BurgerSodaMachine* BuildSodaMachine(engine::GameObject* parent, EBurgerIngredient drink, engine::Vector2 localPos);
BurgerEmptyGlassDrag* BuildGlassStack(engine::GameObject* parent, engine::Vector2 localPos);
BurgerEmptyBoxDrag* BuildBoxStack(engine::GameObject* parent, engine::Vector2 localPos);
BurgerTrashBin* BuildTrashBin(engine::GameObject* parent, engine::Vector2 localPos);
BurgerFinishTray* BuildFinishTray(engine::GameObject* parent, engine::Vector2 localPos);
BurgerDeleveryBell* BuildDeliveryBell(engine::GameObject* parent, engine::Vector2 localPos);
template <typename Table>
Table* BuildTable(BurgerCookingScene* scene, EBurgerTable kind, engine::Vector2 collapsedPos,
                  engine::Vector2 fullExpandPos, engine::Vector2 emptyBoxPos);
// The mesh baker with its baking stages (skeletons of the ingredient skins).
BurgerMeshBaker* BuildMeshBaker(engine::GameObject* parent, int stages);
void AddKitchenSounds(GameplayBurger* kitchen);

// Three tables with every station variant, the ingredient rows, the soda
// machines, the glass and box stacks, bins, tray and bell, set on the
// kitchen's fields, with its templates.
void BuildBurgerStations(GameplayBurger* kitchen, BurgerCookingScene* scene, const BurgerStationRows& rows);
// The same list for the day-1 and the later rows.
void BuildBurgerStations(GameplayBurger* kitchen, BurgerCookingScene* scene,
                         const std::vector<EBurgerIngredient>& ingredients);

}  // namespace Quelt::BurgerMode
