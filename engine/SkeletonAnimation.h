#pragma once
// A skeleton stand-in on a scene object: loads its data by name, advances
// its animations every frame on game time (or real time when
// `unscaledTime`), and draws as the skin's sprites with their procedural
// motion at the object's transform.
//
//   auto* sa = go->AddComponent<SkeletonAnimation>("customers/bear");
//   sa->skeleton().SetSkin("happy");
//   auto e = sa->state().SetAnimation(0, "appear", false);
//   sa->state().AddAnimation(0, "idle", true);
//   sa->state().AddCompleteListener([](TrackEntry& e) { ... e.animationName ... });
#include <string>

#include "engine/Renderer.h"
#include "engine/Skeleton.h"

namespace engine {

class SkeletonAnimation : public Renderer {
 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(const std::string& dataName) { SetSkeletonData(dataName); }

  // Loads (cached) data and rebuilds skeleton and state; listeners and tracks
  // are dropped. A missing file logs and leaves the component drawing nothing.
  bool SetSkeletonData(const std::string& dataName);
  const std::string& skeletonDataName() const { return dataName_; }
  bool valid() const { return instance_.valid(); }

  Skeleton& skeleton() { return instance_.skeleton(); }
  AnimationState& state() { return instance_.state(); }
  SkeletonInstance& instance() { return instance_; }
  const SkeletonInstance& instance() const { return instance_; }

  float timeScale = 1.0f;
  bool unscaledTime = false;

  // World position of a named bone ((0,0,0) relative when missing).
  Vector3 GetBonePosition(const std::string& bone) const;
  // Sets a bone's world position (it switches the bone to Override).
  void SetBonePosition(const std::string& bone, Vector3 world);
  // Advances by `delta` seconds at once (tests, baking).
  void Advance(float delta) { instance_.Update(delta * timeScale); }

  void AppendDrawItems(DrawItemSink& out) const override;

 protected:
  void Update() override;

 private:
  std::string dataName_;
  SkeletonInstance instance_;
};

}  // namespace engine
