#pragma once
// Wires the popup framework to the application frame: the sprite and template
// registries come from DataSystem, the widgets read the wallet, the settings,
// the game manager and the loading panel, the wallet's notice and reward
// popup and the scene flow's screen set-up go to the popup manager, and the
// framework's templates are registered with the runtime.
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

void RegisterUiBridge(engine::Runtime& rt);
// The popup manager (with its fading text) under a keep-alive object.
void BuildPopupManager(engine::GameObject* keepAlive);
// Makes a placeholder scene's canvas the popups' safe area and registers it as
// the home screen or the kitchen's display, until the real screens replace it.
void AttachShellScreen(engine::GameObject* canvasRoot, bool home);
