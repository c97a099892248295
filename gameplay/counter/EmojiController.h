#pragma once
// Pops an emotion's emoji over the counter: it grows from nothing, stays for
// a while on game time and shrinks away. One per kitchen scene.
#include <map>
#include <string>

#include "gameplay/GameplayEnums.h"
#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/SpriteRenderer.h"

namespace Quelt {

class EmojiController : public Singleton<EmojiController> {
 public:
  // Plays one state per emotion: the state's sprite is shown.
  engine::Ref<engine::SpriteRenderer> animator;
  float timeScale = 0.2f;  // seconds of the pop-in and of the pop-out
  // The animator's states: Happy, Average, Angry and NoMoney (sprites from DataCustomerEmotion).
  std::map<std::string, std::string> animatorStates;

  void ShowEmoji(engine::Vector2 position, EEmotion emotion, float timeShow);
  // The state last played.
  const std::string& CurrentState() const { return currentState_; }
  // The state an emotion plays: its own name, Angry for Disapoint.
  static std::string StateOf(EEmotion emotion);

 protected:
  void Start() override;

 private:
  std::string currentState_;
};

}  // namespace Quelt
