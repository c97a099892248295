/*
 * Fills a reward cell from a resource and opens its tooltip on a tap. The template builder creates
 * the cell's objects and wires them into its fields; InitResouce then supplies the pictures, count
 * and visibility, and can be called again to reuse the cell. The resource it stores is what a
 * later click hands to the UI manager.
 */
#include "core/ui/UiResourceItem.h"

#include "core/ui/UIManager.h"
#include "core/ui/UiStyle.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UiResourceItem::InitResouce(std::shared_ptr<const IResourceVisual> resource, bool effectAppear,
                                 bool interactable) {
  // Stored before the visibility check, so a cell hidden by a null resource doesn't keep the
  // previous one.
  visualResource = resource;
  if (!resource || !resource->VisualReward()) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (engine::ui::Image* i = icon.Get()) i->SetSprite(resource->GetIcon(resolution));
  if (engine::ui::Image* b = bg.Get()) b->SetSprite(resource->GetBG(resolution));
  if (engine::ui::Image* b = border.Get()) b->SetSprite(resource->GetBorder(resolution));
  if (engine::ui::Button* b = btn.Get()) b->SetInteractable(interactable);
  // The cell grows from nothing to full size in 0.25 s, unaffected by game time, and the glow
  // comes on only at the end. The callback holds the glow by reference rather than the cell, so it
  // can still run if the cell is gone.
  if (effectAppear) {
    transform().SetLocalScale({0, 0, 0});
    engine::Ref<engine::GameObject> glow = fxGlow;
    engine::Tweens::Scale(transform(), 1.0f, kAppearTime).SetUpdate(true).OnComplete([glow] {
      if (engine::GameObject* g = glow.Get()) g->SetActive(true);
    });
  }
  if (engine::ui::Text* t = txtCount.Get()) t->SetText(resource->GetTextValue());
}

void UiResourceItem::OnClick() {
  UIManager* manager = UIManager::Instance();
  engine::ui::Image* i = icon.Get();
  if (!manager || !visualResource) return;
  // A cell without an icon points the tooltip at its own centre object instead.
  engine::Vector3 pos = i ? i->transform().position() : transform().position();
  manager->ShowPopupTooltipResource(pos, visualResource);
}

void UiResourceItem::RegisterTemplate(engine::Runtime& rt) {
  rt.RegisterTemplate(kTemplatePath, [](engine::GameObject* parent) {
    using namespace engine::ui;
    engine::GameObject* root = CreateUiObject("UiResourceItem", parent);
    RectTransform::Of(root)->SetSizeDelta({170, 170});
    auto* cell = root->AddComponent<UiResourceItem>();
    // The preferred size keeps the cell at 170 by 170 inside a layout group that controls its
    // children, such as the row of the package tooltip.
    auto* layout = root->AddComponent<LayoutElement>();
    layout->SetPreferredWidth(170);
    layout->SetPreferredHeight(170);
    // At 230 against the cell's 170, the glow reaches 30 units past each side.
    engine::GameObject* glow = UiStyle::MakeImage("FxGlow", root, {0, 0}, {230, 230}, UiStyle::kGlow)->gameObject();
    glow->GetComponent<Image>()->SetRaycastTarget(false);
    glow->SetActive(false);
    Image* bgImg = UiStyle::MakeImage("Bg", root, {0, 0}, {170, 170}, "");
    Image* iconImg = UiStyle::MakeImage("Icon", root, {0, 10}, {110, 110}, "");
    iconImg->SetPreserveAspect(true);
    iconImg->SetRaycastTarget(false);
    Image* borderImg = UiStyle::MakeImage("Border", root, {0, 0}, {170, 170}, "");
    borderImg->SetRaycastTarget(false);
    Text* count = UiStyle::MakeText("TxtCount", root, {0, -58}, {160, 50}, 36, UiStyle::TextBrown());
    // The button sits on the background, the one graphic left to receive taps: glow, icon and
    // border switch theirs off, and MakeText does so for the count.
    auto* button = bgImg->gameObject()->AddComponent<Button>();
    // Only the tooltip depends on it: a cell that cannot be tapped keeps its colours.
    button->SetTransition(Selectable::Transition::None);
    cell->resolution = EUIResourceResolution::x100;
    cell->icon = engine::Ref<Image>(iconImg);
    cell->bg = engine::Ref<Image>(bgImg);
    cell->border = engine::Ref<Image>(borderImg);
    cell->txtCount = engine::Ref<Text>(count);
    cell->fxGlow = engine::Ref<engine::GameObject>(glow);
    cell->btn = engine::Ref<Button>(button);
    button->onClick.AddListener([cell] { cell->OnClick(); });
    return root;
  });
}
