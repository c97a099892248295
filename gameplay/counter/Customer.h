#pragma once
// The customer at the counter: plays its skeletal animations (appear, talk,
// react, leave, each followed by its idle loop) and runs a one-shot's callback
// when that animation, and no other, ends.
#include <functional>
#include <string>

#include "gameplay/GameplayEnums.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "gameplay/OrderModel.h"

namespace Quelt {

class Customer : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> skel;
  // Animation names as authored for every customer skeleton.
  std::string appearAnim = "appear";
  std::string disapearAnim = "disappear";
  std::string idleDisapear = "idle_disappear";
  std::string orderAnim = "order";
  std::string idleAnim = "idle";
  std::string happyAnim = "happy";
  std::string happlyIdle = "happy_idle";
  std::string angryAnim = "angry";
  std::string angryIdle = "angry_idle";
  std::string sadAnim = "sad";
  std::string sadIdle = "sad_idle";

  std::string playingAnim;             // the one-shot now playing, empty when none
  std::function<void()> cachedAction;  // runs when `playingAnim` ends

  bool IsActive() const { return active; }
  // The customer shown: its skeleton from DataCustomer::dicSpineCustomer.
  ECustomer CurrentLook() const { return look_; }

  void SetCustomer(ECustomer customer);
  void ActiveCustomer(std::function<void()> actionComplete);
  void DeactiveCustomer(std::function<void()> actionComplete);

  void PlayAppearAnim(std::function<void()> actionComplete = nullptr);
  void PlayDisapearAnim(std::function<void()> actionComplete = nullptr);
  void PlayOrderAnim(std::function<void()> actionComplete = nullptr);
  void PlayHappyAnim(std::function<void()> actionComplete = nullptr);
  void PlaySadAnim(std::function<void()> actionComplete = nullptr);
  void PlayAngryAnim(std::function<void()> actionComplete = nullptr);
  // Perfect: happy; otherwise Great talks, Good is sad, Bad is angry.
  void PlayAnimReceive(EFeedback feedback, bool perfect, std::function<void()> actionComplete = nullptr);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayOneShot(const std::string& anim, const std::string& thenLoop, std::function<void()> actionComplete);
  void OnAnimationEnd(const std::string& name);
  void Subscribe();
  void Unsubscribe();

  bool active = false;
  ECustomer look_ = ECustomer::Random;
  int listenerId_ = 0;
};

}  // namespace Quelt
