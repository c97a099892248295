#pragma once
// A skeleton stand-in that takes part in sprite masks like a sprite renderer
// (the counter's customer is clipped while the kitchen slides over it).
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"

class MaskedSkeleton : public engine::SkeletonAnimation {
 public:
  using engine::SkeletonAnimation::SkeletonAnimation;
  engine::SpriteMaskInteraction maskInteraction = engine::SpriteMaskInteraction::None;

  void AppendDrawItems(engine::DrawItemSink& out) const override {
    const size_t first = out.size();
    engine::SkeletonAnimation::AppendDrawItems(out);
    for (size_t i = first; i < out.size(); ++i) out[i].maskInteraction = static_cast<int>(maskInteraction);
  }
};
