/*
 * Builds order data in memory with numbers small enough to add up by hand, so no asset has to be
 * loaded. Ingredients() makes the table through AddRow and links two ingredients to their premium
 * forms. Dish() looks its layers up in that table to make an ordered dish, so the table comes
 * first. Delivered() makes the other side of a comparison, the dish as handed over, from names and
 * a state without a table. The functions are inline so that more than one test source can include
 * the header.
 */
#pragma once
// Small ingredient and customer tables for the burger order and day tests.
#include <initializer_list>
#include <memory>
#include <vector>

#include "burger/BurgerOrder.h"
#include "burger/DataBurgerIngredient.h"
#include "gameplay/CustomerData.h"

namespace burger_test {

// Writes the row into two places: the table by ingredient and the list by type. Adding an
// ingredient twice would replace its row but list it twice under its type, so call this once for
// each.
inline void AddRow(DataBurgerIngredient& data, EBurgerIngredient i, EBurgerIngredientType type,
                   EBurgerCookingType cooking, int priceInOrder, float estimate,
                   EBurgerIngredient requirement = EBurgerIngredient::None) {
  BurgerIngredientConfig c;
  c.ingredient = i;
  c.ingredientType = type;
  c.cookingType = cooking;
  c.priceInOrder = priceInOrder;
  c.estimatedCookingTime = estimate;
  c.requirement = requirement;
  // Other rows keep the default progressTime of the config.
  if (cooking == EBurgerCookingType::Liquid) c.progressTime = 3.0f;  // a drink takes time to pour
  data.dicBurgerIngredientConfig[i] = c;
  data.dicIngredientType[type].push_back(i);
}

// Buns 2 (whole 4), beef patty 10, cheese 3, lettuce 3, tomato 4, ketchup 1,
// fries 5, coca 4, soda 6, black buns 3 and a gold patty 15 (premium forms).
inline DataBurgerIngredient Ingredients() {
  using I = EBurgerIngredient;
  using T = EBurgerIngredientType;
  using C = EBurgerCookingType;
  // A bottom bun, patty, cheese and top bun cost 2 + 10 + 3 + 2 = 17 and take 3 + 10 + 2 + 3 = 18.
  // A whole bun equals its two halves in price and time, for the black buns too.
  DataBurgerIngredient d;
  AddRow(d, I::BurgerBun, T::BaseBun, C::Grill, 4, 6.0f);
  AddRow(d, I::BurgerBunTop, T::BaseBun, C::Grill, 2, 3.0f);
  AddRow(d, I::BurgerBunBottom, T::BaseBun, C::Grill, 2, 3.0f);
  AddRow(d, I::BeefPatty, T::MainPatty, C::Grill, 10, 10.0f);
  AddRow(d, I::FrenchFries, T::Side, C::Fried, 5, 8.0f);
  AddRow(d, I::Cheese, T::Toping, C::Fresh, 3, 2.0f);
  AddRow(d, I::Lettuce, T::Salad, C::Fresh, 3, 2.0f);
  AddRow(d, I::Tomato, T::Salad, C::Fresh, 4, 2.5f);
  AddRow(d, I::Coca, T::Drink, C::Liquid, 4, 5.0f);
  AddRow(d, I::Soda, T::Drink, C::Liquid, 6, 5.0f);
  AddRow(d, I::Ketchup, T::Sauce, C::Sauce, 1, 1.0f);
  AddRow(d, I::BlackBurgerBun, T::BaseBun, C::Grill, 6, 6.0f, I::BurgerBun);
  AddRow(d, I::BlackBurgerBunTop, T::BaseBun, C::Grill, 3, 3.0f, I::BurgerBunTop);
  AddRow(d, I::BlackBurgerBunBottom, T::BaseBun, C::Grill, 3, 3.0f, I::BurgerBunBottom);
  AddRow(d, I::GoldBeefPatty, T::MainPatty, C::Grill, 15, 10.0f, I::BeefPatty);
  // Leads from the plain form to the premium one, while the requirement in a premium row leads
  // back. The bun halves have a requirement but no entry here.
  d.dicIngredientUpgraded[I::BurgerBun] = I::BlackBurgerBun;
  d.dicIngredientUpgraded[I::BeefPatty] = I::GoldBeefPatty;
  return d;
}

// The row is dereferenced without a check, so each layer must be in the given table. Layers are
// added in the order listed.
inline std::shared_ptr<BurgerDish> Dish(EBurgerDish type, std::initializer_list<EBurgerIngredient> layers,
                                        const DataBurgerIngredient& data) {
  auto dish = std::make_shared<BurgerDish>(type);
  for (EBurgerIngredient i : layers) dish->AddIngredient(*data.GetConfig(i));
  return dish;
}

// One state holds for the whole dish; a test that needs mixed states has to change the entries
// afterwards.
inline std::shared_ptr<BurgerDeliveryDish> Delivered(
    std::initializer_list<EBurgerIngredient> layers,
    EBurgerIngredientState state = EBurgerIngredientState::Cooked) {
  auto dish = std::make_shared<BurgerDeliveryDish>();
  for (EBurgerIngredient i : layers) dish->lstIngredient->push_back({i, state});
  return dish;
}

// The liked and hated ingredients are given as plain integers. Both lists are taken by value, so
// they can be moved into the config.
inline CustomerConfig Customer(ECustomer c, int weight, float patience, std::vector<int> favourites = {},
                               std::vector<int> hates = {}) {
  CustomerConfig config;
  config.customer = c;
  config.priceWeight = weight;
  config.patience = patience;
  config.lstFavoriteIngredient = std::move(favourites);
  config.lstHateIngredient = std::move(hates);
  return config;
}

}  // namespace burger_test
