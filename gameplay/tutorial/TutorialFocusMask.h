#pragma once
// The kitchen's tutorial focus mask: a darkening sprite over the whole
// kitchen with a lit window around the object the tutorial asks for. Kitchen
// objects refuse touches outside the focus while it is shown. The window
// closes in from 2.5 times the target's size to 1.2 times in 0.5 s.
//
// The window is a sprite mask (`window`) that follows the material's
// "_FocusPosition" and "_FocusScale"; the darkening sprite shows outside it.
#include <memory>

#include "core/screen/BGScale.h"
#include "engine/SpriteMask.h"
#include "gameplay/tutorial/FocusMaterial.h"

namespace Quelt {

class TutorialFocusMask : public BGScale {
 public:
  static constexpr float kStartScale = 2.5f;
  static constexpr float kEndScale = 1.2f;
  static constexpr float kCloseTime = 0.5f;

  engine::Ref<engine::SpriteMask> window;

  void Hide();
  // Shown: the sprite renderer is enabled.
  bool IsActive() const;
  void SetFocus(engine::Rect worldRect);
  // None until the mask has started.
  const FocusMaterial* Material() const { return mat.get(); }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<FocusMaterial> mat;
};

}  // namespace Quelt
