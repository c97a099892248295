#pragma once
// The base of each kitchen's tutorial controller: it holds the focus object
// (the kitchen object the tutorial asks the player to use) and shows the
// focus mask around it. Which steps exist and how progress is kept belong to
// the mode's own controller.
#include <memory>

#include "core/Singleton.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/touch/TouchObject.h"
#include "gameplay/tutorial/TutorialFocusMask.h"

namespace Quelt {

class TutorialController : public Singleton<TutorialController> {
 public:
  engine::Ref<TutorialFocusMask> focusMask;  // the kitchen's mask; found in the scene when not set

  // Once, from the mode's start-up: load (or create) the saved progress.
  virtual void InitFirstTime() {}
  // Writes the progress; the mode calls it whenever the progress changes.
  virtual void SaveData() {}

  void SetFocusObject(TouchObject* obj, ETutFocusAction focusAction);
  TouchObject* GetFocusObject() const { return focusObject.Get(); }
  void OnTouchFocusObject() {}
  TutorialFocusMask* FocusMask();

  // The controller that started last and is alive, or none; the touch code's
  // way to it (GameplayServices::Tutorial).
  static TutorialController* Current();
  ITutorialFocus& FocusLink() { return *link_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<TouchObject> focusObject;
  std::shared_ptr<ITutorialFocus> link_;
};

}  // namespace Quelt
