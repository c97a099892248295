#pragma once
// The look the popups are built with in code: palette, sprite keys of the
// shared UI art, draw orders, and small builders for panels, labels and
// buttons on the engine's UI canvas.
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace UiStyle {

inline constexpr int kPopupSortingOrder = 100;
inline constexpr int kFlyingSortingOrder = 150;
inline constexpr int kDialogSortingOrder = 200;

inline constexpr const char* kPanel = "ui/panel";
inline constexpr const char* kPanelDark = "ui/panel_dark";
inline constexpr const char* kTooltipBox = "ui/tooltip_box";
inline constexpr const char* kTooltipArrowTop = "ui/tooltip_arrow_top";
inline constexpr const char* kTooltipArrowBottom = "ui/tooltip_arrow_bottom";
inline constexpr const char* kButtonClose = "ui/button_close";
inline constexpr const char* kFillBg = "ui/fill_bg";
inline constexpr const char* kFill = "ui/fill";
inline constexpr const char* kBarBg = "ui/bar_bg";
inline constexpr const char* kGlow = "ui/glow";
inline constexpr const char* kNoti = "ui/noti";

inline engine::Color TextBrown() { return engine::Color::FromHex("#4A2C1A"); }
inline engine::Color White() { return engine::Color::FromHex("#FFFFFF"); }
inline engine::Color Cream() { return engine::Color::FromHex("#FAEBD7"); }
inline engine::Color Dim() { return engine::Color{0.16f, 0.1f, 0.06f, 0.55f}; }

engine::ui::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                    engine::Vector2 size);
// A rect stretched over its parent.
engine::ui::RectTransform* MakeStretched(const std::string& name, engine::GameObject* parent);
engine::ui::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                             engine::Vector2 size, const std::string& sprite);
// A nine-sliced panel.
engine::ui::Image* MakePanel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                             engine::Vector2 size, const std::string& sprite = kPanel);
engine::ui::Text* MakeText(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                           engine::Vector2 size, float fontSize, engine::Color color = TextBrown(),
                           engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A skinned button with a caption child "Text".
engine::ui::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                               engine::Vector2 size, const std::string& sprite, const std::string& caption,
                               float fontSize = 44);

}  // namespace UiStyle
