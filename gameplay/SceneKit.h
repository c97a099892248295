#pragma once
// Small builders the kitchen scenes share: a world sprite, a root canvas
// scaled to the reference screen, and a UI object stretched over its parent.
#include <string>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {
class GameObject;
class SpriteRenderer;
namespace ui {
class RectTransform;
}
}  // namespace engine
class MoneyMachine;
class WorldText;
class TutCircle;
namespace Quelt {
class CookingScene;
class EmojiController;
class TutorialFocusMask;
class TutorialHandV2;
}

namespace SceneKit {

// A sprite `sprite` on a new object `name` under `parent` at local `pos`, on
// sorting layer `layer` with `order`.
engine::SpriteRenderer* Sprite(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                               engine::Vector3 pos, int layer, int order,
                               engine::SpriteMaskInteraction mask = engine::SpriteMaskInteraction::None);

// A root canvas drawn at `sortingOrder`, matched on the screen's width.
engine::GameObject* RootCanvas(const std::string& name, int sortingOrder);

// A UI object filling its parent.
engine::ui::RectTransform* StretchedUi(const std::string& name, engine::GameObject* parent);

// The counter's cash register: "Money Machine" at `pos` under `parent` (its
// picture at `order` 30) with its "TxtMoney" label `labelHeight` above it at
// `labelOrder`; the kitchen adds its own register component to `machine`.
struct CashRegister {
  engine::GameObject* machine = nullptr;
  WorldText* label = nullptr;
};
CashRegister BuildCashRegister(engine::GameObject* parent, engine::Vector3 pos, float labelHeight, int labelOrder,
                               engine::SpriteMaskInteraction mask);

// The shared register on `r`: it shows its changes on the register's label
// and its flying coins start `coinHeight` above it.
MoneyMachine* AddMoneyMachine(const CashRegister& r, float coinHeight);

// The customer's emoji under `parent`: hidden (scale 0) until it pops, drawn
// on `layer` at `order`.
Quelt::EmojiController* BuildEmoji(engine::GameObject* parent, int layer, int order,
                                   engine::SpriteMaskInteraction mask = engine::SpriteMaskInteraction::None);

// The tutorial's "Focus Mask" under `parent`: a `size` shade over `scene` on
// the cooking scene's fly layer at `order`, its "Focus Window" lighting
// orders order-1..order.
Quelt::TutorialFocusMask* BuildFocusMask(engine::GameObject* parent, Quelt::CookingScene* scene, engine::Vector2 size,
                                         int order);

// The tutorial's pulsing "Tut Circle" under `parent` on the cooking scene's
// fly layer at `order`, its icon just above it.
TutCircle* BuildTutCircle(engine::GameObject* parent, int order);

// The tutorial's "Tutorial Hand" under `parent` on the cooking scene's fly
// layer at `order`, hidden until a step shows it.
Quelt::TutorialHandV2* BuildTutorialHand(engine::GameObject* parent, int order);

}  // namespace SceneKit
