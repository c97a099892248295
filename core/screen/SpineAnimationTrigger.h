#pragma once
// Turns named events of a skeletal animation into authored callbacks: every
// entry whose name equals the event's name exactly runs, in list order.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"

struct SpineEventTrigger {
  std::string eventName;
  std::vector<std::function<void()>> eventTrigger;
};

class SpineAnimationTrigger : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // authored, else taken from this object
  std::vector<SpineEventTrigger> listEventTrigger;

  void HandleEvent(engine::TrackEntry& trackEntry, const std::string& eventName);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int listenerId_ = 0;
};
