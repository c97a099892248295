/*
 * Finds the sprites of the decorations the player has equipped and supplies them to the restaurant
 * scene, the counter and the speech box. The controller gives the equipped index for a position
 * and the decoration data turns it into a sprite. A scene spot asks once, in Start, while the
 * speech box gets a function that looks the sprite up again at each call.
 */
#include "burger/kitchen/BurgerDecor.h"

#include "app/startup/DataSystem.h"
#include "burger/BurgerDecorationController.h"
#include "engine/Enum.h"
#include "gameplay/counter/GameplayDecoration.h"
#include "gameplay/speech/PopupBoxChat.h"

namespace Quelt::BurgerMode {

namespace {

class BurgerDecorationLook : public IDecorationLook {
 public:
  // Unknown names give nullopt. The integer is the enum's own value, which the other two methods
  // cast back.
  std::optional<int> ParsePosition(const std::string& name) const override {
    std::optional<EDecorPosition> position = engine::EnumFromName<EDecorPosition>(name);
    if (!position) return std::nullopt;
    return static_cast<int>(*position);
  }
  int GetDecorationEquipped(int position) const override {
    return IController<BurgerDecorationController>::Instance().GetDecorationEquipped(
        static_cast<EDecorPosition>(position));
  }
  std::string GetDecorationVisual(int position, int index) const override {
    return DataSystem::Get<DataBurgerDecoration>().GetDecorationVisual(static_cast<EDecorPosition>(position), index);
  }
};

}  // namespace

std::string EquippedDecorationVisual(EDecorPosition position) {
  const int index = IController<BurgerDecorationController>::Instance().GetDecorationEquipped(position);
  // A negative index means nothing is equipped, so the data is not asked.
  if (index < 0) return "";
  return DataSystem::Get<DataBurgerDecoration>().GetDecorationVisual(position, index);
}

void BurgerDecorIngame::Start() {
  if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->SetSprite(EquippedDecorationVisual(decorPosition));
}

void RegisterBurgerDecorationLook() {
  GameplayDecoration::SetLook(std::make_shared<BurgerDecorationLook>());
  PopupBoxChat::SetLookProvider([] { return EquippedDecorationVisual(EDecorPosition::BoxChat); });
}

}  // namespace Quelt::BurgerMode
