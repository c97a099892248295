#pragma once
// Weighted-sampling test asset: draws keys by weight until a budget of weight
// is spent and counts how often each key came up.
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct DataSample {
  std::vector<float> hpMultiple, dmgMultiple, droprateMultiple;
  // Key -> weight, in authored order.
  engine::OrderedMap<std::string, float> dicWeight;
  // Key -> how often it was drawn by the last test.
  engine::OrderedMap<std::string, int> dicValue;

  void TestWeight(float weight);

  JSON_RECORD_DECL(DataSample)
};

namespace Quelt {
// The same asset under the game's namespace.
using DataSample = ::DataSample;
}  // namespace Quelt
