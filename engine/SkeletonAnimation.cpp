/*
 * Drives a SkeletonInstance from the frame clock and converts bone positions between world space
 * and skeleton space through the object's transform.
 */
#include "engine/SkeletonAnimation.h"

#include "engine/Runtime.h"

namespace engine {

bool SkeletonAnimation::SetSkeletonData(const std::string& dataName) {
  dataName_ = dataName;
  instance_ = SkeletonInstance(SkeletonData::Load(dataName));
  return instance_.valid();
}

void SkeletonAnimation::Update() {
  float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  instance_.Update(dt * timeScale);
}

Vector3 SkeletonAnimation::GetBonePosition(const std::string& bone) const {
  Vector2 p = instance_.skeleton().BonePosition(bone);
  return transform().TransformPoint({p.x, p.y, 0});
}

void SkeletonAnimation::SetBonePosition(const std::string& bone, Vector3 world) {
  Bone* b = instance_.skeleton().FindBone(bone);
  if (!b) return;
  // Under Follow, the next update would put the bone back on its animated or setup position.
  b->mode = BoneMode::Override;
  Vector3 local = transform().InverseTransformPoint(world);
  // Stored positions are relative to the parent: a target at 5 with the parent at 3 gives 2.
  Vector2 parent = b->parent >= 0 ? instance_.skeleton().BonePosition(instance_.skeleton().bones()[b->parent])
                                  : Vector2{};
  b->localPosition = Vector2{local.x, local.y} - parent;
}

void SkeletonAnimation::AppendDrawItems(DrawItemSink& out) const {
  instance_.AppendDrawItems(*this, transform().LocalToWorld(), out);
}

}  // namespace engine
