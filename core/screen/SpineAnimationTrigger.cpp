/*
 * Subscribes to the animation's events in Start, matches each event against the authored list in
 * HandleEvent, and unsubscribes in OnDestroy.
 */
#include "core/screen/SpineAnimationTrigger.h"

void SpineAnimationTrigger::Start() {
  if (!skeletonAnimation)
    skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(GetComponent<engine::SkeletonAnimation>());
  engine::SkeletonAnimation* animation = skeletonAnimation.Get();
  if (!animation) return;
  // The listener holds a Ref, not a bare this, and checks it before use.
  engine::Ref<SpineAnimationTrigger> self(this);
  listenerId_ = animation->state().AddEventListener([self](engine::TrackEntry& entry, const std::string& name) {
    if (SpineAnimationTrigger* t = self.Get()) t->HandleEvent(entry, name);
  });
}

void SpineAnimationTrigger::HandleEvent(engine::TrackEntry&, const std::string& eventName) {
  // Iterates over a copy, so a callback may edit listEventTrigger without invalidating the loop.
  std::vector<SpineEventTrigger> triggers = listEventTrigger;
  for (const auto& trigger : triggers) {
    if (trigger.eventName != eventName) continue;
    for (const auto& callback : trigger.eventTrigger)
      if (callback) callback();
  }
}

void SpineAnimationTrigger::OnDestroy() {
  if (engine::SkeletonAnimation* animation = skeletonAnimation.Get()) {
    // An id of 0 means that Start registered no listener.
    if (listenerId_) animation->state().RemoveListener(listenerId_);
  }
  listenerId_ = 0;
}
