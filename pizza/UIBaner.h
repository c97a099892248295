#pragma once
// The pizza kitchen's text banner for its tutorial texts and waits: a box
// placed at the top, middle or bottom with a text, optionally faded in,
// hidden by a tap when asked, after a time when asked, or by the stations.
// Every on-hide action given since the last hide runs once, in order, at
// the next hide.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Quelt {

enum class EBanerPosition : int {
  Top = 0,
  Middle = 1,
  Bottom = 2,
};

class UIBaner : public Singleton<UIBaner> {
 public:
  static constexpr float kFadeInTime = 0.5f;

  engine::Ref<engine::ui::Image> boxBaner;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Text> txtBaner;
  float topY = 640.0f;  // anchored y of the box per position
  float middleY = 0.0f;
  float bottomY = -640.0f;
  std::vector<std::function<void()>> actionOnHide;  // run once at the next hide
  bool canTapHide = false;

  // timeAutoHide > 0 hides the banner after that many seconds of game time
  // (a banner shown later without one does not stop that wait).
  void ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position, float timeAutoHide,
                 std::function<void()> onHide = {});
  void HideBaner();
  // The banner's own button: hides it only when tap-to-hide is set.
  void OnClick();
  // The box is shown.
  bool IsActive() const;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine IEAutoHide(float seconds);
  engine::Tween fade_;
};

// Builds a banner (its box hidden) stretched over `parent`, a rect under a canvas.
UIBaner* BuildUIBaner(engine::GameObject* parent);

}  // namespace Quelt
