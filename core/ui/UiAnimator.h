#pragma once
// A popup's small animator: named states played on its object. "Close" is
// built in (the object shrinks a little and fades out through its canvas
// group over 0.2 s of real time); templates may add or replace states.
#include <functional>
#include <map>
#include <string>

#include "engine/Object.h"

class UiAnimator : public engine::Component {
 public:
  static constexpr float kCloseTime = 0.2f;
  std::map<std::string, std::function<void(UiAnimator&)>> states;

  // Plays the state; an unknown state is logged once and does nothing.
  void Play(const std::string& state);
  const std::string& lastPlayed() const { return lastPlayed_; }

 protected:
  void OnEnable() override;

 private:
  std::string lastPlayed_;
};
