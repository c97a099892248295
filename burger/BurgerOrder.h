#pragma once
// The burger kitchen's order model: an ordered dish is a stack of ingredients
// (bottom to top) with its price and estimated time; an order is a customer's
// dishes sorted by kind; a delivered dish is the stack the player built, each
// layer with its cooking state. Scoring matches every delivered dish against
// every ordered dish and pairs them greedily, best score first.
//
// Prices are the ingredients' `priceInOrder`; all arithmetic is single
// precision in the order written below.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "burger/DataBurgerIngredient.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"
#include "gameplay/OrderModel.h"

struct BurgerIngredientObject {
  EBurgerIngredient ingredient = EBurgerIngredient::None;
  EBurgerIngredientState ingredientState = EBurgerIngredientState::Raw;

  JSON_RECORD_DECL(BurgerIngredientObject)
};

class BurgerDeliveryDish;

class BurgerDish : public CookingDish {
 public:
  std::vector<EBurgerIngredient> lstIngredient;  // bottom to top
  EBurgerDish dishType = EBurgerDish::MainDish;

  BurgerDish() = default;
  explicit BurgerDish(EBurgerDish type) : dishType(type) {}

  // Appends the ingredient and adds its order price and estimated time.
  void AddIngredient(const BurgerIngredientConfig& config);
  // How well a delivered stack matches this dish, with the game's ingredient asset.
  DishMatchResult GetAccuracy(const BurgerDeliveryDish& deliveryDish) const;
  DishMatchResult GetAccuracy(const BurgerDeliveryDish& deliveryDish, const DataBurgerIngredient& data) const;
  // Replaces every `replaceIngredient` layer by `ingredient`; the dish's price
  // grows by `diffPrice` per replaced layer. Returns that growth.
  int PromoteIngredient(EBurgerIngredient ingredient, EBurgerIngredient replaceIngredient, int diffPrice);
  std::string ToString() const override;

  JSON_RECORD_DECL(BurgerDish)
};

// The layers of a burger, bottom to top.
using BurgerLayers = std::vector<BurgerIngredientObject>;

class BurgerDeliveryDish : public DeliveryDish {
 public:
  // Bottom to top. A dish taken from a burger shares the burger's list, so
  // layers added later show here; the dish keeps the list once the burger is gone.
  std::shared_ptr<BurgerLayers> lstIngredient = std::make_shared<BurgerLayers>();

  BurgerDeliveryDish() = default;
  explicit BurgerDeliveryDish(std::shared_ptr<BurgerLayers> layers)
      : lstIngredient(layers ? std::move(layers) : std::make_shared<BurgerLayers>()) {}
  const BurgerLayers& Layers() const { return *lstIngredient; }

  // MainDish on a bottom bun, Drink when the bottom layer is listed as a drink, else SideDish.
  EBurgerDish GetDishType() const;
  EBurgerDish GetDishType(const DataBurgerIngredient& data) const;
};

class BurgerOrderAccuracy : public OrderAccuracy {
 public:
  // The pairs in the order they were chosen: ordered dish -> its score.
  std::vector<std::pair<const BurgerDish*, DishMatchResult>> dicMatchAccuracy;
};

class BurgerOrder : public CookingOrder {
 public:
  std::vector<std::shared_ptr<BurgerDish>> lstDishes;

  // Appends the dish, adds its price and estimated time, then sorts by kind.
  void AddDish(std::shared_ptr<BurgerDish> dish);
  // Main dishes, then side dishes, then drinks (kinds kept in their order).
  void SortOrder() override;
  // The scripted lines, or a greeting when there are none.
  void GetOrderText() override;
  // The grill and frier ingredients of the order, once each, by value; a bun's
  // halves are listed as the whole bun.
  std::vector<EBurgerIngredient> GetListNeedCook() const;
  std::vector<EBurgerIngredient> GetListNeedCook(const DataBurgerIngredient& data) const;
  std::shared_ptr<OrderAccuracy> GetAccuracy(const DeliveryOrder& deliveryOrder) override;
  std::shared_ptr<OrderAccuracy> GetAccuracy(const DeliveryOrder& deliveryOrder, const DataBurgerIngredient& data);
  // The premium rewrite of every dish; the order's price grows with its dishes'.
  int PromoteIngredient(EBurgerIngredient ingredient, EBurgerIngredient replaceIngredient, int diffPrice);
  std::string ToString() const;
};

// One order's results with the burger kitchen's counts of what was delivered.
class BurgerOrderCompletetionData : public OrderCompletionData {
 public:
  int burgerCount = 0;
  int sideDishCount = 0;
  int drinkCount = 0;
  int saladCount = 0;  // no dish kind is a salad
  int fullComboCount = 0;
  int fullBurgerCount = 0;
  engine::OrderedMap<EBurgerIngredient, int> dicIngredientDeleverd;

  BurgerOrderCompletetionData() = default;
  BurgerOrderCompletetionData(int dayId, int suppliesUsed, int paidPrice, int refund, int tips, int profit, int fame,
                              EEmotion emotion, float patient, EEmotion patientEmotion,
                              const std::vector<std::shared_ptr<BurgerDeliveryDish>>& deleveryDishes);
  BurgerOrderCompletetionData(int dayId, int suppliesUsed, int paidPrice, int refund, int tips, int profit, int fame,
                              EEmotion emotion, float patient, EEmotion patientEmotion,
                              const std::vector<std::shared_ptr<BurgerDeliveryDish>>& deleveryDishes,
                              const DataBurgerIngredient& data);
};
