/*
 * Turns order configurations into required ingredient counts and customer wording, and scores a
 * made pizza against them. PizzaStatus tallies the pizza in progress, GetDeleveryOrder turns that
 * tally into a PizzaOrder, and GetOrderAccuracy compares the two records, whose dicIngredient
 * means "required" in one and "applied" in the other. The overloads without a data argument fetch
 * the ingredient asset and pass it to the ones that do the work.
 */
#include "pizza/PizzaOrder.h"

#include <algorithm>

#include "app/startup/DataSystem.h"
#include "engine/Enum.h"
#include "engine/Json.h"
#include "core/DebugCustom.h"
#include "gameplay/GameplayManager.h"
#include "pizza/DataIngredient.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaText.h"

namespace Quelt::PizzaMode {

namespace {

std::string FillToppings(const std::string& format, const std::vector<EPizzaIngredient>& toppings,
                         const DataIngredient& data) {
  // Without toppings the wording is returned as it is and never reaches the formatter. Otherwise
  // names go in list order, so the first topping fills {0}.
  if (toppings.empty()) return format;
  if (toppings.size() > 4) return std::string();
  std::vector<std::string> names;
  for (EPizzaIngredient topping : toppings) names.push_back(data.GetName(topping));
  return FormatIndexed(format, names);
}

}  // namespace

PizzaOrder::PizzaOrder(const FixedOrderConfig& config)
    : noCheese(config.noCheese),
      noSauce(config.noSauce),
      halfHalf(config.halfHalf),
      cutting(config.fixedCut),
      bakeTime(config.fixedBake),
      lstToping(config.lstTopping) {
  // An inherited member cannot appear in this class's initializer list, so it is assigned here.
  lstFixedOrder = config.lstFixedOrder;
  GenerateIngredientRequirement();
  GetOrderText();
}

PizzaOrder::PizzaOrder(const OrderTextConfig& orderConfig, const CutTextConfig& cutConfig,
                       const BakeTextConfig& bakeConfig, std::vector<EPizzaIngredient> toppings)
    : noCheese(orderConfig.noCheese),
      noSauce(orderConfig.noSauce),
      halfHalf(orderConfig.halfHalf),
      cutting(cutConfig.cutting),
      bakeTime(bakeConfig.bakeTime),
      lstToping(std::move(toppings)),
      orderTextConfig(orderConfig),
      cutTextConfig(cutConfig),
      bakeTextConfig(bakeConfig) {
  GenerateIngredientRequirement();
  GetOrderText();
}

void PizzaOrder::GenerateIngredientRequirement() {
  // Clearing first makes a repeated call give the same result. The zeros only create the entries;
  // a topping listed twice still makes one entry.
  dicIngredient.clear();
  if (!noCheese) dicIngredient[EPizzaIngredient::Mozzarella] = 0;
  if (!noSauce) dicIngredient[EPizzaIngredient::TomatoSauce] = 0;
  for (EPizzaIngredient topping : lstToping) dicIngredient[topping] = 0;
  // With two toppings, cheese and no sauce on a half-and-half pizza, three entries each get 18 / 2
  // = 9.
  const int require = PizzaController::toppingApplyRequire / (halfHalf ? 2 : 1);
  for (auto& [ingredient, count] : dicIngredient) {
    (void)ingredient;
    count = require;
  }
}

float PizzaOrder::GetOrderAccuracy(const PizzaOrder& made, int burnedBakeCount, float cookingTimer) const {
  if (made.bakeTime >= burnedBakeCount || cookingTimer <= 0.0f) return 0.0f;
  if (dicIngredient.empty()) return 0.0f;  // nothing required: no weight to share out
  float accuracy = 0.0f;
  if (made.cutting == cutting) accuracy += 20.0f;
  if (made.bakeTime == bakeTime) accuracy += 20.0f;
  // The share depends on the ordered ingredients alone: three of them are worth 20 points each.
  const float weight = 60.0f / static_cast<float>(dicIngredient.size());
  // Only applied ingredients are visited, so an ordered one that was left off simply earns
  // nothing.
  for (const auto& [ingredient, applied] : made.dicIngredient) {
    if (const int* required = dicIngredient.TryGet(ingredient)) {
      if (*required <= 0) continue;
      const float share = static_cast<float>(applied) / static_cast<float>(*required);
      // At a weight of 20 and 18 required, 9 applications give 10 points, 18 give 20, and 36 or
      // more give 40.
      accuracy += weight * std::min(std::max(share, 0.0f), 2.0f);
    } else {
      // The deduction is made once per extra ingredient, however often it was applied; at a weight
      // of 20 it costs 10 points.
      accuracy -= weight / 2.0f;
    }
  }
  return std::max(accuracy, 0.0f);
}

float PizzaOrder::GetOrderAccuracy(const PizzaOrder& made) const {
  const GameplayManager* kitchen = GameplayManager::Instance();
  const float clock = kitchen ? kitchen->CookingTimer : 1.0f;
  return GetOrderAccuracy(made, DataSystem::Get<DataIngredient>().burnedBakeCount, clock);
}

std::shared_ptr<OrderAccuracy> PizzaOrder::GetAccuracy(const DeliveryOrder&) {
  return std::make_shared<OrderAccuracy>();
}

std::string PizzaOrder::GetFullTextFormat() const {
  if (!orderTextConfig || !cutTextConfig) return std::string();
  std::string text = orderTextConfig->GetTextFull() + " " + cutTextConfig->GetTextFull();
  if (bakeTime >= 2 && bakeTextConfig) text += " " + bakeTextConfig->GetTextFull();
  return text;
}

std::string PizzaOrder::GetConvensationTextFormat() const {
  if (!orderTextConfig || !cutTextConfig) return std::string();
  std::string text = orderTextConfig->GetTextConvensation() + " " + cutTextConfig->GetTextConvensation();
  if (bakeTime >= 2 && bakeTextConfig) text += " " + bakeTextConfig->GetTextConvensation();
  return text;
}

std::string PizzaOrder::GetTextFull(const DataIngredient& data) const {
  return FillToppings(GetFullTextFormat(), lstToping, data);
}

std::string PizzaOrder::GetTextConvensation(const DataIngredient& data) const {
  return FillToppings(GetConvensationTextFormat(), lstToping, data);
}

std::string PizzaOrder::GetTextFull() const { return GetTextFull(DataSystem::Get<DataIngredient>()); }

std::string PizzaOrder::GetTextConvensation() const { return GetTextConvensation(DataSystem::Get<DataIngredient>()); }

std::string PizzaOrder::ToJsonText() const {
  engine::Json j = engine::Json::object();
  j["customer"] = customer;
  j["price"] = price;
  j["noCheese"] = noCheese;
  j["noSauce"] = noSauce;
  j["halfHalf"] = halfHalf;
  j["cutting"] = cutting;
  j["bakeTime"] = bakeTime;
  j["lstToping"] = engine::Json::array();
  for (EPizzaIngredient topping : lstToping) j["lstToping"].push_back(engine::EnumToString(topping));
  j["dicIngredient"] = dicIngredient;
  j["lstFixedOrder"] = lstFixedOrder;
  return j.dump();
}

// A first application creates the entry at 0 before adding one. The count is kept even when there
// is no controller to charge.
void PizzaStatus::AddIngredient(EPizzaIngredient ingredient) {
  dicIngredient[ingredient] += 1;
  const int cost = DataSystem::Get<DataIngredient>().GetIngredientApplyPrice(ingredient);
  DebugCustom::Log("Add ingredient: " + engine::EnumToString(ingredient) + " - " + std::to_string(cost));
  if (PizzaController* pizza = PizzaController::Instance()) pizza->AddCoin(-cost);
  // Sauce-like ingredients that are not toppings appear in the counts only; the list keeps one
  // entry per topping.
  if (IsTopping(ingredient) && std::find(lstToping.begin(), lstToping.end(), ingredient) == lstToping.end())
    lstToping.push_back(ingredient);
}

PizzaOrder PizzaStatus::GetDeleveryOrder() const {
  PizzaOrder made;
  // Scoring compares slices, so 3 cut lines become 6. The cheese, sauce and half flags keep their
  // defaults, as scoring does not read them from the made pizza.
  made.cutting = cutLine * 2;
  made.bakeTime = bakeTime;
  made.dicIngredient = dicIngredient;
  made.lstToping = lstToping;
  return made;
}

EHalfHalfSide PizzaStatus::GetHalfHalfSide() const {
  // Distinct ingredients are counted, sauce and cheese included: two give Left, three give Right.
  // Repeating an ingredient leaves the side unchanged.
  return dicIngredient.size() % 2 == 0 ? EHalfHalfSide::Left : EHalfHalfSide::Right;
}

int PizzaStatus::GetIngredientCount(EPizzaIngredient ingredient) const {
  // A lookup that does not insert matters here, since an added entry would flip the side
  // GetHalfHalfSide returns.
  const int* count = dicIngredient.TryGet(ingredient);
  return count ? *count : 0;
}

}  // namespace Quelt::PizzaMode
