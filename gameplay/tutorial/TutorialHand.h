#pragma once
// The older tutorial hand: five calls that set its animation track.
#include <string>

#include "engine/SkeletonAnimation.h"

namespace Quelt {

class TutorialHand : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string idleAnim = "idle";
  std::string tapAnim = "tap";
  std::string holdAnim = "hold";
  std::string unHoldAnim = "unhold";

  void PlayIdle();
  void PlayTap();
  void PlayHold();
  void PlayTapHold();
  void PlayUnHold();

 private:
  void Play(const std::string& first, bool loopFirst, const std::string& then);
};

}  // namespace Quelt
