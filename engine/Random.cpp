/*
 * All draws advance one four-word state held in S(), so any call shifts what later callers get.
 * GetState and SetState save and replay a position in that sequence.
 */
#include "engine/Random.h"

namespace engine {

namespace {
Random::State& S() {
  // Built on first use from a fixed seed, so runs that never call InitState repeat the same
  // sequence.
  static Random::State s = [] {
    Random::State st{};
    uint32_t seed = 0x2545F491u;
    st.x = seed;
    st.y = st.x * 1812433253u + 1u;
    st.z = st.y * 1812433253u + 1u;
    st.w = st.z * 1812433253u + 1u;
    return st;
  }();
  return s;
}
}  // namespace

void Random::InitState(uint32_t seed) {
  State& s = S();
  s.x = seed;
  // The + 1 keeps the state from being all zero, where xorshift would stick: seed 0 gives y = 1.
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
  State& s = S();
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

float Random::Value() {
  // 23 random bits scaled so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (minInclusive == maxExclusive) return minInclusive;
  if (minInclusive < maxExclusive) {
    // Widened to 64 bits because the difference of two ints can overflow. Range(0, 3) has span 3
    // and yields 0 to 2.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
  }
  // Reversed bounds: a value in (max, min].
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
  // Range(5, 2) has span 3 and yields 5, 4 or 3.
  return static_cast<int>(static_cast<int64_t>(minInclusive) - NextUInt() % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = Value();
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Random::State Random::GetState() { return S(); }
void Random::SetState(State s) { S() = s; }

}  // namespace engine
