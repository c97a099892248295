#pragma once
// Building blocks of the burger kitchen scene: the pooled templates of the
// cooking items, landings, burgers, boxes and glasses, and the stations
// (grill, frier and sorting-grid variants, ingredient sources in rows, soda
// machines, the glass stack, trash bins, the finishing tray, the tables and
// the three kitchen sounds). BuildBurgerStations lays them all out on three
// tables of a cooking scene and wires them into the kitchen manager.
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
class BurgerSodaMachine;
class GameplayBurger;

// The looping kitchen sounds (clips in assets/sounds).
inline constexpr const char* kGrillLoopClip = "KitchenGrillLoop";
inline constexpr const char* kFryLoopClip = "KitchenFryLoop";
inline constexpr const char* kPourLoopClip = "KitchenPourLoop";

void RegisterBurgerKitchenTemplates(engine::Runtime& rt);

template <typename Grid>
Grid* BuildGrid(engine::GameObject* parent, const std::string& name, engine::Vector2 localPos,
                engine::Vector2Int cells, engine::Vector2 spacing = {1.5f, 1.5f});
BurgerFrier* BuildFrier(engine::GameObject* parent, const std::string& name, engine::Vector2 localPos, int cells);
BurgerIngredient* BuildIngredientSource(engine::GameObject* parent, EBurgerIngredient ingredient,
                                        engine::Vector2 localPos);
BurgerIngredientTrack* BuildIngredientTrack(engine::GameObject* parent, const std::string& name,
                                            engine::Vector2 localPos, const std::vector<EBurgerIngredient>& row,
                                            float spacing = 1.6f);
BurgerSodaMachine* BuildSodaMachine(engine::GameObject* parent, EBurgerIngredient drink, engine::Vector2 localPos);
BurgerEmptyGlassDrag* BuildGlassStack(engine::GameObject* parent, engine::Vector2 localPos);
BurgerTrashBin* BuildTrashBin(engine::GameObject* parent, engine::Vector2 localPos);
BurgerFinishTray* BuildFinishTray(engine::GameObject* parent, engine::Vector2 localPos);
BurgerTable* BuildTable(BurgerCookingScene* scene, EBurgerTable kind, engine::Vector2 collapsedPos,
                        engine::Vector2 fullExpandPos);
void AddKitchenSounds(GameplayBurger* kitchen);

// Three tables with every station variant, the sources of `ingredients`
// (in rows of eight on the cooking table), the soda machines, glass stack,
// bins and tray, set on the kitchen's fields, with its templates.
void BuildBurgerStations(GameplayBurger* kitchen, BurgerCookingScene* scene,
                         const std::vector<EBurgerIngredient>& ingredients);

}  // namespace Quelt::BurgerMode
