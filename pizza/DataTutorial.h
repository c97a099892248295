#pragma once
// The pizza tutorial's texts ("DataPizzaTutorial"), as translation keys.
#include <optional>
#include <string>

#include "engine/JsonFwd.h"

namespace Quelt::PizzaMode {

struct DataTutorial {
  static constexpr const char* kAssetName = "DataPizzaTutorial";

  std::string txtTutPeperoni;
  std::string txtFirstJoin;
  std::string txtFirstCutomer;
  std::string txtFirstDough;
  std::string txtSauce;
  std::string txtPreCut;
  std::string txtBox;
  std::string txtEndgame;
  std::string txtWaitNextDay;

  // The texts the banners show are set.
  static std::optional<std::string> Validate(const DataTutorial& data);

  JSON_RECORD_DECL(DataTutorial)
};

}  // namespace Quelt::PizzaMode
