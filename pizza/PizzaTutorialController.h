#pragma once
// The pizza kitchen's tutorial keeper: the done steps of the first pizza
// (read when the kitchen starts, written when a pizza is completed; a step
// set in between lives in memory only) and the completed-pizza thresholds of
// the booster and guide hints.
#include "engine/Object.h"
#include "gameplay/tutorial/TutorialController.h"
#include "pizza/TutorialPizzaData.h"
#include "engine/Services.h"

namespace Quelt::PizzaMode {

class PizzaTutorialController : public TutorialController {
 public:
  static constexpr const char* key_data = "TutorialData";

  TutorialPizzaData cachedData;

  // The kitchen's own instance, set when the object wakes.
  static PizzaTutorialController* Instance() { return InstanceRef().Get(); }

  void InitFirstTime() override;
  void SaveData() override;

  bool IsCompleteTutFirstJoin() const { return cachedData.tutFirstJoin; }
  bool IsCompleteTutFirstDough() const { return cachedData.tutFirstDough; }
  bool IsCompleteTutFirstRoller() const { return cachedData.tutFirstRoller; }
  bool IsCompleteTutFirstSauce() const { return cachedData.tutFirstSauce; }
  bool IsCompleteTutFirstSpare() const { return cachedData.tutFirstSpare; }
  bool IsCompleteTutBaker() const { return cachedData.tutBaker; }
  bool IsCompleteTutPreCut() const { return cachedData.tutPreCut; }
  bool IsCompleteTutCut() const { return cachedData.tutCut; }
  bool IsCompleteTutBox() const { return cachedData.tutBox; }
  bool IsCompleteTutFirstPizzaComplete() const { return cachedData.tutFirstPizzaComplete; }
  bool IsCompleteTutPeperoni() const { return cachedData.tutPeperoni; }

  void SetCompleteTutFirstJoin() { cachedData.tutFirstJoin = true; }
  void SetCompleteTutFirstDough() { cachedData.tutFirstDough = true; }
  void SetCompleteTutFirstRoller() { cachedData.tutFirstRoller = true; }
  void SetCompleteTutFirstSauce() { cachedData.tutFirstSauce = true; }
  void SetCompleteTutFirstSpare() { cachedData.tutFirstSpare = true; }
  void SetCompleteTutBaker() { cachedData.tutBaker = true; }
  void SetCompleteTutPreCut() { cachedData.tutPreCut = true; }
  void SetCompleteTutCut() { cachedData.tutCut = true; }
  void SetCompleteTutBox() { cachedData.tutBox = true; }
  void SetCompleteTutPeperoni() { cachedData.tutPeperoni = true; }
  // Both set every flag but tutPeperoni.
  void SetCompleteTutFirstPizzaComplete() { cachedData.SetAllComplete(); }
  void SetAllComplete() { cachedData.SetAllComplete(); }

  // More than 4 pizzas completed: the booster buttons and panel may show.
  bool ActiveBooster() const;
  // Fewer than 5 pizzas completed: the topping and cut guides show.
  bool ShowToppingSupport() const;
  bool ShowCutLineSupport() const;

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  static int CompletedPizza();
  // The controller that woke last, in the current runtime's services.
  struct Current {
    engine::Ref<PizzaTutorialController> controller;
  };
  static engine::Ref<PizzaTutorialController>& InstanceRef() {
    return engine::Services::Current().Get<Current>().controller;
  }
};

}  // namespace Quelt::PizzaMode
