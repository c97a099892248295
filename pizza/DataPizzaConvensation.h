#pragma once
// The pizza order-text asset ("DataPizzaConvensation"): the order, cut and
// bake wordings a random order is built from, the order lines per topping,
// the burnt-pizza lines and the scripted first orders (one per completed
// pizza from 0). The wordings are translation keys; their getters translate.
#include <optional>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"
#include "pizza/PizzaEnums.h"

namespace Quelt::PizzaMode {

struct OrderTextConfig {
  int toppingCount = 0;  // toppings a random order of this wording gets
  bool halfHalf = false;
  bool noSauce = false;
  bool noCheese = false;
  std::string txtFull;          // with {0} to {3} for topping names
  std::string txtConvensation;  // the spoken form, same places

  std::string GetTextFull() const;
  std::string GetTextConvensation() const;

  JSON_RECORD_DECL(OrderTextConfig)
};

struct FixedOrderConfig : OrderTextConfig {
  std::vector<EPizzaIngredient> lstTopping;
  int fixedCut = 0;   // slices
  int fixedBake = 0;  // oven passes
  std::string fixedFeedback;
  float fixedAccuracy = 0.0f;
  std::vector<std::string> lstFixedOrder;  // the customer's lines, translation keys

  JSON_RECORD_DECL(FixedOrderConfig)
};

struct CutTextConfig {
  int cutting = 0;  // slices
  std::string txtFull;
  std::string txtConvensation;

  std::string GetTextFull() const;
  std::string GetTextConvensation() const;

  JSON_RECORD_DECL(CutTextConfig)
};

struct BakeTextConfig {
  int bakeTime = 0;  // oven passes
  std::string txtFull;
  std::string txtConvensation;

  std::string GetTextFull() const;
  std::string GetTextConvensation() const;

  JSON_RECORD_DECL(BakeTextConfig)
};

struct DataPizzaConvensation {
  static constexpr const char* kAssetName = "DataPizzaConvensation";

  std::string txtWaitDough = "You are out of Dough. Please wait for the dough to be ready.";
  engine::OrderedMap<int, std::vector<CutTextConfig>> dicCutConfigs;
  // Keyed by the number of unlocked ingredients a wording needs.
  engine::OrderedMap<int, std::vector<OrderTextConfig>> dicOrderConfigs;
  engine::OrderedMap<int, std::vector<BakeTextConfig>> dicBakeConfigs;
  engine::OrderedMap<EPizzaIngredient, std::vector<std::string>> dicRandomOrderByTopping;
  std::vector<std::string> lstOverCookFeedback;
  std::vector<FixedOrderConfig> lstFixedOrder;
  std::vector<EPizzaIngredient> lstIngredient;  // design-time
  std::string lstIngredientJson;

  // Entry `completedPizza` of the scripted list, or nullptr (and a warning)
  // outside it.
  const FixedOrderConfig* GetFixedOrder(int completedPizza) const;
  // A uniform key among those at most `unlockedCount`, then a uniform entry
  // of its list; nullptr when no key qualifies.
  const OrderTextConfig* GetRandomOrderConfig(int unlockedCount) const;
  // A uniform key, then a uniform entry; nullptr for an empty map.
  const CutTextConfig* GetRandomCut() const;
  const BakeTextConfig* GetRandomBake() const;
  // A uniform line of the topping's list; "" when it has none.
  std::string GetRandomOrderTextByTopping(EPizzaIngredient topping) const;
  // Design-time: lstIngredientJson = the JSON of lstIngredient.
  void GetJson();

  // Each wording map has a key and no empty list, an order wording is keyed
  // at 0 or 1, no wording leaves the pizza empty (no sauce, no cheese, no
  // topping) or asks for more than 4 toppings or more toppings than its key
  // allows beside the sauce; cuts are positive and even (a cut line makes
  // two slices), bakes at least one pass; scripted orders list distinct
  // toppings only.
  static std::optional<std::string> Validate(const DataPizzaConvensation& data);

  JSON_RECORD_DECL(DataPizzaConvensation)
};

}  // namespace Quelt::PizzaMode
