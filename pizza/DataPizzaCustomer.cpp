/*
 * Checks the list of customers who may come to the counter and gives it its JSON form.
 */
#include "pizza/DataPizzaCustomer.h"

#include <set>

#include "engine/JsonRecord.h"

namespace Quelt::PizzaMode {

std::optional<std::string> DataPizzaCustomer::Validate(const DataPizzaCustomer& data) {
  std::set<ECustomer> distinct;
  for (size_t i = 0; i < data.lstCustomer.size(); ++i) {
    if (data.lstCustomer[i] == ECustomer::Random)
      return "lstCustomer[" + std::to_string(i) + "]: must name a customer, not Random";
    // Repeats are allowed but collapse in the set, so a list naming one customer three times
    // counts as one and fails the size test below.
    distinct.insert(data.lstCustomer[i]);
  }
  if (distinct.size() < 2) return std::string("lstCustomer: needs at least two different customers");
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataPizzaCustomer, lstCustomer)

}  // namespace Quelt::PizzaMode
