#pragma once
// Small builders the meta game's templates share: translated labels and
// buttons, the popup shell (dimmed back, panel, title, close button) and a
// vertical scroll list.
#include <string>

#include "core/ui/CommonButton.h"
#include "core/ui/UiStyle.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/popups/MetaWidgets.h"

namespace meta_ui {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;
using engine::ui::Text;

inline RectTransform* Rect(GameObject* go) { return RectTransform::Of(go); }

// A label showing the translation of `key` (follows language changes).
Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
            const std::string& key, Color color = UiStyle::TextBrown(),
            engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A skinned button with a translated caption.
Button* KeyButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, const std::string& sprite,
                  const std::string& key, float fontSize = 48);
// Adds the button sound and press look.
CommonButton* Common(Button* b);
// A vertical list that scrolls inside the area; returns the content rect.
RectTransform* ScrollList(GameObject* parent, Vector2 pos, Vector2 size, ScrollRect** scrollOut, float spacing = 16);

// A popup over the whole safe area: a dimmed back that takes the touches, a
// panel with a title, and a close button.
template <typename T>
T* PopupShell(const std::string& name, GameObject* parent, const std::string& titleKey, Vector2 panelSize,
              GameObject** panelOut, bool closeButton = true) {
  GameObject* root = UiStyle::MakeStretched(name, parent)->gameObject();
  T* popup = root->AddComponent<T>();
  popup->allowBackKey = true;
  UiStyle::MakeStretched("Dim", root)->gameObject()->AddComponent<Image>()->SetColor(UiStyle::Dim());
  Image* panel = UiStyle::MakePanel("Panel", root, {0, 0}, panelSize);
  if (!titleKey.empty()) Label("Title", panel->gameObject(), {0, panelSize.y / 2 - 80}, {panelSize.x - 200, 100}, 60, titleKey);
  if (closeButton) {
    Button* close = UiStyle::MakeButton("BtnClose", panel->gameObject(), {panelSize.x / 2 - 40, panelSize.y / 2 - 40},
                                        {110, 110}, UiStyle::kButtonClose, "");
    popup->buttonClose = Ref<Button>(close);
  }
  GameObject* block = UiStyle::MakeStretched("Block", root)->gameObject();
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  block->SetActive(false);
  popup->blockPanel = Ref<GameObject>(block);
  *panelOut = panel->gameObject();
  return popup;
}

}  // namespace meta_ui
