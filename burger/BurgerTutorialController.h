#pragma once
// The burger kitchen's tutorial (the first two days): which steps are
// complete, the tutorial hand for a step, and the idle help hand. The record
// "BurgerTutorialCachedData" is written at once on every completion, outside
// the data controllers; after two completed days every step counts as done.
#include <memory>
#include <string>

#include "core/sorting/SortingOrderController.h"
#include "engine/JsonFwd.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/OrderedMap.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialHandV2.h"

namespace Quelt::BurgerMode {

enum class EBurgerTutorial : int {
  CookingActive = 0,
  ActiveBooster = 1,
  BoosterChillCustomer = 2,
  BoosterExtraTips = 3,
  BeefOnBun = 4,
  AddCheese = 5,
  TopBun = 6,
  BurgerToBox = 7,
  TapToBox = 8,
  TapToBell = 9,
  DeleveryTray = 10,
  ActiveBurnt = 11,
  BurntItem = 12,
  ViewSecondOrder = 13,
  ScrollSecondDish = 14,
  NextScene = 15,
  GlassToFill = 16,
  ScrollFirstDish = 17,
  BackToCookingScene = 18,
  GlassToDeleveryTray = 19,
};

struct BurgerTutorialCachedData {
  engine::OrderedMap<std::string, bool> dicTut;  // step name -> complete; unknown names are kept

  JSON_RECORD_DECL(BurgerTutorialCachedData)
};

class BurgerTutorialController : public TutorialController {
 public:
  engine::Ref<TutorialHandV2> tutHand;
  EBurgerTutorial currentHandTut = EBurgerTutorial::CookingActive;
  engine::Ref<engine::GameObject> targetSupportAction;  // the idle help's target, none when not shown
  BurgerTutorialCachedData cachedData;
  std::string keyData = "BurgerTutorialCachedData";

  // The burger scene's controller, none outside it.
  static BurgerTutorialController* _Instance();

  // Complete when recorded, and every step once more than one day is completed.
  bool GetTutComplete(EBurgerTutorial tut) const;
  // Records the step (logged once, while it was still open) and writes the record.
  void SetTutComplete(EBurgerTutorial tut);
  // Shows the hand for a step (callers test GetTutComplete first).
  void ActiveTutHand(EBurgerTutorial tutorial, ETutHandAction action, engine::Vector2 startPos, engine::Vector2 endPos,
                     ESortingLayer sortingLayer);
  // Completes the step and hides the hand when it shows that step.
  void HideTutHand(EBurgerTutorial tutorial);
  bool IsActiveTutHand(EBurgerTutorial tutorial) const;
  // The idle help: only while the hand is hidden.
  void ShowActionSupport(engine::GameObject* actionTarget, ETutHandAction action, engine::Vector2 startPos,
                         engine::Vector2 endPos, ESortingLayer sortingLayer);
  bool IsShowingActionSupport() const;
  // The player acted on this object: the idle help on it goes away.
  void OnAction(engine::GameObject* actionTarget);
  // The booster buttons are offered once more than one day is completed.
  bool ActiveBooster() const;
  std::string GetTutLocalize(EBurgerTutorial tut) const;

  // Reads the record (a fresh one when nothing or an unreadable text is
  // stored), hides the hand and writes the record.
  void InitFirstTime() override;
  void SaveData() override;

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  static int DayCompleted();
  bool HandShown() const;
  void SetHandShown(bool shown);
};

}  // namespace Quelt::BurgerMode
