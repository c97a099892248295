#pragma once
// The one shared pseudo-random source (xorshift128), seedable for tests.
// Three draw forms: Value() in [0, 1] with both ends possible, Range(int, int)
// in [min, max) with max excluded, Range(float, float) in [min, max] inclusive.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);
  static uint32_t NextUInt();
  static float Value();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);

  struct State {
    uint32_t x, y, z, w;
  };
  static State GetState();
  static void SetState(State s);
};

}  // namespace engine
