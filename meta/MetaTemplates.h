#pragma once
// The meta game's templates: the shared popups (reward, confirmation,
// banner, rating, feedback, language, unlock list), the quest and
// achievement screens with their row, the promotion popup of the store's
// free cells, the settings popup with its language bar, and the home scene
// "Main UI".
#include <string>

namespace engine {
class GameObject;
class Runtime;
class Scene;
}  // namespace engine
class UiHome;

namespace MetaTemplates {
inline constexpr const char* kQuestRow = "Meta/UIQuestItem";
inline constexpr const char* kUnlockRow = "Meta/UnlockUIItem";

void Register(engine::Runtime& rt);
// Builds the home screen under a new root canvas (the popups' safe area).
UiHome* BuildHomeScreen();
}  // namespace MetaTemplates
