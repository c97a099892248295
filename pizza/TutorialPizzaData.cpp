/*
 * Names the flags that make up the stored record; a new flag must be added here too.
 */
#include "pizza/TutorialPizzaData.h"

#include "engine/JsonRecord.h"

namespace Quelt::PizzaMode {

JSON_RECORD_DEFINE(TutorialPizzaData, tutFirstJoin, tutFirstDough, tutFirstRoller, tutFirstSauce, tutFirstSpare,
                   tutBaker, tutPreCut, tutCut, tutBox, tutFirstPizzaComplete, tutPeperoni)

}  // namespace Quelt::PizzaMode
