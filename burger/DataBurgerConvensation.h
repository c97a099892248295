#pragma once
// The scripted orders of the first days and the phrase tables the orders were
// authored with (asset "DataBurgerConvensation"). The running game reads only
// the scripted orders; a day with an entry (key: day - 1) is played as written.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "burger/BurgerOrder.h"
#include "gameplay/CustomerData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

class BurgerDay;

// One scripted order. Its estimated time is authored as the plain sum of its
// dishes' times; the kitchen applies the customer's patience when it runs.
struct BurgerFixedOrder {
  int32_t dayId = 0;
  int32_t orderId = 0;
  ECustomer customer = ECustomer::Random;
  std::vector<std::string> lstFixedOrder;     // translation keys of the order's lines
  std::vector<std::string> lstFixedFeedBack;  // translation keys of the feedback's lines
  std::vector<BurgerDish> lstDishes;
  int32_t price = 0;
  float estimateTime = 0.0f;

  // Authoring: appends the dish and adds its price and estimated time.
  void AddDish(const BurgerDish& dish);
  // Authoring: takes the record's customer.
  void SetCustomer(const CustomerConfig& customer);

  JSON_RECORD_DECL(BurgerFixedOrder)
};

class DataBurgerConvensation {
 public:
  static constexpr const char* kAssetName = "DataBurgerConvensation";

  std::string dataBurgerIngredient = "DataBurgerIngredient";
  std::string dataCustomer = "DataCustomer";
  std::string burgerAndText = "burger_and_text";
  std::string burgerWaitText = "burger_wait_text";
  std::string burgerWaitNextDay = "burger_wait_next_day";
  engine::OrderedMap<int, std::vector<std::string>> dicBurgerDefine;
  std::vector<std::string> lstFullOrderStart;
  engine::OrderedMap<EBurgerDish, std::vector<std::string>> dicFullOrderDishes;
  engine::OrderedMap<EBurgerDish, engine::OrderedMap<int, std::vector<std::string>>> dicSummaryOrderDishes;
  engine::OrderedMap<int, std::vector<BurgerFixedOrder>> dicFixedOrders;  // day - 1 -> orders
  engine::OrderedMap<EBurgerIngredient, std::vector<std::string>> dicMainPattyOrder;
  engine::OrderedMap<EBurgerIngredient, std::vector<std::string>> dicSideOrder;
  std::vector<std::string> lstSaladOrder;
  engine::OrderedMap<EBurgerIngredient, std::vector<std::string>> dicDrinkOrder;

  // The scripted day `dayId` (1 for the first day), or none. Its orders are
  // copies: nothing done to the day changes the asset.
  std::unique_ptr<BurgerDay> GetDayConfig(int dayId) const;
  // The number of scripted orders of day `dayId`, or none when it is generated.
  std::optional<int> GetFixedOrderCount(int dayId) const;

  // Authoring: the dishes of a text such as "Burger: [BeefPatty, Cheese] Drink: [Coca]".
  // A main dish gets its bottom and top bun. Throws std::invalid_argument on
  // an unknown dish word ("Unknown dish type: ...") or ingredient name.
  static std::vector<BurgerDish> ParseDish(const std::string& text, const DataBurgerIngredient& data);
  static EBurgerDish ParseDishType(const std::string& word);

  // Every scripted order has dishes, and no dish is empty.
  static std::optional<std::string> Validate(const DataBurgerConvensation& data);

  JSON_RECORD_DECL(DataBurgerConvensation)
};
