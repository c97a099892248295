/*
 * Pops an emotion picture at a position, holds it, and shrinks it away, with a sound. Visibility
 * is purely the object's scale, and sprites come from a table keyed by emotion name that Start
 * fills.
 */
#include "gameplay/counter/EmojiController.h"

#include "engine/Enum.h"
#include "engine/Tween.h"
#include "gameplay/CustomerData.h"
#include "gameplay/counter/GameplaySound.h"

namespace Quelt {

void EmojiController::Start() {
  transform().SetLocalScale({0, 0, 0});
  // A table that already has entries is kept. Disapoint gets none because StateOf shows it as
  // "Angry".
  if (animatorStates.empty()) {
    const DataCustomerEmotion& data = GetDataCustomerEmotion();
    for (EEmotion e : {EEmotion::Happy, EEmotion::Average, EEmotion::Angry, EEmotion::NoMoney})
      animatorStates[engine::EnumToString(e)] = data.GetEmojiSprite(e);
  }
}

std::string EmojiController::StateOf(EEmotion emotion) {
  return emotion == EEmotion::Disapoint ? std::string("Angry") : engine::EnumToString(emotion);
}

void EmojiController::ShowEmoji(engine::Vector2 position, EEmotion emotion, float timeShow) {
  // Ends a running pop first, so two sequences never fight over the scale.
  engine::Tweens::Kill(gameObject());
  StopAllRoutines();
  transform().SetPosition({position.x, position.y, 0});
  currentState_ = StateOf(emotion);
  auto it = animatorStates.find(currentState_);
  if (animator && it != animatorStates.end()) animator->SetSprite(it->second);
  transform().SetLocalScale({0, 0, 0});
  // Only Happy sounds positive; even Average plays the negative sound.
  PlayGameplaySfx(emotion == EEmotion::Happy ? ESfx::SoundEmotionPositive : ESfx::SoundEmotionNegative);
  engine::Tween seq = engine::Tweens::Sequence();
  // The target is what lets the Kill above find this sequence on the next call.
  seq.SetTarget(gameObject());
  seq.Append(engine::Tweens::Scale(transform(), 1.0f, timeScale));
  seq.AppendInterval(timeShow);
  seq.Append(engine::Tweens::Scale(transform(), 0.0f, timeScale));
}

}  // namespace Quelt
