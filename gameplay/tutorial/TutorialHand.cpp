/*
 * Plays the hand's animations on track 0, either one clip alone or one clip followed by a second
 * that loops.
 */
#include "gameplay/tutorial/TutorialHand.h"

namespace Quelt {

void TutorialHand::Play(const std::string& first, bool loopFirst, const std::string& then) {
  if (!skeletonAnimation) return;
  skeletonAnimation->state().SetAnimation(0, first, loopFirst);
  // The queued clip loops, so a tap settles into idle or hold without a further call.
  if (!then.empty()) skeletonAnimation->state().AddAnimation(0, then, true, 0);
}

void TutorialHand::PlayIdle() { Play(idleAnim, true, ""); }
void TutorialHand::PlayTap() { Play(tapAnim, false, idleAnim); }
void TutorialHand::PlayHold() { Play(holdAnim, true, ""); }
void TutorialHand::PlayTapHold() { Play(tapAnim, false, holdAnim); }
void TutorialHand::PlayUnHold() { Play(unHoldAnim, false, idleAnim); }

}  // namespace Quelt
