/*
 * Turns the scripted orders stored per day into playable BurgerDay objects, and offers helpers for
 * writing such orders. GetDayConfig and GetFixedOrderCount share one key rule, day number minus
 * one, and both return none for a day without an entry, which is how a scripted day is told from a
 * generated one. For authoring, ParseDish reads dishes from text and AddDish sums them into an
 * order. Validate then checks that no day, order or dish is empty.
 */
#include "burger/DataBurgerConvensation.h"

#include <stdexcept>

#include "burger/BurgerDay.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Pattern.h"

// The totals grow with each call and are not recomputed from the list: dishes priced 12 and 8 give
// 20. Changing lstDishes directly leaves price and estimateTime as they were.
void BurgerFixedOrder::AddDish(const BurgerDish& dish) {
  lstDishes.push_back(dish);
  price += dish.price;
  estimateTime += dish.estimateTime;
}

void BurgerFixedOrder::SetCustomer(const CustomerConfig& record) { customer = record.customer; }

std::unique_ptr<BurgerDay> DataBurgerConvensation::GetDayConfig(int dayId) const {
  // Day 1 reads key 0. The BurgerDay built below gets the same zero-based number, so the two must
  // change together.
  const std::vector<BurgerFixedOrder>* fixed = dicFixedOrders.TryGet(dayId - 1);
  if (!fixed) return nullptr;
  std::vector<std::shared_ptr<BurgerOrder>> orders;
  for (const BurgerFixedOrder& f : *fixed) {
    auto order = std::make_shared<BurgerOrder>();
    order->customer = f.customer;
    order->price = f.price;
    order->estimateTime = f.estimateTime;
    // Each dish gets its own new object, so no two orders share one and changes during play stay
    // with that order.
    for (const BurgerDish& dish : f.lstDishes) order->lstDishes.push_back(std::make_shared<BurgerDish>(dish));
    order->lstFixedOrder = f.lstFixedOrder;
    order->lstFixedFeedback = f.lstFixedFeedBack;
    orders.push_back(std::move(order));
  }
  return std::make_unique<BurgerDay>(dayId - 1, std::move(orders));
}

std::optional<int> DataBurgerConvensation::GetFixedOrderCount(int dayId) const {
  const std::vector<BurgerFixedOrder>* fixed = dicFixedOrders.TryGet(dayId - 1);
  if (!fixed) return std::nullopt;
  return static_cast<int>(fixed->size());
}

EBurgerDish DataBurgerConvensation::ParseDishType(const std::string& word) {
  if (word == "Burger") return EBurgerDish::MainDish;
  if (word == "SideDish") return EBurgerDish::SideDish;
  if (word == "Drink") return EBurgerDish::Drink;
  throw std::invalid_argument("Unknown dish type: " + word);
}

std::vector<BurgerDish> DataBurgerConvensation::ParseDish(const std::string& text, const DataBurgerIngredient& data) {
  // Group 1 is the dish word and group 2 the text between the brackets, which must hold at least
  // one character; "Drink: []" therefore yields no dish.
  static const engine::Pattern pattern(R"((Burger|Salad|SideDish|Drink):\s*\[([^\]]+)\])");
  std::vector<BurgerDish> dishes;
  for (const std::vector<std::string>& match : pattern.FindAll(text)) {
    BurgerDish dish(ParseDishType(match[1]));
    std::vector<EBurgerIngredient> layers;
    const std::string list = match[2];
    size_t start = 0;
    // The <= lets the piece after the last comma be read. For "BeefPatty, Cheese" (17 characters)
    // the comma is at 9, so start becomes 10; the second pass finds no comma, uses 17 as the end,
    // sets start to 18 and the loop stops.
    while (start <= list.size()) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      std::string item = list.substr(start, comma - start);
      const size_t first = item.find_first_not_of(" \t\r\n");
      const size_t last = item.find_last_not_of(" \t\r\n");
      // An item of blanks only becomes empty and is skipped below, so a doubled or trailing comma
      // adds no layer.
      item = first == std::string::npos ? "" : item.substr(first, last - first + 1);
      if (!item.empty()) {
        EBurgerIngredient ingredient{};
        if (!Helper::TryToEnum(item, ingredient))
          throw std::invalid_argument("Unknown ingredient: " + item);
        layers.push_back(ingredient);
      }
      start = comma + 1;
    }
    // The text names just the filling: [BeefPatty, Cheese] becomes bottom bun, BeefPatty, Cheese,
    // top bun. This runs before the loop below, so the buns need rows in the ingredient data as
    // well.
    if (dish.dishType == EBurgerDish::MainDish) {
      layers.insert(layers.begin(), EBurgerIngredient::BurgerBunBottom);
      layers.push_back(EBurgerIngredient::BurgerBunTop);
    }
    for (EBurgerIngredient ingredient : layers) {
      const BurgerIngredientConfig* config = data.GetConfig(ingredient);
      if (!config) throw std::invalid_argument("Ingredient without a row: " + engine::EnumToString(ingredient));
      dish.AddIngredient(*config);
    }
    dishes.push_back(std::move(dish));
  }
  return dishes;
}

// Stops at the first problem and returns its path, such as
// "dicFixedOrders.0[1].lstDishes[2].lstIngredient"; none means the checks passed.
std::optional<std::string> DataBurgerConvensation::Validate(const DataBurgerConvensation& data) {
  for (const auto& [key, orders] : data.dicFixedOrders) {
    const std::string day = "dicFixedOrders." + std::to_string(key);
    if (key < 0) return day + ": the key is the day number - 1 and cannot be negative";
    if (orders.empty()) return day + ": a scripted day needs at least one order";
    for (size_t o = 0; o < orders.size(); ++o) {
      const std::string where = day + "[" + std::to_string(o) + "]";
      if (orders[o].lstDishes.empty()) return where + ".lstDishes: an order needs at least one dish";
      for (size_t d = 0; d < orders[o].lstDishes.size(); ++d)
        if (orders[o].lstDishes[d].lstIngredient.empty())
          return where + ".lstDishes[" + std::to_string(d) + "].lstIngredient: a dish needs at least one layer";
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerFixedOrder, dayId, orderId, customer, lstFixedOrder, lstFixedFeedBack, lstDishes, price,
                   estimateTime)
JSON_RECORD_DEFINE(DataBurgerConvensation, dataBurgerIngredient, dataCustomer, burgerAndText, burgerWaitText,
                   burgerWaitNextDay, dicBurgerDefine, lstFullOrderStart, dicFullOrderDishes, dicSummaryOrderDishes,
                   dicFixedOrders, dicMainPattyOrder, dicSideOrder, lstSaladOrder, dicDrinkOrder)
