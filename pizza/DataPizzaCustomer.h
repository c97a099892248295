#pragma once
// The customers who can come to the pizza counter ("DataPizzaCustomer").
#include <optional>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "gameplay/OrderModel.h"

namespace Quelt::PizzaMode {

struct DataPizzaCustomer {
  static constexpr const char* kAssetName = "DataPizzaCustomer";

  std::vector<ECustomer> lstCustomer;

  // At least two different customers (the next one always differs from the
  // last), none of them Random.
  static std::optional<std::string> Validate(const DataPizzaCustomer& data);

  JSON_RECORD_DECL(DataPizzaCustomer)
};

}  // namespace Quelt::PizzaMode
