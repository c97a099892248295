#pragma once
// The burger kitchen's manager: it completes the shared kitchen loop (the
// day's plan, the orders one by one, the multipliers of boosters, upgrades and
// decorations, the premium-ingredient offer, the free unlocks after the first
// orders ever, the quest progress of a delivered order, the end of the day)
// and is the meeting point of the kitchen's objects: the stations of the
// scene, the live boxes, burgers and cooking layers, the ingredient sources by
// ingredient, "what lies under this point" for a dragged object, the spawns
// through the object pool and the idle help of the first two days.
//
// Reached through _Instance() (set when its start-up begins) and, as the
// loop, through GameplayManager::Instance().
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "burger/BurgerDay.h"
#include "burger/BurgerEnums.h"
#include "burger/BurgerOrder.h"
#include "burger/DataBurgerIngredient.h"
#include "core/pooling/PoolingObject.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/AudioSource.h"
#include "engine/OrderedMap.h"
#include "engine/VectorInt.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/counter/OrderScene.h"

namespace Quelt::BurgerMode {

class BurgerBase;
class BurgerCookingLayer;
class BurgerCookingScene;
class BurgerDeleveryBell;
class BurgerDropAnim;
class BurgerEmptyBox;
class BurgerEmptyGlassDrag;
class BurgerFilledGlass;
class BurgerFinishTray;
class BurgerFrier;
class BurgerGrill;
class BurgerIngredient;
class BurgerOrderScene;
class BurgerSodaMachine;
class BurgerSortingGrid;
class BurgerTable;
class BurgerTouchObject;
class BurgerTrashBin;

// The grill, sorting grid and frier variants shown for a day and its upgrades.
struct BurgerStationLayout {
  int grillSlots = 4;    // 4, 6 or 9
  int sortingSlots = 4;  // 4, 6 or 9
  bool sortingOnCookingTable = false;
  int frierSlots = 0;    // 0 (none), 1, 2 or 3
  bool sortingTable = false;
  bool expanded = false;  // every table in use (shadowExpand), else shadowCollapse

  bool operator==(const BurgerStationLayout&) const = default;
};
BurgerStationLayout ChooseStationLayout(int dayId, const std::function<bool(int /*EBurgerUpgrade*/)>& purchased);

class GameplayBurger : public GameplayManager {
 public:
  // ---- scene (authored)
  engine::Ref<BurgerCookingScene> burgerCookingScene;
  engine::Ref<BurgerOrderScene> burgerOrderScene;
  engine::Ref<BurgerTable> burgerCookingTable, burgerSortingTable, burgerDeleveryTable;
  engine::Ref<BurgerGrill> burgerGrill4, burgerGrill6, burgerGrill9;
  engine::Ref<BurgerFrier> burgerFrier1, burgerFrier2, burgerFrier3;
  engine::Ref<BurgerSortingGrid> burgerSortingGrid4, burgerSortingGrid6, burgerSortingGrid9,
      burgerSortingGrid4CookingTable;
  std::vector<engine::Ref<BurgerTrashBin>> lstBurgerTrashbin;
  engine::Ref<BurgerFinishTray> burgerFinishTray;
  std::vector<engine::Ref<BurgerSodaMachine>> lstBurgerSodaMachines;
  engine::Ref<BurgerEmptyGlassDrag> burgerEmptyGlassDrag;
  engine::Ref<BurgerDeleveryBell> deleveryBell;
  Prefab<BurgerCookingLayer> burgerCookingLayerPrefab;
  Prefab<BurgerDropAnim> burgerDropAnimPrefab;
  Prefab<BurgerBase> burgerBasePrefab;
  Prefab<BurgerEmptyBox> burgerEmptyBoxPrefab;
  Prefab<BurgerFilledGlass> burgerFilledGlassPrefab;
  engine::Ref<engine::AudioSource> fryAudio, grillAudio, pourAudio;
  engine::Ref<engine::GameObject> shadowExpand, shadowCollapse;
  // The display's order preview that the dish hints tap on (set by the display; none: no hint).
  engine::Ref<engine::GameObject> burgerOrderPreview;
  // How long the start-up waits for the tutorial controller and the mesh baker (real seconds).
  float initTimeout = 10.0f;

  // ---- chosen stations and live lists
  engine::Ref<BurgerGrill> burgerGrill;
  engine::Ref<BurgerFrier> burgerFrier;  // none on day 1
  engine::Ref<BurgerSortingGrid> burgerSortingGrid;
  std::vector<engine::Ref<BurgerEmptyBox>> lstEmptyBox;
  std::vector<engine::Ref<BurgerBase>> lstBurgerBases;
  std::vector<engine::Ref<BurgerCookingLayer>> lstBurgerCookingLayer;
  engine::OrderedMap<EBurgerIngredient, engine::Ref<BurgerIngredient>> dicIngredient;

