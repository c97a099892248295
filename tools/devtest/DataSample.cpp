#include "tools/devtest/DataSample.h"

#include <algorithm>
#include <utility>

#include "core/Helper.h"
#include "engine/JsonRecord.h"

void DataSample::TestWeight(float weight) {
  std::vector<std::pair<std::string, float>> sorted(dicWeight.begin(), dicWeight.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  dicValue.clear();
  while (weight > 0.0f) {
    // Keys are drawn by their place in `sorted` plus one, so 0 means no key.
    std::vector<std::pair<size_t, float>> taken;
    float sum = 0.0f;
    for (size_t i = 0; i < sorted.size();) {
      taken.emplace_back(i + 1, sorted[i].second);
      sum += sorted[i].second;
      ++i;
      if (sum > weight) break;
    }
    // Nothing left to spend the weight on.
    if (sum <= 0.0f) break;
    // A draw that lands past every weight counts for no key.
    if (const size_t pick = Helper::GetRandomByPercent(taken); pick > 0) dicValue[sorted[pick - 1].first] += 1;
    weight -= sum;
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataSample, hpMultiple, dmgMultiple, droprateMultiple, dicWeight, dicValue)
