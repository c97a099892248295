#pragma once
// The base of every popup and panel: showing activates it behind a short
// input block, pauses the kitchen unless it lets the kitchen run, joins the
// popup manager's open list and wires the close button; hiding leaves the
// list, plays the optional close animation and deactivates it.
//
// Timing: every show starts its own 0.5 s opening (real time), which hides
// the input block and runs OnShowComplete; an opening stops only when the
// popup is deactivated, so a hide without a close animation cuts it short,
// while one that falls within the close animation still completes. A show
// during the close cancels the close and the popup stays open.
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Button;
}
class UiAnimator;

class UIBase : public engine::Component {
 public:
  static constexpr float kOpenBlockTime = 0.5f;
  static constexpr float kCloseAnimTime = 0.2f;

  // May be closed by Back and by CloseAllPopup.
  bool allowBackKey = false;
  // Lets the kitchen run; when false, showing pauses it.
  bool activeOnNormalTimeScale = false;
  engine::Ref<UiAnimator> animatorUI;
  engine::Ref<engine::ui::Button> buttonClose;
  engine::Ref<engine::GameObject> blockPanel;
  // Developer-only content, shown only in developer mode.
  engine::Ref<engine::GameObject> hackObj;

  virtual void Show();
  // Runs 0.5 s of real time after Show.
  virtual void OnShowComplete() {}
  virtual void Hide();
  virtual engine::Routine IEClose();
  // Runs after the closing routine has deactivated the popup.
  virtual void AfterHideAction() {}
  // Removes every click listener of the close button.
  void Dispose();

  // Shown and not closing.
  bool IsOpen() const;

 protected:
  // The disable step: stops the popup's routines and removes the close-button listeners.
  void OnDisable() override;

 private:
  engine::Routine IEShow();
  int closeListener_ = 0;
  engine::RoutineHandle closing_;
};
