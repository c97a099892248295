#pragma once
// Weighted-sampling test asset: draws keys by weight until a budget of weight
// is spent and counts how often each key came up.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct DataSample {
  std::vector<float> hpMultiple, dmgMultiple, droprateMultiple;
  // Key -> weight, in authored order.
  std::vector<std::pair<std::string, float>> dicWeight;
  // Key -> how often it was drawn by the last test.
  std::map<std::string, int> dicValue;

  void TestWeight(float weight);
};

namespace Quelt {
// The same asset under the game's namespace.
using DataSample = ::DataSample;
}  // namespace Quelt

// One key drawn in proportion to its weight (one draw of the shared random
// source); none when the draw lands past every weight.
std::optional<std::string> GetRandomByPercent(const std::vector<std::pair<std::string, float>>& dicPercent);
