/*
 * Registers the core templates and builds the three tooltip popups in code. Each tooltip builder
 * goes through the same steps: BuildTooltipFrame creates the shared objects, FinishTooltip adds
 * the popup class and wires those objects into it, and the builder then adds its own position
 * markers and content. TooltipParts carries the pointers between these steps, and the root is
 * returned to the runtime.
 */
#include "core/ui/UiTemplates.h"

#include "core/ui/UIFlyingObject.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiAnimator.h"
#include "core/ui/UiResourceItem.h"
#include "core/ui/UiStyle.h"
#include "core/ui/tooltip/PopupTooltip.h"
#include "core/ui/tooltip/PopupTooltipPackage.h"
#include "core/ui/tooltip/PopupTooltipResource.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Ref;
using namespace engine::ui;

// Plain pointers for use during one build only; the popup itself keeps them as Ref fields.
struct TooltipParts {
  GameObject* root = nullptr;
  RectTransform* frame = nullptr;
  RectTransform* box = nullptr;
  GameObject* arrowTop = nullptr;
  GameObject* arrowBottom = nullptr;
  RectTransform* pin = nullptr;
  Button* blocker = nullptr;
};

// Root stretched over the safe area, a clear full-screen blocker that closes
// the tooltip, the frame with its box and arrows, and the pin.
TooltipParts BuildTooltipFrame(const std::string& name, GameObject* parent, engine::Vector2 boxSize) {
  TooltipParts p;
  p.root = UiStyle::MakeStretched(name, parent)->gameObject();
  p.root->AddComponent<CanvasGroup>();
  RectTransform* blockerRt = UiStyle::MakeStretched("Blocker", p.root);
  auto* blockerImg = blockerRt->gameObject()->AddComponent<Image>();
  // The button needs a graphic to be hit, and zero alpha keeps that graphic unseen.
  blockerImg->SetColor({0, 0, 0, 0});
  p.blocker = blockerRt->gameObject()->AddComponent<Button>();
  p.blocker->SetTransition(Selectable::Transition::None);

  // Box and arrows are children of this frame, so moving or scaling it carries them all.
  p.frame = UiStyle::MakeRect("BgAnim", p.root, {0, 0}, boxSize);
  p.box = UiStyle::MakePanel("Bg", p.frame->gameObject(), {0, 0}, boxSize, UiStyle::kTooltipBox)->rectTransform();
  p.arrowTop = UiStyle::MakeImage("ArrowTop", p.frame->gameObject(), {0, boxSize.y / 2 + 18}, {60, 40},
                                  UiStyle::kTooltipArrowTop)
                   ->gameObject();
  p.arrowBottom = UiStyle::MakeImage("ArrowBottom", p.frame->gameObject(), {0, -boxSize.y / 2 - 18}, {60, 40},
                                     UiStyle::kTooltipArrowBottom)
                      ->gameObject();
  // Anchoring to the frame's edges replaces the centre-based offsets above. For a frame 260 high
  // the top arrow sits at 130 + 18 = 148 above the centre either way, but now it follows the edge
  // if the frame's height changes.
  RectTransform* arrowTopRt = RectTransform::Of(p.arrowTop);
  arrowTopRt->SetAnchors({0.5f, 1}, {0.5f, 1});
  arrowTopRt->SetAnchoredPosition({0, 18});
  RectTransform* arrowBottomRt = RectTransform::Of(p.arrowBottom);
  arrowBottomRt->SetAnchors({0.5f, 0}, {0.5f, 0});
  arrowBottomRt->SetAnchoredPosition({0, -18});
  // The pin is a child of the root, not of the frame, so it stays put when the frame moves.
  p.pin = UiStyle::MakeRect("BgPin", p.root, {0, 0}, {0, 0});
  return p;
}

// T must offer all the fields set here under these names; a tooltip class lacking one fails to
// compile.
template <typename T>
T* FinishTooltip(TooltipParts& p) {
  auto* popup = p.root->AddComponent<T>();
  popup->allowBackKey = true;
  popup->activeOnNormalTimeScale = true;
  popup->bgAnim = Ref<RectTransform>(p.frame);
  popup->bg = Ref<RectTransform>(p.box);
  popup->arrowTop = Ref<GameObject>(p.arrowTop);
  popup->arrowBottom = Ref<GameObject>(p.arrowBottom);
  popup->bgPin = Ref<RectTransform>(p.pin);
  popup->buttonClose = Ref<Button>(p.blocker);
  popup->animatorUI = Ref<UiAnimator>(p.root->AddComponent<UiAnimator>());
  return popup;
}

// Has no size, because only its position matters.
RectTransform* Marker(const std::string& name, GameObject* parent, engine::Vector2 pos) {
  return UiStyle::MakeRect(name, parent, pos, {0, 0});
}

