#pragma once
// The home screen's tutorial overlay: a darkened screen with a lit window
// over one button, a hand on it, a text banner, and a click that passes
// through to that button. The window closes in from 10 times the button's
// size to 1.5 times and then breathes between 1.5 and 1.2.
//
// The darkening is drawn as four images around the window (`shades`:
// left, right, bottom, top), placed from the material's two properties.
#include <array>
#include <memory>
#include <string>

#include "gameplay/GameplayEnums.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/tutorial/FocusMaterial.h"

class TutorialPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::RectTransform> txtBg;
  engine::Ref<engine::ui::RectTransform> tutHand;
  engine::Ref<engine::ui::RectTransform> btnFocus;
  float topY = 600.0f;
  float midY = 0.0f;
  float bottomY = -600.0f;
  engine::Ref<engine::ui::Text> txtTut;
  std::array<engine::Ref<engine::ui::Image>, 4> shades;

  void SetFocus(engine::ui::RectTransform* rect);
  void SetButton(engine::ui::Button* targetButton);
  void SetText(const std::string& text, EBanerPosition position);
  void OnClick();
  void Hide();

  const FocusMaterial* Material() const { return mat.get(); }
  engine::Tween& RunningTween() { return tween; }

 protected:
  void LateUpdate() override;

 private:
  std::shared_ptr<FocusMaterial> mat;
  engine::Ref<engine::ui::Button> targerButton;
  engine::Tween tween;
};
