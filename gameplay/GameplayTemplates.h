#pragma once
// The kitchen core's UI as templates and builders: the speech box and the
// pause, settings and end-game popups (templates under "01 Prefabs/UI/"),
// and the heads-up display root that a kitchen scene places on its canvas.
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class UiGameplay;

namespace Quelt {
class CookingScene;
}

// Registers "Popup Box Chat", "Popup Pause Game", "Popup Setting" and "Popup End Game".
void RegisterGameplayTemplates(engine::Runtime& rt);

// A fresh "Popup Setting" under `parent` (the template's builder), for a
// layer that extends it.
engine::GameObject* BuildPopupSetting(engine::GameObject* parent);

// Builds the heads-up display under a root canvas: top bar (coins, fame,
// settings), the patience and day bars, the bottom zone with the order
// preview and developer buttons, and the two table buttons wired to `scene`.
UiGameplay* BuildGameplayHud(engine::GameObject* canvasRoot, Quelt::CookingScene* scene);
