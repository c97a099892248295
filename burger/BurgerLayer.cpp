/*
 * Connects the burger kitchen to the shared app through its registries and hooks.
 * RegisterBurgerLayer is the entry point: it registers the kitchen's templates, scene and look,
 * then the vocabularies, controllers and data assets, and last the day order count. The small
 * classes above it adapt burger data to the app's interfaces and look their assets up at each
 * call, so they can be installed before any asset is loaded. The customer asset gets a loader of
 * its own because the burger days put extra demands on it.
 */
#include "burger/BurgerLayer.h"

#include <memory>
#include <string>

#include "app/AppHooks.h"
#include "app/data/ControllerRegistry.h"
#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerEnums.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerPopups.h"
#include "burger/BurgerTutorialController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerDayConfig.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/DataBurgerKitchen.h"
#include "burger/DataBurgerUpgrade.h"
#include "burger/kitchen/BurgerDecor.h"
#include "burger/kitchen/BurgerKitchenBuilder.h"
#include "burger/kitchen/BurgerScene.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "gameplay/CustomerData.h"
#include "gameplay/GameplayHooks.h"

namespace {

// The boosters the wallet counts, with their texts and icons from the booster
// configuration (the description carries the configured effect).
class BurgerBoosters : public IBoosterKinds {
 public:
  const EnumVocabulary& Boosters() const override { return boosters_; }
  // The app passes boosters as plain integers; the vocabulary turns one into the name that starts
  // the translation key.
  std::string GetBoosterName(int booster) const override {
    return Helper::GetI2Translation(boosters_.Name(booster) + "_burger_booster_name");
  }
  std::string GetBoosterDesc(int booster) const override {
    // The cast back to EBooster relies on the integer coming from that same enum's vocabulary.
    return DataSystem::Get<DataBooster>().GetBoosterDesc(static_cast<EBooster>(booster));
  }
  std::string GetBoosterIcon(int booster) const override {
    return DataSystem::Get<DataBooster>().GetBoosterIcon(static_cast<EBooster>(booster));
  }

 private:
  EnumVocabulary boosters_ = EnumVocabulary::Of<EBooster>();
};

// The order count of finished days, from the day targets and scripted days.
class BurgerDayOrderCount : public IDayOrderCount {
 public:
  int GetOrderId(int completedDays) const override {
    return DataSystem::Get<DataBurgerDayConfig>().GetOrderId(completedDays);
  }
};

}  // namespace

// Returns the first problem found, worded with its place in the JSON, or nullopt when the
// customers can serve the generated days.
std::optional<std::string> CheckBurgerCustomers(const DataCustomer& customers) {
  int others = 0;
  for (const auto& [customer, config] : customers.dicCustomerConfig) {
    const std::string where = "DataCustomer.json: dicCustomerConfig." + engine::EnumToString(customer);
    // Zero is refused along with negative weights, since each customer's share of the price
    // depends on it.
    if (config.priceWeight <= 0) return where + ".priceWeight: must be above 0 (the day's price is shared by it)";
    // Dog_Chef's weight is checked like the others, but he does not count towards the two
    // customers needed.
    if (customer != ECustomer::Dog_Chef) ++others;
  }
  // Dog_Chef plus one other gives 1 and fails; two others pass with or without him. With a single
  // candidate, the rule against repeats would leave nobody for the second order.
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

void RegisterBurgerVocabulary() {
  AppHooks::SetBoosters(std::make_shared<BurgerBoosters>());
  // Lets the achievements name ingredients without depending on the burger enum.
  AppHooks::SetAchievementIngredients(std::make_shared<const EnumVocabulary>(EnumVocabulary::Of<EBurgerIngredient>()));
}

void RegisterBurgerLayer(engine::Runtime& rt) {
  Quelt::BurgerMode::RegisterBurgerKitchenTemplates(rt);
  Quelt::BurgerMode::RegisterBurgerScene(rt);
  Quelt::BurgerMode::RegisterBurgerDecorationLook();
  // The scene flow waits for the burger kitchen's start-up.
  RegisterKitchenStartup();
  RegisterBurgerVocabulary();
  RegisterBurgerControllers();
  DataSystem::RegisterAsset<DataBurgerIngredient>();
  DataSystem::RegisterAsset<DataBurgerDecoration>();
  DataSystem::RegisterAsset<DataBurgerUpgrade>();
  DataSystem::RegisterAsset<DataBooster>();
  DataSystem::RegisterAsset<DataBurgerDayConfig>();
  DataSystem::RegisterAsset<DataBurgerConvensation>();
  DataSystem::RegisterAsset<DataBurgerKitchen>();
  // A custom loader takes the place of RegisterAsset so that the check runs as part of loading.
  DataSystem::RegisterLoader("BurgerCustomers", [] {
    const std::string error = ConfigAsset<DataCustomer>::Load();
    // An empty text means success. A load error returns first, so the check never reads customers
    // that failed to load.
    if (!error.empty()) return error;
    // Turns nullopt into the empty text that the loader reports as success.
    return CheckBurgerCustomers(DataSystem::Get<DataCustomer>()).value_or("");
  });
  // Hands the achievements the burger rule for turning completed days into an order count; it
  // reads DataBurgerDayConfig when asked, not here.
  AchievementController::SetDayOrderCount(std::make_shared<BurgerDayOrderCount>());
}
