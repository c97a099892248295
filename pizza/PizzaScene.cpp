/*
 * Runs the end of the kitchen's slide-in and decides whether the view itself may take a touch.
 * StartScene resets the visit's hint flag. StartSceneDone notifies the counter, lifts
 * changingScene, which ValidTouch tests, and then sets up the first-dough tutorial and the booster
 * button.
 */
#include "pizza/PizzaScene.h"

#include <algorithm>

#include "app/startup/DataSystem.h"
#include "core/Helper.h"
#include "gameplay/counter/GameplaySound.h"
#include "gameplay/counter/OrderScene.h"
#include "pizza/DataTutorial.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaTouch.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"
#include "pizza/stations/Dough.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

bool PizzaScene::ValidTouch(engine::Vector2 pos) {
  if (std::find(validStats.begin(), validStats.end(), CurrentPizzaState()) == validStats.end()) return false;
  if (!CookingScene::ValidTouch(pos)) return false;
  return ShownFocusMask() == nullptr && !changingScene;
}

void PizzaScene::StartScene() {
  CookingScene::StartScene();
  showBoosterTopping = false;
}

void PizzaScene::StartSceneDone() {
  PlayGameplaySfx(ESfx::SoundDoorClose);
  if (OrderScene* counter = orderScene.Get()) counter->ChangeSceneDone(false);
  changingScene = false;
  PizzaTutorialController* tutorial = Tutorial();
  GameplayPizza* kitchen = Kitchen();
  if (tutorial && !tutorial->IsCompleteTutFirstDough() && kitchen) {
    if (PizzaDoughTable* table = kitchen->pizzaDoughTable.Get()) table->SetFocusTut(ETutFocusAction::None);
    ShowBanner(Helper::GetI2Translation(DataSystem::Get<DataTutorial>().txtFirstDough), true, false,
               EBanerPosition::Middle, 0.0f);
  }
  if (ButtonAdsBooster* button = btnAdsFastBaker.Get()) {
    button->SetActive(tutorial && tutorial->ActiveBooster());
    PizzaController* progress = Progress();
    // Must follow SetActive, which hides the arrow and settles whether SetFocus may show it. The
    // arrow is due at a session count of 0, 3, 6 and so on; without a progress object it stays
    // hidden.
    button->SetFocus(progress && progress->sessionPizzaCount % 3 == 0);
  }
}

}  // namespace Quelt::PizzaMode
