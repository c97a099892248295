#pragma once
// The pizza ingredient asset ("DataPizzaIngredient"): one configuration per
// ingredient in unlock order, how each looks on the pizza, the skins of the
// unlock popup's picture, the half-and-half recipe's texts, the burn limit,
// the prices and costs, and the auto-topping patterns.
#include <optional>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"
#include "pizza/PizzaEnums.h"

namespace Quelt::PizzaMode {

class PizzaOrder;

struct IngredientConfig {
  EPizzaIngredient resourceType = EPizzaIngredient::TomatoSauce;
  int unlockLevel = 0;  // completed pizzas needed to unlock it
  bool isToping = false;
  std::string txtName;  // translation keys
  std::string txtDesc;

  std::string GetName() const;
  std::string GetDesc() const;

  JSON_RECORD_DECL(IngredientConfig)
};

struct IngredientVisualConfig {
  EPizzaIngredient resourceType = EPizzaIngredient::TomatoSauce;
  bool isToping = false;
  std::vector<std::string> onPizzaVisuals;  // sprite keys, one per number of oven passes from 0

  JSON_RECORD_DECL(IngredientVisualConfig)
};

struct IngredientCostConfig {
  int priceInOrder = 0;  // what the ingredient adds to an order's price
  int costPerApply = 0;  // coins charged for one application

  JSON_RECORD_DECL(IngredientCostConfig)
};

struct PizzaCostConfig {
  int baseDoughPrice = 50;
  int baseDoughCost = 50;  // coins charged for one dough
  engine::OrderedMap<EPizzaIngredient, IngredientCostConfig> dicCostConfigs;

  // The required ingredients' prices (halved, integer division, on a
  // half-and-half order) plus the dough price.
  int GetOrderPrice(const PizzaOrder& order) const;

  JSON_RECORD_DECL(PizzaCostConfig)
};

struct DataIngredient {
  static constexpr const char* kAssetName = "DataPizzaIngredient";

  engine::OrderedMap<EPizzaIngredient, IngredientConfig> dicIngredientConfigs;  // unlock order
  engine::OrderedMap<EPizzaIngredient, IngredientVisualConfig> dicVisualConfigs;
  engine::OrderedMap<EPizzaIngredient, std::string> dicSkinNames;
  std::string halfHalfName = "Half Half Pizza";
  std::string halfHalfDesc = "You can make a pizza with two flavor now";
  int burnedBakeCount = 5;  // oven passes at which a pizza is burnt
  PizzaCostConfig pizzaCostConfig;
  std::vector<std::vector<engine::Vector2>> lstTopingPos;  // auto-topping patterns around the pizza centre

  // The kitchen's start-up step for the cost settings: the authored table is
  // kept as it is.
  void GetData() const {}
  // Coins one application of the ingredient costs; 0 without a cost entry.
  int GetIngredientApplyPrice(EPizzaIngredient ingredient) const;
  int GetOrderPrice(const PizzaOrder& order) const { return pizzaCostConfig.GetOrderPrice(order); }
  const IngredientConfig* GetConfig(EPizzaIngredient ingredient) const { return dicIngredientConfigs.TryGet(ingredient); }
  // The translated name of the ingredient (its enum name without a configuration).
  std::string GetName(EPizzaIngredient ingredient) const;

  // Design-time: appends one pattern of 18 points, 6 on the inner ring
  // (radius distance1, every 60 degrees from startAngle) and 12 on the outer
  // ring (radius distance2, every 30 degrees from (startAngle + 30) * 0.5).
  void AddToppingPos(float startAngle, float distance1, float distance2);

  // Every ingredient has a configuration, a cost entry and a visual entry
  // keyed under itself; the sauce is unlocked from the start; patterns are
  // there and none is empty; the burn limit and costs are not below 1 / 0;
  // the pictures of sauce and cheese (painted pixel by pixel) share one size.
  static std::optional<std::string> Validate(const DataIngredient& data);

  JSON_RECORD_DECL(DataIngredient)
};

}  // namespace Quelt::PizzaMode
