#pragma once
// The developer scene "popups": a home-like screen with coin and gem bars, a
// fill bar, a purchase button and setting toggles, which opens a panel popup,
// a resource tooltip, the fading text and flying coins and gems on its own,
// so the popup framework can be looked at (`cooking-game --scene popups`).
namespace engine {
class Runtime;
}

inline constexpr const char* kPopupTestScene = "popups";

void RegisterPopupTestScene(engine::Runtime& rt);
