#pragma once
// The rolling of a dough as plain numbers: a closed ring of outline bones,
// each pushed outward from its unrolled position toward its fully rolled one.
// A drag step pushes the bone the finger points at by the finger's movement
// along that bone's direction; a step that would carry the bone past its
// travel limit is refused whole. A bone may get at most `deltaDistance`
// farther from the centre than the nearer of its two ring neighbours, so the
// dough stays close to a circle while it grows. Positions are the bones'
// local positions relative to the dough's centre.
#include <vector>

#include "engine/Math.h"

namespace Quelt::PizzaMode {

class DoughRing {
 public:
  struct Bone {
    engine::Vector2 start;     // unrolled pose
    engine::Vector2 complete;  // fully rolled pose
    engine::Vector2 current;
    engine::Vector2 direction;  // unit, start to complete (zero when they coincide)
    float maxDistance = 0;      // how far from the centre the next step may reach
    bool completed = false;
  };

  enum class StepResult { Refused, Moved, Completed };

  float deltaDistance = 0.5f;

  // Measures the ring: the bones' unrolled and fully rolled positions, in ring order.
  void Measure(const std::vector<engine::Vector2>& start, const std::vector<engine::Vector2>& complete);
  // Every bone back at its start, none complete, limits as measured.
  void Reset();
  // The bone a finger at `fingerFromCentre` (finger minus dough centre)
  // pushes: the one whose direction lies closest behind the finger's
  // direction turning counter-clockwise; an exact match scores worst; the
  // first of equal scores wins. -1 without bones.
  int NearestBone(engine::Vector2 fingerFromCentre) const;
  // One drag step of bone i by the finger's movement `delta`. Refused when
  // it would carry the bone beyond its limit; the bone is put exactly on its
  // complete position once it gets there or past. Completed when this step
  // completes the last bone.
  StepResult Step(int i, engine::Vector2 delta);
  // Each bone's limit from its two ring neighbours.
  void CheckMaxDistance();
  bool AllComplete() const;

  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Bone>& bones() { return bones_; }
  int size() const { return static_cast<int>(bones_.size()); }

 private:
  std::vector<Bone> bones_;
};

}  // namespace Quelt::PizzaMode
