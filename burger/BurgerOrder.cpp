/*
 * Scores what the player hands over against what the customer ordered, and keeps an order's price
 * and cooking time in step with its dishes. A dish compares its ingredient list with one delivered
 * stack; the order scores all pairs through that, picks pairs and averages them into one result.
 * Overloads without an ingredient table fetch the game's asset and forward to the ones that take
 * it, so the rules exist once. Dish and order prices are running sums, so changes to ingredients
 * have to go through the adding and promoting methods.
 */
#include "burger/BurgerOrder.h"

#include <algorithm>
#include <cstdlib>

#include "app/startup/ConfigAsset.h"
#include "core/DebugCustom.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "gameplay/CustomerData.h"

namespace {

// Fetched on each call rather than cached, so the asset is needed only when an overload without a
// table is used.
const DataBurgerIngredient& Ingredients() { return ConfigAsset<DataBurgerIngredient>::Get(); }

bool IsBottomBun(EBurgerIngredient i) {
  return i == EBurgerIngredient::BurgerBunBottom || i == EBurgerIngredient::BlackBurgerBunBottom;
}

template <typename T>
bool Has(const std::vector<T>& list, const T& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

// ---------------------------------------------------------------- dish

void BurgerDish::AddIngredient(const BurgerIngredientConfig& config) {
  // Scoring compares `price` with a sum over this list, so the layer and its price have to be
  // added together.
  lstIngredient.push_back(config.ingredient);
  price += config.priceInOrder;
  estimateTime += config.estimatedCookingTime;
}

DishMatchResult BurgerDish::GetAccuracy(const BurgerDeliveryDish& deliveryDish) const {
  return GetAccuracy(deliveryDish, Ingredients());
}

DishMatchResult BurgerDish::GetAccuracy(const BurgerDeliveryDish& deliveryDish, const DataBurgerIngredient& data) const {
  DishMatchResult result;
  // The result borrows a pointer to this dish; it owns nothing and is valid only while the dish
  // lives.
  result.matchToDish = const_cast<BurgerDish*>(this);
  const std::vector<BurgerIngredientObject>& delivered = deliveryDish.Layers();

  // One burned layer anywhere marks the dish, even a layer that was not ordered.
  bool overCooked = false;
  for (const BurgerIngredientObject& layer : delivered)
    if (layer.ingredientState == EBurgerIngredientState::Burned) overCooked = true;

  // Ordered layers found in the delivery in order; a scan starts at the last
  // hit itself, so one delivered layer may count for equal ordered layers in a row.
  const int n = static_cast<int>(lstIngredient.size());
  // A wanted layer that isn't found leaves `start` where it was, so later layers can still score.
  // Ordered bottom bun, beef, top bun against delivered beef, bottom bun, top bun: the bun hits at
  // 1, beef is not found from there on, the top bun hits at 2, which gives 2 of 3.
  int hits = 0;
  size_t start = 0;
  for (EBurgerIngredient wanted : lstIngredient) {
    for (size_t i = start; i < delivered.size(); ++i) {
      if (delivered[i].ingredient == wanted) {
        ++hits;
        start = i;
        break;
      }
    }
  }
  const float sortingAccuracy = n > 0 ? static_cast<float>(hits) / static_cast<float>(n) : 0.0f;

  // From here on only the amounts count, not the positions, so a wrong order costs points in the
  // sorting share alone.
  engine::OrderedMap<EBurgerIngredient, int> ordered;
  for (EBurgerIngredient i : lstIngredient) ordered[i] += 1;
  engine::OrderedMap<EBurgerIngredient, int> got;
  for (const BurgerIngredientObject& layer : delivered) got[layer.ingredient] += 1;

  int correct = 0;
  int redundant = 0;
  for (const auto& [ingredient, count] : ordered) {
    const int price = data.PriceInOrder(ingredient);
    const int* d = got.TryGet(ingredient);
    const int deliveredCount = d ? *d : 0;
    // The smaller count earns credit, and the difference is charged whether layers are missing or
    // surplus. With 2 ordered and 3 delivered at price 4, correct grows by 8 and redundant by 4.
    correct += price * std::min(count, deliveredCount);
    redundant += price * std::abs(count - deliveredCount);
  }
  // Ingredients nobody ordered are charged in full; ordered ones were already handled above and
  // must not be charged twice.
  for (const auto& [ingredient, count] : got)
    if (!ordered.contains(ingredient)) redundant += data.PriceInOrder(ingredient) * count;

  // Order A (10) and B (5), deliver A and C (5): correct is 10, redundant is 5 for B plus 5 for C,
  // weight is 10 + 15 = 25. The share is 0.4, worth 32 points; one hit of two adds 10, so accuracy
  // is 42.
  const int weight = redundant + price;
  const float weightShare = weight > 0 ? static_cast<float>(correct) / static_cast<float>(weight) : 0.0f;
  result.accuracy = sortingAccuracy * 20.0f + weightShare * 80.0f;
  result.overCooked = overCooked;
  // This compares table prices with the stored `price`, so a promoted dish can be perfect only if
  // its `diffPrice` equals the difference between the two table prices. Burned layers don't lower
  // the dish's accuracy here; they only rule out a perfect match, and the order acts on the flag.
  result.perfectMatch = correct == price && redundant == 0 && hits == n && !overCooked;

  DebugCustom::LogColor("Calculate Matching: ");
  DebugCustom::LogColor("Over Cooked: ", overCooked);
  DebugCustom::LogColor("Sorting Accuracy: ", sortingAccuracy, hits, n);
  DebugCustom::LogColor("Correct Weight: ", correct, redundant, price);
  DebugCustom::LogColor("Accuracy: ", result.accuracy);
  DebugCustom::LogColor("Perfect Match: ", result.perfectMatch);
  return result;
}

// Two matching layers with a `diffPrice` of 3 raise the price by 6; without a match the dish stays
// as it was and 0 is returned. The estimated time is not changed.
int BurgerDish::PromoteIngredient(EBurgerIngredient ingredient, EBurgerIngredient replaceIngredient, int diffPrice) {
  int growth = 0;
  for (EBurgerIngredient& layer : lstIngredient) {
    if (layer != replaceIngredient) continue;
    layer = ingredient;
    growth += diffPrice;
  }
  price += growth;
  return growth;
}

std::string BurgerDish::ToString() const {
  std::string text = "Distype:\n" + engine::EnumToString(dishType) + "\nIngredient:\n";
  for (size_t i = 0; i < lstIngredient.size(); ++i) {
    if (i > 0) text += ", ";
    text += engine::EnumToString(lstIngredient[i]);
  }
  return text;
}

// ---------------------------------------------------------------- delivered dish

EBurgerDish BurgerDeliveryDish::GetDishType() const { return GetDishType(Ingredients()); }

EBurgerDish BurgerDeliveryDish::GetDishType(const DataBurgerIngredient& data) const {
  // `front()` needs at least one layer, so an empty stack is answered first, as a side dish.
  // Callers that count dishes have to filter empty stacks themselves.
  if (Layers().empty()) return EBurgerDish::SideDish;
  const EBurgerIngredient bottom = Layers().front().ingredient;
  if (IsBottomBun(bottom)) return EBurgerDish::MainDish;
  if (data.IsOfType(bottom, EBurgerIngredientType::Drink)) return EBurgerDish::Drink;
  return EBurgerDish::SideDish;
}

// ---------------------------------------------------------------- order

void BurgerOrder::AddDish(std::shared_ptr<BurgerDish> dish) {
  // The dish is read before it is moved into the list, and it must not be null. Ingredients added
  // to it afterwards don't reach the order's totals, so complete the dish first.
  price += dish->price;
  estimateTime += dish->estimateTime;
  lstDishes.push_back(std::move(dish));
  SortOrder();
}

void BurgerOrder::SortOrder() {
  CookingOrder::SortOrder();
  // A stable sort keeps dishes of one kind in the order they were added, which also decides ties
  // when scoring.
  std::stable_sort(lstDishes.begin(), lstDishes.end(),
                   [](const auto& a, const auto& b) { return a->dishType < b->dishType; });
}

void BurgerOrder::GetOrderText() {
  // The base fills the conversation first; only if it leaves no line is the greeting added, so the
  // customer has something to say.
  CookingOrder::GetOrderText();
  if (orderConvensation.lstTxtOrder.empty())
    orderConvensation.AddText(GetDataConvensation().GetGreatingText(), EConvensationResponse::Okay,
                              EConvensationResponse::None);
}

std::vector<EBurgerIngredient> BurgerOrder::GetListNeedCook() const { return GetListNeedCook(Ingredients()); }

std::vector<EBurgerIngredient> BurgerOrder::GetListNeedCook(const DataBurgerIngredient& data) const {
  std::vector<EBurgerIngredient> list;
  for (const auto& dish : lstDishes) {
    for (EBurgerIngredient ingredient : dish->lstIngredient) {
      const BurgerIngredientConfig* config = data.GetConfig(ingredient);
      // An ingredient missing from the table is skipped, as its cooking type is unknown.
      if (!config) continue;
      if (config->cookingType != EBurgerCookingType::Grill && config->cookingType != EBurgerCookingType::Fried) continue;
      if (!Has(list, ingredient)) list.push_back(ingredient);
    }
  }
  // The bottom half decides: if it is listed, the whole bun goes in and both halves go out. Bottom
  // bun, beef and top bun become beef and the whole bun. A top half without its bottom stays as it
  // is.
  auto wholeBun = [&list](EBurgerIngredient bottom, EBurgerIngredient top, EBurgerIngredient whole) {
    if (!Has(list, bottom)) return;
    list.push_back(whole);
    std::erase(list, bottom);
    std::erase(list, top);
  };
  wholeBun(EBurgerIngredient::BlackBurgerBunBottom, EBurgerIngredient::BlackBurgerBunTop,
           EBurgerIngredient::BlackBurgerBun);
  wholeBun(EBurgerIngredient::BurgerBunBottom, EBurgerIngredient::BurgerBunTop, EBurgerIngredient::BurgerBun);
  // Replaced buns were appended at the end, so sorting has to come after both replacements.
  std::sort(list.begin(), list.end());
  return list;
}

std::shared_ptr<OrderAccuracy> BurgerOrder::GetAccuracy(const DeliveryOrder& deliveryOrder) {
  return GetAccuracy(deliveryOrder, Ingredients());
}

std::shared_ptr<OrderAccuracy> BurgerOrder::GetAccuracy(const DeliveryOrder& deliveryOrder,
                                                        const DataBurgerIngredient& data) {
  // This early result is the base type, so callers must check the type before reading the matched
  // pairs.
  if (deliveryOrder.lstDeliveryDish.empty()) return std::make_shared<OrderAccuracy>();

  std::vector<const BurgerDeliveryDish*> delivered;
  for (const auto& dish : deliveryOrder.lstDeliveryDish)
    if (auto* burger = dynamic_cast<const BurgerDeliveryDish*>(dish.get())) delivered.push_back(burger);

  auto accuracy = std::make_shared<BurgerOrderAccuracy>();
  // An order without dishes scores 100 and counts as perfect, since the pairing below has nothing
  // to add.
  if (lstDishes.empty()) accuracy->totalAccuracy = 100.0f;

  // Every ordered dish against every delivered dish, in list order.
  struct Candidate {
    // The index into `delivered` identifies a dish even after the candidate lists have shrunk and
    // positions no longer agree.
    size_t delivered;
    DishMatchResult result;
  };
  std::vector<std::pair<const BurgerDish*, std::vector<Candidate>>> table;
  for (const auto& dish : lstDishes) {
    std::vector<Candidate> scores;
    for (size_t i = 0; i < delivered.size(); ++i) scores.push_back({i, dish->GetAccuracy(*delivered[i], data)});
    table.emplace_back(dish.get(), std::move(scores));
  }
  DebugCustom::LogColor("Dic Match: ", table.size());

  // Greedy pairing: the best remaining score wins (the first of equals), and
  // each delivered dish serves at most one ordered dish.
  while (!table.empty()) {
    // Lower than a score of 0, so a dish with nothing right is still paired.
    float best = -99.0f;
    size_t bestDish = table.size();
    size_t bestCandidate = 0;
    for (size_t d = 0; d < table.size(); ++d) {
      for (size_t c = 0; c < table[d].second.size(); ++c) {
        // Taking the best score first need not give the best total. With scores 90 and 80 for the
        // first dish and 85 and 10 for the second, 90 is taken, then 10 is all that remains: the
        // order gets 50.
        if (table[d].second[c].result.accuracy > best) {
          best = table[d].second[c].result.accuracy;
          bestDish = d;
          bestCandidate = c;
        }
      }
    }
    // No candidate is left when fewer dishes were delivered than ordered. The remaining ordered
    // dishes stay unpaired, which keeps the order from being perfect.
    if (bestDish == table.size()) {
      DebugCustom::LogErrorConsole("No best match");
      break;
    }
    // Copied because the erase below destroys the list it comes from.
    const Candidate chosen = table[bestDish].second[bestCandidate];
    accuracy->dicMatchAccuracy.emplace_back(table[bestDish].first, chosen.result);
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(bestDish));
    for (auto& [dish, scores] : table)
      std::erase_if(scores, [&](const Candidate& c) { return c.delivered == chosen.delivered; });
  }

  accuracy->isPerfect = accuracy->dicMatchAccuracy.size() >= lstDishes.size();
  const float dishCount = static_cast<float>(lstDishes.size());
  for (const auto& [dish, result] : accuracy->dicMatchAccuracy) {
    // Divided by the ordered dishes, not the paired ones, so an undelivered dish counts as 0: one
    // perfect dish out of two gives 50.
    accuracy->totalAccuracy += result.accuracy / dishCount;
    if (!result.perfectMatch) accuracy->isPerfect = false;
    // A burned dish voids the whole order. Leaving the loop keeps later dishes from adding points
    // to the 0.
    if (result.overCooked) {
      accuracy->totalAccuracy = 0.0f;
      accuracy->isOverCooked = true;
      accuracy->isPerfect = false;
      break;
    }
  }
  return accuracy;
}

int BurgerOrder::PromoteIngredient(EBurgerIngredient ingredient, EBurgerIngredient replaceIngredient, int diffPrice) {
  int growth = 0;
  for (const auto& dish : lstDishes) growth += dish->PromoteIngredient(ingredient, replaceIngredient, diffPrice);
  // The dishes have already raised their own prices; adding the same growth here keeps the order's
  // price equal to their sum.
  price += growth;
  return growth;
}

std::string BurgerOrder::ToString() const {
  std::string text = "Order:\n";
  for (size_t i = 0; i < lstDishes.size(); ++i)
    text += "Dish " + std::to_string(i + 1) + ":\n" + lstDishes[i]->ToString() + "\n";
  return text;
}

// ---------------------------------------------------------------- completion record

BurgerOrderCompletetionData::BurgerOrderCompletetionData(
    int dayId, int suppliesUsed, int paidPrice, int refund, int tips, int profit, int fame, EEmotion emotion,
    float patient, EEmotion patientEmotion, const std::vector<std::shared_ptr<BurgerDeliveryDish>>& deleveryDishes)
    : BurgerOrderCompletetionData(dayId, suppliesUsed, paidPrice, refund, tips, profit, fame, emotion, patient,
                                  patientEmotion, deleveryDishes, Ingredients()) {}

BurgerOrderCompletetionData::BurgerOrderCompletetionData(
    int dayId, int suppliesUsed, int paidPrice, int refund, int tips, int profit, int fame, EEmotion emotion,
    float patient, EEmotion patientEmotion, const std::vector<std::shared_ptr<BurgerDeliveryDish>>& deleveryDishes,
    const DataBurgerIngredient& data)
    : OrderCompletionData(dayId, suppliesUsed, paidPrice, refund, tips, profit, fame, emotion, patient,
                          patientEmotion) {
  // The kinds are kept beside the counters for the combo test below.
  std::vector<EBurgerDish> kinds;
  for (const auto& dish : deleveryDishes) {
    // An empty box handed over is no dish of any kind.
    if (!dish || dish->Layers().empty()) continue;
    const EBurgerDish kind = dish->GetDishType(data);
    kinds.push_back(kind);
    if (kind == EBurgerDish::MainDish) ++burgerCount;
    else if (kind == EBurgerDish::SideDish) ++sideDishCount;
    else ++drinkCount;
    for (const BurgerIngredientObject& layer : dish->Layers()) dicIngredientDeleverd[layer.ingredient] += 1;
  }
  fullBurgerCount = burgerCount == 3 ? 1 : 0;
  // A flag rather than a count: two of each kind still give 1.
  fullComboCount = Has(kinds, EBurgerDish::MainDish) && Has(kinds, EBurgerDish::SideDish) &&
                           Has(kinds, EBurgerDish::Drink)
                       ? 1
                       : 0;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerIngredientObject, ingredient, ingredientState)
JSON_RECORD_DEFINE(BurgerDish, estimateTime, price, lstIngredient, dishType)
