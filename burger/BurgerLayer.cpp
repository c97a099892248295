#include "burger/BurgerLayer.h"

#include <memory>
#include <string>

#include "app/AppHooks.h"
#include "app/data/ControllerRegistry.h"
#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerTutorialController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerDayConfig.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/DataBurgerUpgrade.h"
#include "engine/Enum.h"
#include "gameplay/CustomerData.h"
#include "gameplay/GameplayHooks.h"

namespace {

// The order count of finished days, from the day targets and scripted days.
class BurgerDayOrderCount : public IDayOrderCount {
 public:
  int GetOrderId(int completedDays) const override {
    return DataSystem::Get<DataBurgerDayConfig>().GetOrderId(completedDays);
  }
};

// Booster texts with the configured effect values.
class BurgerBoosterTexts : public IBoosterTexts {
 public:
  std::string GetBoosterDesc(EBooster booster) const override {
    return DataSystem::Get<DataBooster>().GetBoosterDesc(booster);
  }
  std::string GetBoosterIcon(EBooster booster) const override {
    return DataSystem::Get<DataBooster>().GetBoosterIcon(booster);
  }
};

// The kitchen loop's view of the burger boosters and tutorial.
class BurgerKitchenServices : public IKitchenServices {
 public:
  bool IsBoosterActive(EBooster booster) const override {
    return IController<BoosterController>::Instance().IsBoosterActive(booster);
  }
  bool IsBoosterOn(EBooster booster) const override { return IController<BoosterController>::Instance().IsBoosterOn(booster); }
  void SetBoosterOn(EBooster booster) override { IController<BoosterController>::Instance().SetBoosterOn(booster); }
  std::string GetBoosterEffectIcon(EBooster booster) const override {
    return DataSystem::Get<DataBooster>().GetBoosterEffectIcon(booster);
  }
  void OnTutorialAction(engine::GameObject* actionTarget) override {
    if (auto* tutorial = Quelt::BurgerMode::BurgerTutorialController::_Instance()) tutorial->OnAction(actionTarget);
  }
};

}  // namespace

std::optional<std::string> CheckBurgerCustomers(const DataCustomer& customers) {
  int others = 0;
  for (const auto& [customer, config] : customers.dicCustomerConfig) {
    const std::string where = "DataCustomer.json: dicCustomerConfig." + engine::EnumToString(customer);
    if (config.priceWeight <= 0) return where + ".priceWeight: must be above 0 (the day's price is shared by it)";
    if (customer != ECustomer::Dog_Chef) ++others;
  }
  if (others < 2)
    return std::string("DataCustomer.json: dicCustomerConfig: the burger days need at least two customers besides "
                       "Dog_Chef (no one comes twice in a row)");
  return std::nullopt;
}

void RegisterBurgerControllers() {
  ControllerRegistry::Register<BurgerIngredientController>();
  ControllerRegistry::Register<BoosterController>();
  ControllerRegistry::Register<BurgerDecorationController>();
  ControllerRegistry::Register<BurgerUpgradeController>();
}

void RegisterBurgerLayer(engine::Runtime&) {
  RegisterBurgerControllers();
  DataSystem::RegisterAsset<DataBurgerIngredient>();
  DataSystem::RegisterAsset<DataBurgerDecoration>();
  DataSystem::RegisterAsset<DataBurgerUpgrade>();
  DataSystem::RegisterAsset<DataBooster>();
  DataSystem::RegisterAsset<DataBurgerDayConfig>();
  DataSystem::RegisterAsset<DataBurgerConvensation>();
  DataSystem::RegisterLoader("BurgerCustomers", [] {
    const std::string error = ConfigAsset<DataCustomer>::Load();
    if (!error.empty()) return error;
    return CheckBurgerCustomers(DataSystem::Get<DataCustomer>()).value_or("");
  });
  AchievementController::SetDayOrderCount(std::make_shared<BurgerDayOrderCount>());
  AppHooks::SetBoosterTexts(std::make_shared<BurgerBoosterTexts>());
  GameplayHooks::SetKitchen(std::make_shared<BurgerKitchenServices>());
}
