/*
 * Builds the shared pieces of the meta game's templates: translated labels and buttons, and a
 * scrolling list. Each builder creates its objects under the given parent, links the components to
 * each other and returns the part the caller goes on with. For ScrollList that is the content
 * rect, where rows must be added to be laid out and clipped.
 */
#include "meta/MetaTemplateKit.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace meta_ui {

using namespace engine::ui;


// A label showing the translation of `key`.
Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
            const std::string& key, Color color, engine::TextAlign align) {
  Text* t = UiStyle::MakeText(name, parent, pos, size, fontSize, color, align);
  t->SetRichText(true);
  // An empty key adds no translation component, which leaves the text for the caller to set.
  if (!key.empty()) {
    auto* l = t->gameObject()->AddComponent<LocalizedLabel>();
    l->key = key;
    l->text = Ref<Text>(t);
  }
  return t;
}

// A skinned button with a translated caption.
Button* KeyButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, const std::string& sprite,
                  const std::string& key, float fontSize) {
  Button* b = UiStyle::MakeButton(name, parent, pos, size, sprite, "", fontSize);
  // The caption is created empty and found by its child name "Text"; the translation fills it.
  if (GameObject* t = b->gameObject()->Find("Text")) {
    auto* l = t->AddComponent<LocalizedLabel>();
    l->key = key;
  }
  return b;
}

CommonButton* Common(Button* b) {
  auto* c = b->gameObject()->AddComponent<CommonButton>();
  c->button = Ref<Button>(b);
  // Without a "Text" child `txtVisual` stays unset. `b` itself must not be null.
  if (GameObject* t = b->gameObject()->Find("Text")) c->txtVisual = Ref<Text>(t->GetComponent<Text>());
  return c;
}

// A vertical list that scrolls inside `area`; returns the content rect.
RectTransform* ScrollList(GameObject* parent, Vector2 pos, Vector2 size, ScrollRect** scrollOut, float spacing) {
  RectTransform* view = UiStyle::MakeRect("Scroll View", parent, pos, size);
  // Alpha 0 keeps the view's image invisible while the mask clips the rows to its rectangle.
  view->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  view->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  RectTransform* content = RectTransform::Of(CreateUiObject("Content", view->gameObject()));
  // Anchored to the top edge across the full width with a top pivot, so added height extends
  // downwards and the first row stays in place.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(spacing);
  layout->SetChildAlignment(engine::TextAlign::UpperCenter);
  // Rows keep the size they were built with, so each must set its own width and height.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  // Sets the content's height from its rows: three rows of 200 with spacing 16 give 632. Without
  // it the height would stay 0 and nothing would scroll.
  content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(view);
  scroll->SetContent(content);
  if (scrollOut) *scrollOut = scroll;
  return content;
}

}  // namespace meta_ui
