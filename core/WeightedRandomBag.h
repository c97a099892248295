#pragma once
// A weighted picker: items are drawn in proportion to their weights (any
// non-negative unit; they need not add up to 100). One draw of the shared
// random source per pick.
#include <utility>
#include <vector>

#include "engine/Random.h"

template <typename T>
class WeightedRandomBag {
 public:
  struct Entry {
    float accumulatedWeight = 0.0f;  // this entry's own weight
    T item{};
  };

  void AddEntry(T item, float weight) {
    accumulatedWeight += weight;
    entries.push_back(Entry{weight, std::move(item)});
  }

  // The default T when the draw lands on or past the sum (or the bag is empty).
  T GetRandom() const {
    float r = engine::Random::Value() * accumulatedWeight;
    for (const Entry& e : entries) {
      if (r < e.accumulatedWeight) return e.item;
      r -= e.accumulatedWeight;
    }
    return T{};
  }

  std::vector<Entry> entries;
  float accumulatedWeight = 0.0f;
};
