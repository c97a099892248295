#pragma once
// A "watch an ad" button for one reward placement: shows whether the
// placement still has ads in its window (sprite, interactable, notice dot) and
// its caption ("Free", the countdown, or the ad icon with the ads left),
// refreshed every one-second tick. The caller binds the click.
#include <string>

#include "app/AppEnums.h"
#include "engine/Events.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class AdsButton : public engine::Component {
 public:
  EAdsRewardPlacement adsPlacement = EAdsRewardPlacement::None;
  std::string btnOn;   // sprite while available
  std::string btnOff;  // sprite while the window is full
  // Taken from this object when unset.
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Text> txtVisual;
  engine::Ref<engine::GameObject> noti;

  void UpdateVisual();

 protected:
  void OnEnable() override;

 private:
  bool listening_ = false;
  engine::EventSubscription tick_;
};
