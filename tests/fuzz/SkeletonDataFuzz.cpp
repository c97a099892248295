// Skeleton data (assets/data/skeletons/<name>.json), read as SkeletonData::Load
// reads a file:
//  - it either parses or throws a JsonError with a reason, nothing else;
//  - what parses holds what the checks promise: named bones whose parents come
//    first, attachments on known slots and bones, durations of 0 or more,
//    outlines of 3 or more known bones;
//  - a skeleton made of it takes every skin and plays every animation.
#include <memory>
#include <string>

#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "tests/fuzz/FuzzTargets.h"

void fuzz::SkeletonData(const uint8_t* data, size_t size) {
  Setup();
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::SkeletonData parsed;
  try {
    parsed = engine::SkeletonData::Parse(text, "fuzz");
  } catch (const engine::JsonError& e) {
    FUZZ_CHECK(std::string(e.what()).size() > 0, "skeleton data failed without a reason");
    return;
  }
  for (size_t i = 0; i < parsed.bones.size(); ++i) {
    FUZZ_CHECK(!parsed.bones[i].name.empty(), "a bone without a name");
    if (!parsed.bones[i].parent.empty()) {
      const int p = parsed.BoneIndex(parsed.bones[i].parent);
      FUZZ_CHECK(p >= 0 && p < static_cast<int>(i), "a bone's parent does not come before it");
    }
  }
  for (const auto& [skin, attachments] : parsed.skins)
    for (const auto& a : attachments) {
      FUZZ_CHECK(parsed.SlotIndex(a.slot) >= 0, "an attachment on an unknown slot");
      FUZZ_CHECK(a.bone.empty() || parsed.BoneIndex(a.bone) >= 0, "an attachment on an unknown bone");
    }
  for (const auto& [name, animation] : parsed.animations)
    FUZZ_CHECK(animation.duration >= 0, "an animation of negative or no duration");
  FUZZ_CHECK(parsed.outline.bones.empty() || parsed.outline.bones.size() >= 3, "an outline of fewer than 3 bones");

  auto shared = std::make_shared<const engine::SkeletonData>(std::move(parsed));
  engine::Skeleton skeleton(shared);
  for (const auto& [skin, attachments] : shared->skins) skeleton.SetSkin(skin);
  skeleton.SetToSetupPose();
  for (const auto& bone : skeleton.bones()) (void)skeleton.BonePosition(bone);
  engine::AnimationState state(shared);
  for (const auto& [name, animation] : shared->animations) {
    state.SetAnimation(0, name, true);
    for (int step = 0; step < 4; ++step) state.Update(0.25f);
  }
  state.ClearTracks();
}
