// The burger kitchen's dish text ("Burger: [BeefPatty, Cheese] Drink:[Coca]"),
// read with the shipped ingredients:
//  - it either gives dishes or throws std::invalid_argument with a reason;
//  - a burger sits between its buns, and every layer is a known ingredient;
//  - each dish writes a record that loads to the same value.
#include <stdexcept>
#include <string>

#include "app/startup/ConfigAsset.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/BurgerOrder.h"
#include "tests/fuzz/FuzzRecords.h"

void fuzz::BurgerDish(const uint8_t* data, size_t size) {
  Setup();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const DataBurgerIngredient& ingredients = ::ConfigAsset<DataBurgerIngredient>::Get();
  std::vector<::BurgerDish> dishes;
  try {
    dishes = DataBurgerConvensation::ParseDish(text, ingredients);
  } catch (const std::invalid_argument& e) {
    FUZZ_CHECK(std::string(e.what()).size() > 0, "a dish text failed without a reason");
    return;
  }
  if (text.find(':') == std::string::npos) FUZZ_CHECK(dishes.empty(), "dishes from a text without a dish");
  for (const ::BurgerDish& dish : dishes) {
    if (dish.dishType == EBurgerDish::MainDish) {
      FUZZ_CHECK(dish.lstIngredient.size() >= 2 && dish.lstIngredient.front() == EBurgerIngredient::BurgerBunBottom &&
                     dish.lstIngredient.back() == EBurgerIngredient::BurgerBunTop,
                 "a burger not between its buns");
    }
    for (EBurgerIngredient layer : dish.lstIngredient)
      FUZZ_CHECK(ingredients.GetConfig(layer) != nullptr, "a layer without an ingredient row");
    CheckRoundTrip(dish, "a dish");
    (void)dish.ToString();
  }
}
