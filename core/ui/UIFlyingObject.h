#pragma once
// A flying reward icon (pooled): bursts out from where it was spawned, then
// flies on a curved path to its parent's origin on real time, and goes back
// to its pool with a coin sound on arrival.
#include <string>
#include <vector>

#include "core/pooling/PoolingObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class Runtime;
}
namespace engine::ui {
class Image;
}

class UIFlyingObject : public PoolingObject {
 public:
  static constexpr const char* kTemplatePath = "Core/UIFlyingObject";
  static constexpr int kPathSubdivisions = 10;

  engine::Ref<engine::ui::Image> icon;
  engine::AnimationCurve flyCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float flyTime = 0.8f;
  float flyTimeRandom = 0.2f;

  void StartAnim(const std::string& spr, float delay, float scale);
  void Despawn() override;

  // Points of the Catmull-Rom curve through `points` (ends repeated), with
  // `subdivisions` steps between successive points, and the point at a
  // fraction of its length.
  static std::vector<engine::Vector3> CatmullRomPath(const std::vector<engine::Vector3>& points, int subdivisions);
  static engine::Vector3 PointAlong(const std::vector<engine::Vector3>& path, float fraction);

  // Registers the template at kTemplatePath (pooling key "UIFlyingObject").
  static void RegisterTemplate(engine::Runtime& rt);

 private:
  engine::Routine IEFly(float delay);
};
