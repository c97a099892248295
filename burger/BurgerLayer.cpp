#include "burger/BurgerLayer.h"

#include <memory>

#include "app/AppHooks.h"
#include "app/data/ControllerRegistry.h"
#include "app/startup/DataSystem.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerEnums.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"
#include "core/Helper.h"

namespace {

class BurgerBoosters : public IBoosterKinds {
 public:
  const EnumVocabulary& Boosters() const override { return boosters_; }
  std::string GetBoosterName(int booster) const override {
    return Helper::GetI2Translation(boosters_.Name(booster) + "_burger_booster_name");
  }
  std::string GetBoosterDesc(int booster) const override {
    return Helper::GetI2Translation(boosters_.Name(booster) + "_burger_booster_desc");
  }

 private:
  EnumVocabulary boosters_ = EnumVocabulary::Of<EBooster>();
};

}  // namespace

void RegisterBurgerControllers() {
  ControllerRegistry::Register<BurgerIngredientController>();
  ControllerRegistry::Register<BoosterController>();
  ControllerRegistry::Register<BurgerDecorationController>();
  ControllerRegistry::Register<BurgerUpgradeController>();
}

void RegisterBurgerVocabulary() {
  AppHooks::SetBoosters(std::make_shared<BurgerBoosters>());
  AppHooks::SetAchievementIngredients(std::make_shared<const EnumVocabulary>(EnumVocabulary::Of<EBurgerIngredient>()));
}

void RegisterBurgerLayer(engine::Runtime&) {
  RegisterBurgerVocabulary();
  RegisterBurgerControllers();
  DataSystem::RegisterAsset<DataBurgerIngredient>();
  DataSystem::RegisterAsset<DataBurgerDecoration>();
}
