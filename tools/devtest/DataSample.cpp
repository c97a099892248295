#include "tools/devtest/DataSample.h"

#include <algorithm>

#include "engine/Random.h"

std::optional<std::string> GetRandomByPercent(const std::vector<std::pair<std::string, float>>& dicPercent) {
  float total = 0.0f;
  for (const auto& [key, w] : dicPercent) total += w;
  float r = engine::Random::Value() * total;
  for (const auto& [key, w] : dicPercent) {
    if (r < w) return key;
    r -= w;
  }
  return std::nullopt;
}

void DataSample::TestWeight(float weight) {
  std::vector<std::pair<std::string, float>> sorted = dicWeight;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  dicValue.clear();
  while (weight > 0.0f) {
    std::vector<std::pair<std::string, float>> taken;
    float sum = 0.0f;
    for (size_t i = 0; i < sorted.size();) {
      taken.push_back(sorted[i]);
      sum += sorted[i].second;
      ++i;
      if (sum > weight) break;
    }
    // Nothing left to spend the weight on.
    if (sum <= 0.0f) break;
    // A draw that lands past every weight counts for no key.
    if (auto key = GetRandomByPercent(taken)) dicValue[*key] += 1;
    weight -= sum;
  }
}
