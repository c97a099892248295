#pragma once
// A touchable booster sign in the kitchen: usable from its activation until
// its booster runs, and only once the tutorial offers boosters; a press and
// release opens the booster's offer. It is switched on when it starts and
// again at every new order.
#include <string>

#include "burger/BurgerEnums.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "engine/Events.h"

namespace engine {
class SpriteRenderer;
}

namespace Quelt::BurgerMode {

class ButtonAdsBurgerBooster : public BurgerTouchObject {
 public:
  EBooster boosterType = EBooster::FastCooking;
  engine::Ref<engine::GameObject> focusArrow;
  engine::Ref<engine::GameObject> icon;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::string sprNormal = "burger/kitchen/booster_sign";
  std::string sprPress = "burger/kitchen/booster_sign_press";

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2 pos) override;
  // Usable exactly when asked, the booster is not running and boosters are offered.
  void SetActive(bool active) override;
  void SetFocus(bool isFocus);
  void OnBoosterUpdate();
  bool Usable() const { return isActive; }
  bool ArrowShown() const;

 protected:
  void Awake() override;
  // Points the arrow while the tutorial step that introduces the booster is open.
  void Update() override;

 private:
  void ShowSprite(const std::string& sprite);
  engine::EventSubscription boosterListener_, orderListener_;
  int introOpen_ = -1;  // unknown, 0 or 1
};

}  // namespace Quelt::BurgerMode