  // ---- the day
  std::shared_ptr<BurgerDay> todayDayConfig;
  std::shared_ptr<BurgerOrder> currentOrder;
  std::vector<EBurgerIngredient> lstNeedCookIngredient;

  // The burger scene's kitchen, none outside it.
  static GameplayBurger* _Instance();

  // ---- loop steps
  engine::Routine IEInitGame() override;
  void OnTick() override;
  void StartTimer() override;
  float GetTipsBonus() override;
  float GetBonusSatifying() override;
  CookingDay* GetCookingDay() override { return todayDayConfig.get(); }
  CookingOrder* GetCurrentOrder() override { return currentOrder.get(); }
  BurgerOrder* GetBurgerOrder() { return currentOrder.get(); }
  void OnBoosterUpdate() override;
  void CheckPromoteIngredient(std::function<void()> callback) override;
  bool ForceShowSupportAction() override { return DayId < 2; }
  void CheckSupportAction() override;
  void NewOrder() override;
  void DeleveryDone() override;
  std::shared_ptr<OrderCompletionData> GetOrderCompletionData(int dayId, int suppliesUsed, int paidPrice, int refund,
                                                              int tips, int profit, int fame, EEmotion emotion,
                                                              float patient, EEmotion patientEmotion) override;
  void CompleteOrder(std::shared_ptr<OrderCompletionData> data) override;
  void NextOrder() override;
  void CompleteDay() override;

  // ---- for the stations
  // Seconds: progressTime x the FastCooking booster x the FasterCooking upgrade.
  float GetCookingTime(EBurgerIngredient ingredient) const;
  // Cooked food goes on to burn: not with NoBurnMode, else once ActiveBurnt is complete.
  bool GetActiveBurn() const;
  bool IsAllTableExpand() const { return DayId > 1; }
  void CalculateSlot();
  // The kitchen sounds: muted unless cooking, the sound setting is on and something sizzles.
  void UpdateKitchenSounds();

  // ---- registry
  void AddEmptyBox(BurgerEmptyBox* box);
  void RemoveEmptyBox(BurgerEmptyBox* box);
  void AddBurgerBase(BurgerBase* base);
  void RemoveBurgerBase(BurgerBase* base);
  void AddBurgerCookingLayer(BurgerCookingLayer* layer);
  void RemoveBurgerCookingLayer(BurgerCookingLayer* layer);
  void SetActiveIngredient(BurgerIngredient* source);

  BurgerEmptyBox* GetEmptyBoxForBurger(engine::Vector2 pos, BurgerBase* burgerBase);
  BurgerEmptyBox* GetEmptyBoxForIngredient(engine::Vector2 pos, EBurgerIngredient ingredient);
  BurgerBase* GetBurgerBase(EBurgerIngredient ingredient);
  BurgerBase* GetBurgerBase(engine::Vector2 pos, BurgerBase* ignoreBase);
  BurgerSodaMachine* GetSodaMachine(engine::Vector2 pos);
  BurgerTrashBin* GetTrashBin(engine::Vector2 pos);
  engine::Vector2 GetIngredientPosition(EBurgerIngredient ingredientType);

  BurgerCookingLayer* SpawnCookingIngredient(engine::GameObject* parent, engine::Vector2 localPos,
                                             engine::Vector2Int gridPos, EBurgerIngredient ingredient);
  BurgerBase* SpawnBurgerBase(engine::Vector2Int gridId, EBurgerIngredient ingredientType,
                              EBurgerIngredientState ingredientState, BurgerCookingLayer* cookingLayer);
  BurgerBase* SpawnBurgerBase(BurgerEmptyBox* emptyBox);
  void PlayDropAnim(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState, bool flip,
                    SortingOrderOverride* parentSortingOrder, int sortingOrderOffset, engine::GameObject* parent,
                    engine::Vector2 localPos, std::function<void()> onDropDone);

  // The tutorial hand taps the order preview for the step, unless it is complete.
  void ShowOrderPreviewHint(int burgerTutorial);
  // The notice dot on a table of the kitchen scroller (a kind the scene lacks is ignored).
  void SetNotiTable(int burgerTable);

 protected:
  // Registers the kitchen's boosters and tutorial for the loop and the
  // tutorial circles, for as long as this kitchen lasts.
  void OnAwake() override;
  void OnDestroy() override;

 private:
  engine::Routine IEPromoteIngredient(std::function<void()> callback);
  // Waits until found() or the time-out; false (logged with `what`) on the time-out.
  engine::Routine IEWaitFor(std::function<bool()> found, std::string what, std::shared_ptr<bool> ok);
  void InitFailed(const std::string& what);
};

}  // namespace Quelt::BurgerMode