GameObject* BuildPopupTooltip(GameObject* parent) {
  TooltipParts p = BuildTooltipFrame("Popup Tooltip", parent, {600, 260});
  auto* popup = FinishTooltip<PopupTooltip>(p);
  popup->topRightOffset = Ref<RectTransform>(Marker("TopRightOffset", p.root, {230, 760}));
  popup->bottomLeftOffset = Ref<RectTransform>(Marker("BottomLeftOffset", p.root, {-230, -760}));
  // Measured from the box's centre, the title covers 35 to 105 and the description -110 to 40,
  // both within the box's 130 each way. A change to the box size needs these adjusted by hand.
  popup->txtTitle = Ref<Text>(UiStyle::MakeText("TxtTitle", p.box->gameObject(), {0, 70}, {560, 70}, 44));
  popup->txtDesc = Ref<Text>(UiStyle::MakeText("TxtDesc", p.box->gameObject(), {0, -35}, {560, 150}, 34));
  return p.root;
}

GameObject* BuildPopupTooltipResource(GameObject* parent) {
  TooltipParts p = BuildTooltipFrame("Popup Tooltip Resource", parent, {520, 220});
  auto* popup = FinishTooltip<PopupTooltipResource>(p);
  popup->topOffset = Ref<RectTransform>(Marker("TopOffset", p.root, {0, 700}));
  // The side markers lie 10 units beyond the box's half width of 260, so they should move with the
  // width passed above.
  popup->leftOffset = Ref<RectTransform>(Marker("LeftOffset", p.root, {-270, 0}));
  popup->rightOffset = Ref<RectTransform>(Marker("RightOffset", p.root, {270, 0}));
  popup->txtTitle = Ref<Text>(UiStyle::MakeText("TxtTitle", p.box->gameObject(), {0, 55}, {480, 64}, 42));
  popup->txtDesc = Ref<Text>(UiStyle::MakeText("TxtDesc", p.box->gameObject(), {0, -30}, {480, 110}, 32));
  return p.root;
}

GameObject* BuildPopupTooltipPackage(GameObject* parent) {
  TooltipParts p = BuildTooltipFrame("Popup Tooltip Package", parent, {220, 220});
  auto* popup = FinishTooltip<PopupTooltipPackage>(p);
  popup->topOffset = Ref<RectTransform>(Marker("TopOffset", p.root, {0, 700}));
  popup->leftOffset = Ref<RectTransform>(Marker("LeftOffset", p.root, {-200, 0}));
  popup->rightOffset = Ref<RectTransform>(Marker("RightOffset", p.root, {200, 0}));
  // This box sizes itself to its content, unlike the other two tooltips. Its fitter takes the
  // preferred size of the item row plus 25 of padding on each side: one cell gives 170 + 50 = 220,
  // the starting size, and two give 170 + 16 + 170 + 50 = 406 wide.
  auto* boxLayout = p.box->gameObject()->AddComponent<HorizontalLayoutGroup>();
  boxLayout->SetPadding({25, 25, 25, 25});
  boxLayout->SetChildControlSize(true, true);
  boxLayout->SetChildForceExpand(false, false);
  auto* boxFit = p.box->gameObject()->AddComponent<ContentSizeFitter>();
  boxFit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  boxFit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* items = UiStyle::MakeRect("Items", p.box->gameObject(), {0, 0}, {170, 170});
  auto* itemsLayout = items->gameObject()->AddComponent<HorizontalLayoutGroup>();
  itemsLayout->SetSpacing(16);
  itemsLayout->SetChildControlSize(true, true);
  // Without forced expansion the cells keep their preferred 170 instead of stretching to share
  // spare room.
  itemsLayout->SetChildForceExpand(false, false);
  popup->itemParent = Ref<RectTransform>(items);
  // The popup gets a template path, not an object, so the cell template has to be registered as
  // well.
  popup->itemPrefabs = UiResourceItem::kTemplatePath;
  return p.root;
}

}  // namespace

// Must run before a tooltip is first opened, since a name without a template opens nothing.
// TemplatePath adds the folder prefix, and the names must match exactly, spaces included, those
// the manager opens.
void UiTemplates::Register(engine::Runtime& rt) {
  UIFlyingObject::RegisterTemplate(rt);
  UiResourceItem::RegisterTemplate(rt);
  rt.RegisterTemplate(UIManager::TemplatePath("Popup Tooltip"), BuildPopupTooltip);
  rt.RegisterTemplate(UIManager::TemplatePath("Popup Tooltip Resource"), BuildPopupTooltipResource);
  rt.RegisterTemplate(UIManager::TemplatePath("Popup Tooltip Package"), BuildPopupTooltipPackage);
}
