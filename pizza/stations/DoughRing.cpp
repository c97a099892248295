/*
 * Keeps the rolling state of a dough rim and decides how far a drag may push a bone. Measure
 * builds the ring, NearestBone picks an index for the finger, and Step moves that bone and then
 * refreshes the limits, so a bone held back can move again once its neighbours catch up.
 */
#include "pizza/stations/DoughRing.h"

#include <algorithm>
#include <cmath>

#include "core/HelperGeometry.h"

namespace Quelt::PizzaMode {

void DoughRing::Measure(const std::vector<engine::Vector2>& start, const std::vector<engine::Vector2>& complete) {
  bones_.clear();
  const size_t n = std::min(start.size(), complete.size());
  for (size_t i = 0; i < n; ++i) {
    Bone b;
    b.start = b.current = start[i];
    b.complete = complete[i];
    const engine::Vector2 d = complete[i] - start[i];
    // Poses that coincide get a zero direction, which avoids a division by zero.
    b.direction = d.Magnitude() <= 0.00001f ? engine::Vector2{} : d / d.Magnitude();
    b.maxDistance = start[i].Magnitude() + deltaDistance;
    bones_.push_back(b);
  }
}

void DoughRing::Reset() {
  for (auto& b : bones_) {
    b.current = b.start;
    b.completed = false;
    b.maxDistance = b.start.Magnitude() + deltaDistance;
  }
}

int DoughRing::NearestBone(engine::Vector2 fingerFromCentre) const {
  // The finger's direction is reversed, so a bone just behind the finger gets a score near 0. With
  // the finger at 100 degrees, a is 280: a bone at 90 gives 190, wrapped to -170, score 10; one at
  // 110 gives 170, score 350; one at exactly 100 scores 360.
  const float a = Helper::Get2DAngle(engine::Vector3{-fingerFromCentre.x, -fingerFromCentre.y, 0});
  int best = -1;
  float bestScore = 0;
  for (int i = 0; i < size(); ++i) {
    const engine::Vector2 dir = bones_[static_cast<size_t>(i)].direction;
    const float b = Helper::Get2DAngle(engine::Vector3{dir.x, dir.y, 0});
    const float t = a - b;
    float d = t - std::floor(t / 360.0f) * 360.0f;
    if (d > 180.0f) d -= 360.0f;
    const float score = d + 180.0f;
    if (best < 0 || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

DoughRing::StepResult DoughRing::Step(int i, engine::Vector2 delta) {
  if (i < 0 || i >= size()) return StepResult::Refused;
  Bone& b = bones_[static_cast<size_t>(i)];
  // The sign is dropped, so dragging inward rolls the dough outward as well; movement across the
  // direction adds nothing.
  const float step = std::fabs(engine::Vector2::Dot(delta, b.direction));
  if (step + b.current.Magnitude() > b.maxDistance) return StepResult::Refused;
  b.current = b.current + b.direction * step;
  // "to or past": a bone whose two poses coincide completes on its first step
  if (b.current.SqrMagnitude() >= b.complete.SqrMagnitude()) {
    b.current = b.complete;
    b.completed = true;
  }
  CheckMaxDistance();
  return AllComplete() ? StepResult::Completed : StepResult::Moved;
}

void DoughRing::CheckMaxDistance() {
  const int n = size();
  for (int i = 0; i < n; ++i) {
    const float prev = bones_[static_cast<size_t>((i - 1 + n) % n)].current.Magnitude();
    const float next = bones_[static_cast<size_t>((i + 1) % n)].current.Magnitude();
    // With neighbours at 1.0 and 1.3 and a deltaDistance of 0.5, the limit is 1.5.
    bones_[static_cast<size_t>(i)].maxDistance = std::min(prev, next) + deltaDistance;
  }
}

bool DoughRing::AllComplete() const {
  // all_of is true for an empty range, so a ring without bones would otherwise count as rolled
  // out.
  if (bones_.empty()) return false;
  return std::all_of(bones_.begin(), bones_.end(), [](const Bone& b) { return b.completed; });
}

}  // namespace Quelt::PizzaMode
