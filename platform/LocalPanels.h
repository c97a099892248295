#pragma once
// Small builders for the full-screen panels the local services show (ads,
// purchase confirmation): an overlay canvas above every game canvas, filled
// rectangles, labels and buttons, all made with engine/ui.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

namespace platform::panels {

// A root canvas at `sortingOrder`, scaled from the 1080 x 1920 reference,
// kept across scene loads.
engine::GameObject* MakeOverlay(const std::string& name, int sortingOrder);
// A rectangle of `size` centred at `pos` (canvas pixels from the parent's centre).
engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                            engine::Vector2 size, engine::Color color);
// A rectangle stretched over the whole parent.
engine::GameObject* MakeFill(const std::string& name, engine::GameObject* parent, engine::Color color);
engine::ui::Text* MakeLabel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                            engine::Vector2 size, const std::string& text, float fontSize,
                            engine::Color color = engine::Color::white());
// A coloured button with a caption that runs `onClick`.
engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                               engine::Vector2 size, engine::Color color, const std::string& caption,
                               std::function<void()> onClick);

}  // namespace platform::panels
