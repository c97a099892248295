/*
 * Builds a day's orders from its target figures, or wraps orders already made. Generate draws the
 * customers, splits the day's price among them by weight, then spends each share on drinks first
 * and on layered food dishes after. Every finished order adds to the day's price and estimated
 * time. The tables and available ingredients come in through BurgerDayInputs, so the same
 * generation can run on the game's data or on data the caller supplies. Afterwards the orders can
 * be counted by ingredient, or have an ingredient swapped for its premium one.
 */
#include "burger/BurgerDay.h"

#include <algorithm>
#include <cmath>

#include "app/startup/ConfigAsset.h"
#include "burger/BurgerIngredientController.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Random.h"

namespace {

// Whole buns and halves alike: generation keeps them out of the random layers and places the
// halves itself.
constexpr EBurgerIngredient kBuns[] = {EBurgerIngredient::BurgerBun,          EBurgerIngredient::BurgerBunTop,
                                       EBurgerIngredient::BurgerBunBottom,    EBurgerIngredient::BlackBurgerBun,
                                       EBurgerIngredient::BlackBurgerBunTop, EBurgerIngredient::BlackBurgerBunBottom};

bool IsBun(EBurgerIngredient i) { return std::find(std::begin(kBuns), std::end(kBuns), i) != std::end(kBuns); }

bool Lists(const std::vector<int>& list, EBurgerIngredient i) {
  return std::find(list.begin(), list.end(), static_cast<int>(i)) != list.end();
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

std::vector<EBurgerIngredient> OfType(const std::vector<EBurgerIngredient>& list, const DataBurgerIngredient& data,
                                      EBurgerIngredientType type) {
  std::vector<EBurgerIngredient> out;
  for (EBurgerIngredient i : list)
    if (data.IsOfType(i, type)) out.push_back(i);
  return out;
}

// Layer candidates: never a drink, and no sauce as the first layer.
std::vector<EBurgerIngredient> LayerCandidates(const std::vector<EBurgerIngredient>& list,
                                               const DataBurgerIngredient& data, bool firstLayer) {
  std::vector<EBurgerIngredient> out;
  for (EBurgerIngredient i : list) {
    if (data.IsOfType(i, EBurgerIngredientType::Drink)) continue;
    if (firstLayer && data.IsOfType(i, EBurgerIngredientType::Sauce)) continue;
    out.push_back(i);
  }
  return out;
}

}  // namespace

// The two tables are held by pointer, so they must outlive the inputs.
BurgerDayInputs BurgerDayInputs::FromGame() {
  BurgerDayInputs in;
  in.ingredients = &ConfigAsset<DataBurgerIngredient>::Get();
  in.customers = &GetDataCustomer();
  auto& controller = IController<BurgerIngredientController>::Instance();
  in.availableIngredients = controller.GetListAvailableIngredient();
  in.blackBunAvailable = controller.IngredientAvailable(EBurgerIngredient::BlackBurgerBun);
  return in;
}

BurgerDay::BurgerDay(int dayId_, std::vector<std::shared_ptr<BurgerOrder>> orders)
    : BurgerDay(dayId_, std::move(orders), GetDataCustomer()) {}

// Takes the orders as they are and works out just the totals; lstCustomerPrice is not filled here.
// No order may be null.
BurgerDay::BurgerDay(int dayId_, std::vector<std::shared_ptr<BurgerOrder>> orders, const DataCustomer& customers) {
  dayId = dayId_;
  lstOrders = std::move(orders);
  for (const auto& order : lstOrders) {
    totalPrice += order->price;
    totalEstimateTime += order->GetEstimateTime(dayId, customers);
  }
}

BurgerDay::BurgerDay(const BurgerDayConfig& target) { Generate(target, BurgerDayInputs::FromGame()); }

BurgerDay::BurgerDay(const BurgerDayConfig& target, const BurgerDayInputs& inputs) { Generate(target, inputs); }

// Totals are reset but the order and price lists are appended to, so this expects a freshly
// constructed day.
void BurgerDay::Generate(const BurgerDayConfig& target, const BurgerDayInputs& in) {
  const DataBurgerIngredient& data = *in.ingredients;
  const DataCustomer& customers = *in.customers;
  DebugCustom::LogJson(target);
  dayId = target.dayIndex;
  totalPrice = 0;
  totalEstimateTime = 0.0f;

  // Customers, never the same one twice in a row.
  std::vector<ECustomer> drawn;
  // Dog_Chef is barred from the pool anyway, so as a starting value it excludes nobody from the
  // first draw.
  ECustomer previous = ECustomer::Dog_Chef;
  for (int i = 0; i < target.totalCustomer; ++i) {
    std::vector<ECustomer> pool;
    // The table needs at least two customers besides Dog_Chef, or the pool is empty from the
    // second draw on.
    for (const auto& [customer, config] : customers.dicCustomerConfig)
      if (customer != ECustomer::Dog_Chef && customer != previous) pool.push_back(customer);
    previous = Helper::GetRandom(pool);
    drawn.push_back(previous);
  }

  // The day's price shared by price weight.
  int weights = 0;
  // A customer drawn twice is weighed twice, since each visit gets its own share.
  for (ECustomer c : drawn) {
    const CustomerConfig* config = customers.GetConfig(c);
    weights += config ? config->priceWeight : 0;
  }
  for (ECustomer c : drawn) {
    const CustomerConfig* config = customers.GetConfig(c);
    const int weight = config ? config->priceWeight : 0;
    // A price of 100 over weights 1, 2 and 1 gives a unit of 25 and shares of 25, 50 and 25.
    // Shares are rounded one by one, so their sum can miss the target: three equal weights give 33
    // each, 99 in all. With no weight at all every share is 0.
    const float unit = weights > 0 ? static_cast<float>(target.totalPirce) / static_cast<float>(weights) : 0.0f;
    lstCustomerPrice.push_back({c, RoundHalfEven(unit * static_cast<float>(weight))});
  }
  DebugCustom::LogJson("Price Dic", lstCustomerPrice);

  std::vector<EBurgerIngredient> usable;
  for (EBurgerIngredient i : in.availableIngredients)
    if (!IsBun(i)) usable.push_back(i);

  const EBurgerIngredient bottomBun =
      in.blackBunAvailable ? EBurgerIngredient::BlackBurgerBunBottom : EBurgerIngredient::BurgerBunBottom;
  const EBurgerIngredient topBun =
      in.blackBunAvailable ? EBurgerIngredient::BlackBurgerBunTop : EBurgerIngredient::BurgerBunTop;

  for (const CustomerPricePair& share : lstCustomerPrice) {
    auto order = std::make_shared<BurgerOrder>();
    order->SetCustomer(share.customer);
    const std::string name = engine::EnumToString(share.customer);
    const CustomerConfig* config = customers.GetConfig(share.customer);
    static const CustomerConfig kNoPreferences{};
    const CustomerConfig& prefs = config ? *config : kNoPreferences;

    std::vector<EBurgerIngredient> favourites;
    std::vector<EBurgerIngredient> allowed;
    // The two lists are filled independently: a favourite is not checked against the hated ones.
    for (EBurgerIngredient i : usable) {
      if (Lists(prefs.lstFavoriteIngredient, i)) favourites.push_back(i);
      if (!Lists(prefs.lstHateIngredient, i)) allowed.push_back(i);
    }
    // Favourites fall back to what is allowed, which may itself be empty; the next block then
    // gives both lists everything usable, hated or not.
    if (favourites.empty()) {
      DebugCustom::LogErrorConsole("No favor ingeredient for customer " + name);
      favourites = allowed;
    }
    if (allowed.empty()) {
      DebugCustom::LogErrorConsole("No not hate ingeredient for customer " + name);
      allowed = usable;
      if (favourites.empty()) favourites = usable;
    }

    int budget = share.price;

    // The dish count is drawn first, then split: drinks take their part, mains a part of the
    // remainder, and what is left becomes side dishes.
    const int dishes = engine::Random::Range(1, target.maxDishPerCustomer);
    const int drinks = engine::Random::Range(0, dishes / 2 + 1);
    const int mains = engine::Random::Range(0, (dishes - drinks) + 1);
    DebugCustom::Log("maxDish: ", dishes, "drink: ", drinks, "main: ", mains, "side: ", dishes - drinks - mains);

    for (int d = 0; d < drinks; ++d) {
      std::vector<EBurgerIngredient> candidates = OfType(favourites, data, EBurgerIngredientType::Drink);
      if (candidates.empty()) candidates = OfType(allowed, data, EBurgerIngredientType::Drink);
      // A drink that cannot be served is dropped, not replaced by food: foodDishes still subtracts
      // the drawn number, and the unspent money stays in the budget.
      if (candidates.empty()) {
        DebugCustom::LogErrorConsole("No drink for customer " + name);
        break;
      }
      auto dish = std::make_shared<BurgerDish>(EBurgerDish::Drink);
      if (const BurgerIngredientConfig* drink = data.GetConfig(Helper::GetRandom(candidates)))
        dish->AddIngredient(*drink);
      budget -= dish->price;
      order->AddDish(dish);
    }

    // Fixed once the drinks are paid, so the random targets below do not shift as the food dishes
    // spend the budget.
    const float base = static_cast<float>(budget);
    const int foodDishes = dishes - drinks;
    int mainsMade = 0;
    for (int f = 0; f < foodDishes; ++f) {
      const float fraction = engine::Random::Range(0.7f, 1.3f);
      int dishTarget = RoundHalfEven(base * fraction);
      // The last dish aims at what remains instead of a random share: with 40 left, its target is
      // 40.
      if (f == foodDishes - 1) dishTarget = budget;

      const bool main = mainsMade < mains;
      auto dish = std::make_shared<BurgerDish>(main ? EBurgerDish::MainDish : EBurgerDish::SideDish);
      if (main) ++mainsMade;

      int minimum = 1;
      // minimum counts the layers still owed and allowance the layers still permitted; addLayer
      // lowers both.
      int allowance = engine::Random::Range(target.maxIngredientPerDish / 2, target.maxIngredientPerDish);
      auto addLayer = [&](EBurgerIngredient ingredient) {
        --minimum;
        --allowance;
        // An ingredient without a row costs nothing but is still put in the dish. The allowance,
        // which drops all the same, then ends the loop.
        const BurgerIngredientConfig* layer = data.GetConfig(ingredient);
        const int price = layer ? layer->priceInOrder : 0;
        dishTarget -= price;
        budget -= price;
        if (layer) dish->AddIngredient(*layer);
        else dish->lstIngredient.push_back(ingredient);
      };
      // The bottom bun uses up a main dish's minimum of 1, so its fillings depend on allowance and
      // target alone.
      if (main) addLayer(bottomBun);

      int favouriteSlots = engine::Random::Range(1, allowance / 2);
      if (favouriteSlots == 0) favouriteSlots = 1;
      // Raising both to at least 1 after the bun is paid guarantees a main dish one filling, even
      // when the bun took the whole target.
      if (allowance < 1) allowance = 1;
      if (dishTarget < 1) dishTarget = 1;
      // A side dish gets three layers whatever its target or allowance; only further ones depend
      // on those.
      if (!main) minimum = 3;

      // For example, a main with allowance 5 and target 30 has 4 and 25 left after a bun of 5.
      // Layers of 10 bring the target to 15, 5 and -5, so it stops after three; the last layer may
      // overshoot.
      while (minimum > 0 || (allowance >= 1 && dishTarget > 0)) {
        // A main already holds its bottom bun here, so the ban on a sauce as first layer affects
        // side dishes alone.
        const bool firstLayer = dish->lstIngredient.empty();
        std::vector<EBurgerIngredient> candidates;
        if (favouriteSlots > 0) {
          // The slot is spent even when no favourite fits, which keeps the number of favourite
          // attempts bounded.
          --favouriteSlots;
          candidates = LayerCandidates(favourites, data, firstLayer);
        }
        // A favourite slot with no fitting favourite takes an allowed ingredient.
        if (candidates.empty()) candidates = LayerCandidates(allowed, data, firstLayer);
        addLayer(Helper::GetRandom(candidates));
      }

      if (main) {
        // Added outside addLayer, so the top bun takes nothing from the allowance, the dish target
        // or the budget.
        if (const BurgerIngredientConfig* top = data.GetConfig(topBun)) dish->AddIngredient(*top);
        else dish->lstIngredient.push_back(topBun);
      }
      order->AddDish(dish);
    }

    lstOrders.push_back(order);
    totalPrice += order->price;
    totalEstimateTime += order->GetEstimateTime(dayId, customers);
  }
}

engine::OrderedMap<EBurgerIngredient, int> BurgerDay::GetDicIngredientCount() const {
  engine::OrderedMap<EBurgerIngredient, int> counts;
  for (const auto& order : lstOrders) {
    for (const auto& dish : order->lstDishes) {
      for (EBurgerIngredient layer : dish->lstIngredient) {
        // The bottom half stands for the whole bun, so a burger with both halves counts one bun,
        // not two. The loop variable is a copy; renaming it leaves the order unchanged.
        if (layer == EBurgerIngredient::BurgerBunTop || layer == EBurgerIngredient::BlackBurgerBunTop) continue;
        if (layer == EBurgerIngredient::BurgerBunBottom) layer = EBurgerIngredient::BurgerBun;
        else if (layer == EBurgerIngredient::BlackBurgerBunBottom) layer = EBurgerIngredient::BlackBurgerBun;
        counts[layer] += 1;
      }
    }
  }
  return counts;
}

void BurgerDay::OnPromoteIngredient(EBurgerIngredient ingredient) {
  OnPromoteIngredient(ingredient, ConfigAsset<DataBurgerIngredient>::Get());
}

void BurgerDay::OnPromoteIngredient(EBurgerIngredient ingredient, const DataBurgerIngredient& data) {
  // Swaps the premium ingredient for the one its row names as requirement, in every order. Prices
  // of 15 and 10 give a diff of 5, and whatever change each order reports is added to the day's
  // price. The estimated time is left as it was.
  auto rewrite = [&](EBurgerIngredient premium) {
    const BurgerIngredientConfig* config = data.GetConfig(premium);
    // Without a row or a requirement there is nothing to replace, so the orders stay untouched.
    if (!config || config->requirement == EBurgerIngredient::None) return;
    const EBurgerIngredient replaced = config->requirement;
    const int diff = data.PriceInOrder(premium) - data.PriceInOrder(replaced);
    for (const auto& order : lstOrders) totalPrice += order->PromoteIngredient(premium, replaced, diff);
  };
  rewrite(ingredient);
  // Orders hold a bun's halves, never the whole bun.
  if (ingredient == EBurgerIngredient::BlackBurgerBun) {
    // Each half is looked up under its own row, so both need a requirement of their own to be
    // swapped.
    rewrite(EBurgerIngredient::BlackBurgerBunBottom);
    rewrite(EBurgerIngredient::BlackBurgerBunTop);
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(CustomerPricePair, customer, price)
