#pragma once
// A pizza order, also used as the record of a made pizza for scoring, and
// PizzaStatus, the running record of the pizza being made.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/OrderedMap.h"
#include "gameplay/OrderModel.h"
#include "pizza/DataPizzaConvensation.h"
#include "pizza/PizzaEnums.h"

namespace Quelt::PizzaMode {

struct DataIngredient;

class PizzaOrder : public CookingOrder {
 public:
  bool noCheese = false;
  bool noSauce = false;
  bool halfHalf = false;
  int cutting = 0;   // slices ordered (made pizza: twice the cut lines)
  int bakeTime = 0;  // oven passes ordered (made pizza: passes done)
  std::vector<EPizzaIngredient> lstToping;
  engine::OrderedMap<EPizzaIngredient, int> dicIngredient;  // required applications (made: done)
  // The wordings a random order was built from; none for a scripted one.
  std::optional<OrderTextConfig> orderTextConfig;
  std::optional<CutTextConfig> cutTextConfig;
  std::optional<BakeTextConfig> bakeTextConfig;

  PizzaOrder() = default;
  explicit PizzaOrder(const FixedOrderConfig& config);
  PizzaOrder(const OrderTextConfig& orderConfig, const CutTextConfig& cutConfig, const BakeTextConfig& bakeConfig,
             std::vector<EPizzaIngredient> toppings);

  // Cheese unless noCheese, sauce unless noSauce, then the toppings in order,
  // each at 18 applications (9 on a half-and-half pizza).
  void GenerateIngredientRequirement();

  // The ordered pizza scored against the made one, 0 to 160: 0 when burnt
  // (bakeTime >= burnedBakeCount), when the clock is at or below 0, or when
  // nothing is required; else 20 for the cut, 20 for the bake and 60 shared
  // by the required ingredients (up to twice each share for twice the
  // applications), less half a share for each extra ingredient.
  float GetOrderAccuracy(const PizzaOrder& made, int burnedBakeCount, float cookingTimer) const;
  // The same with the ingredient asset's burn limit and the running kitchen's
  // clock (no kitchen: the clock does not count as run out).
  float GetOrderAccuracy(const PizzaOrder& made) const;
  // Pizzas are not scored by the shared dish matching: always 0.
  std::shared_ptr<OrderAccuracy> GetAccuracy(const DeliveryOrder& deliveryOrder) override;

  // The order wording, " " and the cut wording, then " " and the bake wording
  // for two passes or more (translated); "" for a scripted order.
  std::string GetFullTextFormat() const;
  std::string GetConvensationTextFormat() const;
  // The formats with the first toppings' translated names in {0} to {3};
  // more than 4 toppings give "".
  std::string GetTextFull(const DataIngredient& data) const;
  std::string GetTextConvensation(const DataIngredient& data) const;
  std::string GetTextFull() const;
  std::string GetTextConvensation() const;

  // The order as JSON, for the log.
  std::string ToJsonText() const;
};

class PizzaStatus {
 public:
  int cutLine = 0;
  int bakeTime = 0;
  engine::OrderedMap<EPizzaIngredient, int> dicIngredient;  // applications counted
  std::vector<EPizzaIngredient> lstToping;                  // distinct toppings, by first application

  // One more application: counted, logged, charged to the kitchen's coins
  // (its cost per application) and, for a new topping, listed.
  void AddIngredient(EPizzaIngredient ingredient);
  // The made pizza as an order: twice the cut lines as slices.
  PizzaOrder GetDeleveryOrder() const;
  // The half the next automatic topping goes on: Left for an even number of
  // distinct ingredients counted, Right for an odd one.
  EHalfHalfSide GetHalfHalfSide() const;
  int GetIngredientCount(EPizzaIngredient ingredient) const;
  int GetToppingCount() const { return static_cast<int>(lstToping.size()); }
};

}  // namespace Quelt::PizzaMode
