#pragma once
// The one pizza of the kitchen: shown on its board when the dough is rolled
// and carrying everything put on it until it is boxed. It dispatches touches
// by pizza state:
//  - Rolled: a touch paints the selected sauce or cheese layer, or drops a
//    piece of the selected topping (the board, not the pizza, is dragged to
//    the oven);
//  - Backed, Cutting: the pizza is dragged (the view follows it) and dropped
//    on the oven, the cutting board or the open box, tried in that order;
//  - Delevering: not draggable (its state list leaves it out), so it cannot
//    be pulled out of a closing box.
// It also rides the oven (StartBaking, the per-frame pass, the baked look)
// and takes the cuts.
#include <memory>
#include <string>
#include <vector>

#include "core/pooling/PoolingObject.h"
#include "core/sorting/SpriteFade.h"
#include "engine/Routine.h"
#include "pizza/PizzaOrder.h"
#include "pizza/PizzaTouch.h"

namespace Quelt::PizzaMode {

class PizzaLayer;
class PizzaToping;
class ToppingSupport;
class CutLine;
class IngredientBox;
class PizzaBoard;
class PizzaBaker;
class PizzaCutBoard;
class PizzaBox;
class PizzaCutter;
class PizzaBoxUnFold;

// Which station a dropped pizza goes to: the first whose zone holds the
// release point, in the order oven, cutting board, open box.
enum class EPizzaDrop { None, Oven, CutBoard, Box };
EPizzaDrop ChooseDrop(bool inOven, bool inCutBoard, bool inOpenBox);

// The dough picture and the burn level after `bakeCount` passes, with
// `pictures` dough pictures and `burnLevels` entries of the burn table.
struct BakeLook {
  int picture = 0;
  int burnLevel = 0;  // 0: the overlay is not touched
};
BakeLook GetBakeLook(int bakeCount, int pictures, int burnLevels);

class PizzaBase : public PizzaDragingObject {
 public:
  enum class TutHand { SpareSauce, BakePizza, CutPizza };

  engine::Ref<SpriteFade> visualBase;
  std::vector<std::string> bakeState;  // the dough picture by oven passes (0 = unbaked)
  engine::Ref<engine::SpriteRenderer> burnLayer;
  std::vector<float> burnLayerState;  // the overlay's alpha by burn level
  std::vector<engine::Ref<PizzaLayer>> topingLayer;
  Prefab<PizzaToping> toppingPrefab;
  engine::Ref<ToppingSupport> toppingSupport;
  std::vector<engine::Ref<PizzaToping>> lstTopping;
  Prefab<CutLine> cutLinePrefab;
  std::vector<engine::Ref<CutLine>> lstCutLines;
  engine::Ref<IngredientBox> tomatoSauce;
  engine::Ref<PizzaBoard> pizzaBoard;
  engine::Ref<PizzaBaker> backerRail;
  engine::Ref<PizzaCutBoard> cutBoard;
  engine::Ref<PizzaBox> pizzaBox;
  engine::Ref<PizzaCutter> pizzaCutter;
  engine::Ref<PizzaBoxUnFold> pizzaBoxUnFold;
  engine::Ref<engine::GameObject> tutHandSpareSauce, tutHandBakePizza, tutHandCutPizza;

  PizzaStatus CurrentStatus;
  bool bakingMove = false;
  bool bakingFaded = false;
  float startBakeFadeX = 0;
  float endBakeX = 0;

  int BakeCount() const { return CurrentStatus.bakeTime; }

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  // Back on its board at its start, with a fresh look and status, nothing
  // running (baking, auto-topping).
  void ResetToStart() override;

  void ResetVisual();
  void FadeIn();
  void SetSortingOrder(int order);
  void OnUpdateState();
  void ShowTutHand(TutHand hand, bool show);
  bool TutHandShown(TutHand hand) const;

  // Toppings.
  void PlaceTopping(EPizzaIngredient ingredient, float x, float y);
  void AutoToping(EPizzaIngredient ingredient);
  engine::Routine IEAutoIngredient(EPizzaIngredient ingredient);
  bool AutoTopingRunning() const { return autoToping_; }

  // Baking.
  void StartBaking();
  void SwapToBaked(int bakeCount, float timeFade);
  void SwapBaked();
  void OnBakedComplete();

  // Cutting.
  void CheckCam();
  CutLine* ApplyCut(float angle);

  // The first layer whose ingredient is selected (none: null).
  PizzaLayer* SelectedLayer() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::GameObject* HandObject(TutHand hand) const;
  int SortingBase() const;

  int stateListener_ = 0;
  bool autoToping_ = false;
  engine::RoutineHandle autoTopingRoutine_;
  engine::Tween burnTween_;
};

}  // namespace Quelt::PizzaMode
