#pragma once
// Which steps of the pizza tutorial the player has done (key "TutorialData").
#include "engine/Json.h"

namespace Quelt::PizzaMode {

struct TutorialPizzaData {
  bool tutFirstJoin = false;
  bool tutFirstDough = false;
  bool tutFirstRoller = false;
  bool tutFirstSauce = false;
  bool tutFirstSpare = false;
  bool tutBaker = false;
  bool tutPreCut = false;
  bool tutCut = false;
  bool tutBox = false;
  bool tutFirstPizzaComplete = false;
  bool tutPeperoni = false;

  // Every flag but tutPeperoni.
  void SetAllComplete();

  JSON_RECORD(TutorialPizzaData, tutFirstJoin, tutFirstDough, tutFirstRoller, tutFirstSauce, tutFirstSpare, tutBaker,
              tutPreCut, tutCut, tutBox, tutFirstPizzaComplete, tutPeperoni)
};

}  // namespace Quelt::PizzaMode
