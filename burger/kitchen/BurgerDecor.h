#pragma once
// The decorations in the burger scene:
//  - BurgerDecorIngame: a spot of the restaurant that shows the item equipped
//    at its decoration position when it starts (nothing when none is); a
//    change shows at the next scene load.
//  - RegisterBurgerDecorationLook: the counter's decoration images and the
//    speech box's look (the item equipped at BoxChat) from the player's
//    decorations.
#include "burger/DataBurgerDecoration.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

namespace Quelt::BurgerMode {

class BurgerDecorIngame : public engine::Component {
 public:
  EDecorPosition decorPosition = EDecorPosition::Wall;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Start() override;
};

// The sprite of the item equipped at the spot, empty when none is.
std::string EquippedDecorationVisual(EDecorPosition position);

void RegisterBurgerDecorationLook();

}  // namespace Quelt::BurgerMode
