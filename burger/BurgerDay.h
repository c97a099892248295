#pragma once
// One burger day's plan: the orders its customers will place, served in list
// order. A scripted day holds copies of its fixed orders; any other day is
// generated from its day target: customers drawn without the same one twice
// in a row, the day's price shared by their price weights, and each order
// built from the ingredients the player may use, favourites first and never
// what the customer hates. Every draw comes from the engine's random source
// in a fixed order.
#include <memory>
#include <vector>

#include "burger/BurgerOrder.h"
#include "burger/DataBurgerDayConfig.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"
#include "gameplay/CustomerData.h"
#include "gameplay/OrderModel.h"

struct CustomerPricePair {
  ECustomer customer = ECustomer::Random;
  int32_t price = 0;

  JSON_RECORD_DECL(CustomerPricePair)
};

// What a generated day is built from.
struct BurgerDayInputs {
  const DataBurgerIngredient* ingredients = nullptr;
  const DataCustomer* customers = nullptr;
  std::vector<EBurgerIngredient> availableIngredients;  // in the asset's record order
  bool blackBunAvailable = false;

  // The game's assets and the ingredient controller's answers.
  static BurgerDayInputs FromGame();
};

class BurgerDay : public CookingDay {
 public:
  std::vector<std::shared_ptr<BurgerOrder>> lstOrders;
  std::vector<CustomerPricePair> lstCustomerPrice;  // the generated shares, in draw order

  BurgerDay() = default;
  // A day holding these orders; sums their prices and their estimated times for the day.
  BurgerDay(int dayId, std::vector<std::shared_ptr<BurgerOrder>> orders);
  BurgerDay(int dayId, std::vector<std::shared_ptr<BurgerOrder>> orders, const DataCustomer& customers);
  // A generated day.
  explicit BurgerDay(const BurgerDayConfig& target);
  BurgerDay(const BurgerDayConfig& target, const BurgerDayInputs& inputs);

  int GetToDayOrders() const override { return static_cast<int>(lstOrders.size()); }

  // Layers of the whole plan by ingredient: top buns skipped, bottom buns
  // counted as their whole bun.
  engine::OrderedMap<EBurgerIngredient, int> GetDicIngredientCount() const;

  // Rewrites the plan for a premium ingredient: every layer of the ordinary
  // ingredient it improves on becomes the premium one (a whole bun rewrites
  // its halves), and the dishes, orders and day grow by the price difference.
  void OnPromoteIngredient(EBurgerIngredient ingredient);
  void OnPromoteIngredient(EBurgerIngredient ingredient, const DataBurgerIngredient& data);

 private:
  void Generate(const BurgerDayConfig& target, const BurgerDayInputs& inputs);
};
