/*
 * Maps a mood to a feedback kind; default also catches values outside the enumeration.
 */
#include "gameplay/GameplayEnums.h"

namespace Helper {

EFeedback GetFeedBack(EEmotion emotion) {
  switch (emotion) {
    case EEmotion::Happy: return EFeedback::Great;
    case EEmotion::Average: return EFeedback::Good;
    default: return EFeedback::Bad;
  }
}

}  // namespace Helper
