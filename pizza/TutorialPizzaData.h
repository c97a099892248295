#pragma once
// Which steps of the pizza tutorial the player has done (key "TutorialData").
#include "engine/JsonFwd.h"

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

  JSON_RECORD_DECL(TutorialPizzaData)
};

}  // namespace Quelt::PizzaMode
