/*
 * Drives the customer's skeleton on animation track 0 as a series of one-shots, each followed by a
 * queued idle loop. A single listener on the animation state reports completed animations, and the
 * one whose name matches playingAnim releases the stored callback. There is one callback slot, so
 * starting another one-shot replaces the pending callback, which then never runs. The listener
 * must be attached for callbacks to arrive and is removed on destruction because it captures this
 * object.
 */
#include "gameplay/counter/Customer.h"

#include "engine/Enum.h"
#include "engine/Log.h"
#include "gameplay/CustomerData.h"

namespace Quelt {

// Uses the skeleton on the same object when none was assigned. The customer begins in the
// disappeared idle loop and inactive, waiting for ActiveCustomer.
void Customer::Start() {
  if (!skel) skel = engine::Ref<engine::SkeletonAnimation>(GetComponent<engine::SkeletonAnimation>());
  if (!skel) return;
  skel->SetEnabled(true);
  skel->state().ClearTrack(0);
  skel->state().SetAnimation(0, idleDisapear, true);
  active = false;
  Subscribe();
}

void Customer::OnDestroy() { Unsubscribe(); }

// The look is found before anything changes, so a customer without an entry is logged and leaves
// the current skeleton and listener as they were.
void Customer::SetCustomer(ECustomer customer) {
  if (!skel) return;
  const DataCustomer& data = GetDataCustomer();
  const std::string* name = data.dicSpineCustomer.TryGet(customer);
  if (!name) {
    engine::Log::Error("Customer: no skeleton for " + engine::EnumToString(customer) + " in DataCustomer.dicSpineCustomer");
    return;
  }
  Unsubscribe();
  if (!skel->SetSkeletonData(*name)) return;
  look_ = customer;
  skel->skeleton().SetToSetupPose();
  skel->state().SetAnimation(0, idleDisapear, true);
  Subscribe();
}

// A listenerId_ of 0 means not subscribed, so repeated calls keep one listener and a completion is
// not handled twice.
void Customer::Subscribe() {
  if (!skel || listenerId_) return;
  listenerId_ = skel->state().AddCompleteListener([this](engine::TrackEntry& e) {
    if (e.trackIndex == 0) OnAnimationEnd(e.animationName);
  });
}

void Customer::Unsubscribe() {
  if (skel && listenerId_) skel->state().RemoveListener(listenerId_);
  listenerId_ = 0;
}

// The flag is set before playing, because the callback can run inside this call when the animation
// cannot play.
void Customer::ActiveCustomer(std::function<void()> actionComplete) {
  active = true;
  PlayAppearAnim(std::move(actionComplete));
}

// The customer counts as active until the leaving animation ends; the flag drops before the
// caller's callback, which therefore sees IsActive() as false.
void Customer::DeactiveCustomer(std::function<void()> actionComplete) {
  PlayDisapearAnim([this, actionComplete = std::move(actionComplete)] {
    active = false;
    if (actionComplete) actionComplete();
  });
}

// Each one-shot is paired with the loop that holds its mood afterwards, so a sad customer stays in
// sadIdle until the next animation.
void Customer::PlayAppearAnim(std::function<void()> a) { PlayOneShot(appearAnim, idleAnim, std::move(a)); }
void Customer::PlayDisapearAnim(std::function<void()> a) { PlayOneShot(disapearAnim, idleDisapear, std::move(a)); }
void Customer::PlayOrderAnim(std::function<void()> a) { PlayOneShot(orderAnim, idleAnim, std::move(a)); }
void Customer::PlayHappyAnim(std::function<void()> a) { PlayOneShot(happyAnim, happlyIdle, std::move(a)); }
void Customer::PlaySadAnim(std::function<void()> a) { PlayOneShot(sadAnim, sadIdle, std::move(a)); }
void Customer::PlayAngryAnim(std::function<void()> a) { PlayOneShot(angryAnim, angryIdle, std::move(a)); }

void Customer::PlayAnimReceive(EFeedback feedback, bool perfect, std::function<void()> actionComplete) {
  if (perfect) return PlayHappyAnim(std::move(actionComplete));
  switch (feedback) {
    case EFeedback::Great: return PlayOrderAnim(std::move(actionComplete));
    case EFeedback::Good: return PlaySadAnim(std::move(actionComplete));
    case EFeedback::Bad: return PlayAngryAnim(std::move(actionComplete));
  }
}

// playingAnim and cachedAction are stored first because the failure path reads them at once
// through OnAnimationEnd.
void Customer::PlayOneShot(const std::string& anim, const std::string& thenLoop,
                           std::function<void()> actionComplete) {
  playingAnim = anim;
  cachedAction = std::move(actionComplete);
  if (!skel || !skel->state().SetAnimation(0, anim, false)) {
    // Without the animation nothing would ever end it: go on at once.
    engine::Log::Error("Customer: animation '" + anim + "' cannot play on '" +
                       (skel ? skel->skeletonDataName() : std::string("(no skeleton)")) + "'");
    OnAnimationEnd(anim);
    return;
  }
  skel->state().AddAnimation(0, thenLoop, true, 0);
}

// Loops report completion too, once per cycle; the name check filters them out.
void Customer::OnAnimationEnd(const std::string& name) {
  if (playingAnim.empty() || name != playingAnim) return;
  // Cleared before the callback runs, so a one-shot it starts keeps its own.
  std::function<void()> action = std::move(cachedAction);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  cachedAction = nullptr;
  playingAnim.clear();
  if (action) action();
}

}  // namespace Quelt
