#pragma once
// Small ways from a pizza station to the kitchen's other pieces; each may be
// absent in a test scene (nullptr, or a step that does nothing).
#include <functional>
#include <string>

#include "core/sound/DataSoundEffect.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace Quelt {
class TutorialFocusMask;
class UIBaner;
enum class EBanerPosition : int;
}  // namespace Quelt

namespace Quelt::PizzaMode {

class GameplayPizza;
class PizzaController;
class PizzaTutorialController;

GameplayPizza* Kitchen();
PizzaController* Progress();
PizzaTutorialController* Tutorial();
// The focus mask, when it is shown.
TutorialFocusMask* ShownFocusMask();
void HideFocusMask();
void StationSfx(ESfx sfx);
void ShowBanner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position, float timeAutoHide,
                std::function<void()> onHide = {});
void HideBanner();
// A point in world space as a local point of `parent` (the world point without one).
engine::Vector3 ToLocal(const engine::Transform* parent, engine::Vector3 world);

}  // namespace Quelt::PizzaMode
