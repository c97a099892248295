#pragma once
// What the burger progressions call in the home screen above them, behind a
// small interface with a silent default; the home screen installs its own.
#include <memory>
#include <string>

#include "gameplay/GameplayEnums.h"

class IBurgerHomeHints {
 public:
  virtual ~IBurgerHomeHints() = default;
  // Points the home screen's tutorial panel at the play button with the text.
  virtual void ShowPlayButtonHint(const std::string& text, EBanerPosition position) = 0;
};

class BurgerHooks {
 public:
  static IBurgerHomeHints& HomeHints();
  // nullptr restores the silent default.
  static void SetHomeHints(std::shared_ptr<IBurgerHomeHints> hook);
};
