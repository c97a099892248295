/*
 * Builds panel pieces from UI objects with rectangles, images, texts and buttons. A caller starts
 * with MakeOverlay and passes the returned root, or a box inside it, as the parent of the other
 * pieces. MakeButton is itself composed of MakeBox and MakeLabel.
 */
#include "platform/LocalPanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::panels {

using engine::GameObject;
using engine::ui::RectTransform;

GameObject* MakeOverlay(const std::string& name, int sortingOrder) {
  GameObject* root = engine::ui::CreateUiObject(name);
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  root->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  // Since a scene load no longer removes the root, whoever asked for the overlay has to destroy
  // it.
  engine::KeepAlive(root);
  return root;
}

GameObject* MakeBox(const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                    engine::Color color) {
  GameObject* go = engine::ui::CreateUiObject(name, parent);
  RectTransform* r = RectTransform::Of(go);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  go->AddComponent<engine::ui::Image>()->SetColor(color);
  return go;
}

GameObject* MakeFill(const std::string& name, GameObject* parent, engine::Color color) {
  GameObject* go = engine::ui::CreateUiObject(name, parent);
  RectTransform* r = RectTransform::Of(go);
  // Anchors at opposite corners with a zero size delta make the rectangle exactly the parent's
  // size, and it follows when the parent is resized.
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  go->AddComponent<engine::ui::Image>()->SetColor(color);
  return go;
}

engine::ui::Text* MakeLabel(const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                            const std::string& text, float fontSize, engine::Color color) {
  GameObject* go = engine::ui::CreateUiObject(name, parent);
  RectTransform* r = RectTransform::Of(go);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  auto* t = go->AddComponent<engine::ui::Text>();
  // Rich text is off so that tags in a caption or product title appear as plain characters.
  t->SetRichText(false);
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  // The label ignores pointer hits, so a press on a button's caption reaches the button beneath
  // it.
  t->SetRaycastTarget(false);
  return t;
}

GameObject* MakeButton(const std::string& name, GameObject* parent, engine::Vector2 pos, engine::Vector2 size,
                       engine::Color color, const std::string& caption, std::function<void()> onClick) {
  GameObject* go = MakeBox(name, parent, pos, size, color);
  go->AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  // The caption covers the whole button and scales with its height: a height of 130 gives a font
  // size of 58.5.
  MakeLabel("Text", go, {0, 0}, size, caption, size.y * 0.45f);
  return go;
}

}  // namespace platform::panels
