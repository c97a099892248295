/*
 * Builds UI objects in layers: a plain rect is the base, an image or label adds its component to
 * one, a panel is an image with slicing, and a button is a panel with a caption child. Each
 * builder parents the new object and returns the component a caller is most likely to adjust next.
 */
#include "core/ui/UiStyle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiStyle {

using namespace engine::ui;

RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                        engine::Vector2 size) {
  RectTransform* rt = RectTransform::Of(CreateUiObject(name, parent));
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// With the anchors on opposite corners, the size delta is what is added to the parent's size, so
// zero makes the rect follow the parent exactly, even when it resizes.
RectTransform* MakeStretched(const std::string& name, engine::GameObject* parent) {
  RectTransform* rt = RectTransform::Of(CreateUiObject(name, parent));
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                 const std::string& sprite) {
  Image* img = MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
  img->SetSprite(sprite);
  return img;
}

Image* MakePanel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                 const std::string& sprite) {
  Image* img = MakeImage(name, parent, pos, size, sprite);
  img->SetType(Image::Type::Sliced);
  img->SetSliceBorder(40);
  return img;
}

Text* MakeText(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
               float fontSize, engine::Color color, engine::TextAlign align) {
  Text* t = MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(align);
  // A label lying over a button must not catch the tap meant for it.
  t->SetRaycastTarget(false);
  return t;
}

Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                   const std::string& sprite, const std::string& caption, float fontSize) {
  Image* img = MakePanel(name, parent, pos, size, sprite);
  // Replaces the border of 40 that MakePanel has just set.
  img->SetSliceBorder(30);
  auto* b = img->gameObject()->AddComponent<Button>();
  b->SetTargetGraphic(img);
  // The caption is inset from the button: 300 by 100 leaves 280 by 90 for text. A button under 20
  // wide or 10 high would give it a negative size.
  Text* t = MakeText("Text", img->gameObject(), {0, 4}, {size.x - 20, size.y - 10}, fontSize, White());
  t->SetText(caption);
  return b;
}

}  // namespace UiStyle
