/*
 * Assembles ready-wired scene objects in code: each builder creates a game object, adds its
 * renderers, sets their sorting, and hands them to the gameplay component that drives them.
 * Counter pieces take their place and order from the kitchen, while the tutorial pieces all share
 * the CookingSceneFly layer and differ by order. The builders keep no state of their own, so each
 * call makes a new set of objects. The cash register is built in two steps, picture and label
 * first, so that a kitchen can choose which component runs it.
 */
#include "gameplay/SceneKit.h"

#include "core/sorting/SortingOrderController.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/counter/MoneyMachine.h"
#include "gameplay/counter/WorldText.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/tutorial/TutCircle.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "gameplay/tutorial/TutorialHandV2.h"

#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace SceneKit {

// The position is local, so the sprite moves with its parent. The mask setting decides whether
// sprite masks affect it.
engine::SpriteRenderer* Sprite(const std::string& name, engine::GameObject* parent, const std::string& sprite,
                               engine::Vector3 pos, int layer, int order, engine::SpriteMaskInteraction mask) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(pos);
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingLayerID(layer);
  sr->SetSortingOrder(order);
  sr->SetMaskInteraction(mask);
  return sr;
}

// A match value of 0 makes the scaler follow the screen's width alone; height differences then
// change how much vertical room the layout has, not its scale.
engine::GameObject* RootCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* go = engine::ui::CreateUiObject(name);
  go->AddComponent<engine::ui::Canvas>()->SetSortingOrder(sortingOrder);
  go->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = 0.0f;
  return go;
}

// Anchors at the parent's opposite corners with a zero size delta make the size equal to the
// parent's, and it keeps following when the parent is resized. Any non-zero delta would be added
// to the parent's size.
engine::ui::RectTransform* StretchedUi(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* go = engine::ui::CreateUiObject(name, parent);
  auto* rt = engine::ui::RectTransform::Of(go);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  return rt;
}

// The label is a child of the machine, so labelHeight is measured from the register and not from
// `parent`. Both share one layer and one mask setting, which leaves the order to decide which is
// in front: labelOrder must be above the picture's 30 for the text to show over it.
CashRegister BuildCashRegister(engine::GameObject* parent, engine::Vector3 pos, float labelHeight, int labelOrder,
                               engine::SpriteMaskInteraction mask) {
  const int layer = static_cast<int>(ESortingLayer::OrderScene);
  CashRegister out;
  out.machine = Sprite("Money Machine", parent, "counter/cash_register", pos, layer, 30, mask)->gameObject();
  engine::GameObject* labelGo = engine::GameObject::Create("TxtMoney", out.machine);
  labelGo->transform().SetLocalPosition({0, labelHeight, 0});
  out.label = labelGo->AddComponent<WorldText>();
  out.label->fontSize = 8.0f;
  out.label->size = {3.0f, 1.2f};
  out.label->maskInteraction = mask;
  out.label->SetSortingLayerID(layer);
  out.label->SetSortingOrder(labelOrder);
  return out;
}

// Expects the result of BuildCashRegister with both pointers set, since the component goes on
// r.machine and writes to r.label. The coin start is an empty child object that only marks a
// position, so it moves along with the register.
MoneyMachine* AddMoneyMachine(const CashRegister& r, float coinHeight) {
  auto* machine = r.machine->AddComponent<MoneyMachine>();
  machine->txtMoney = engine::Ref<WorldText>(r.label);
  engine::GameObject* coinStart = engine::GameObject::Create("FlyingCoinStart", r.machine);
  coinStart->transform().SetLocalPosition({0, coinHeight, 0});
  machine->flyingCoinParent = engine::Ref<engine::GameObject>(coinStart);
  return machine;
}

// Renderer and controller sit on the same object, so scaling that object hides or shows the
// picture. No sprite is chosen here; EmojiController::ShowEmoji sets one when the emoji pops. The
// controller's `animator` is this sprite renderer.
Quelt::EmojiController* BuildEmoji(engine::GameObject* parent, int layer, int order, engine::SpriteMaskInteraction mask) {
  engine::GameObject* go = engine::GameObject::Create("Emoji", parent);
  go->transform().SetLocalScale({0, 0, 1});
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->SetSortingLayerID(layer);
  sprite->SetSortingOrder(order);
  sprite->SetMaskInteraction(mask);
  auto* emoji = go->AddComponent<Quelt::EmojiController>();
  emoji->animator = engine::Ref<engine::SpriteRenderer>(sprite);
  return emoji;
}

// The shade and the window that cuts into it are tied together by sorting order, so both must be
// derived from the same `order`.
Quelt::TutorialFocusMask* BuildFocusMask(engine::GameObject* parent, Quelt::CookingScene* scene, engine::Vector2 size,
                                         int order) {
  const int fly = static_cast<int>(ESortingLayer::CookingSceneFly);
  engine::GameObject* go = engine::GameObject::Create("Focus Mask", parent);
  auto* shade = go->AddComponent<engine::SpriteRenderer>();
  shade->SetSprite("tutorial/shade");
  // Sliced mode lets SetSize set the shade's dimensions directly, without scaling the object,
  // which would also scale the window below it.
  shade->SetDrawMode(engine::SpriteDrawMode::Sliced);
  shade->SetSize(size);
  shade->SetColor({0.1f, 0.06f, 0.04f, 0.6f});
  shade->SetSortingLayerID(fly);
  shade->SetSortingOrder(order);
  auto* focus = go->AddComponent<Quelt::TutorialFocusMask>();
  focus->spr = engine::Ref<engine::SpriteRenderer>(shade);
  focus->SetParentScene(scene);
  auto* window = engine::GameObject::Create("Focus Window", go)->AddComponent<engine::SpriteMask>();
  window->SetSprite("fx/circle");
  // Limits the mask to a narrow band on the fly layer: with order 50 it covers 49 to 50. Sprites
  // on other layers or orders are not affected by the window, so whatever it should act on must be
  // placed inside this band.
  window->SetCustomRange(fly, order - 1, fly, order);
  focus->window = engine::Ref<engine::SpriteMask>(window);
  return focus;
}

// The ring's "pulse" loops on track 0 from the moment it is built. The icon is a child at the
// ring's centre, one order higher so the ring cannot cover it: order 60 puts the icon at 61.
TutCircle* BuildTutCircle(engine::GameObject* parent, int order) {
  const int fly = static_cast<int>(ESortingLayer::CookingSceneFly);
  engine::GameObject* go = engine::GameObject::Create("Tut Circle", parent);
  auto* ring = go->AddComponent<engine::SkeletonAnimation>("tutorial/circle");
  ring->SetSortingLayerID(fly);
  ring->SetSortingOrder(order);
  ring->state().SetAnimation(0, "pulse", true);
  auto* circle = go->AddComponent<TutCircle>();
  circle->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(ring);
  circle->spriteRenderer = engine::Ref<engine::SpriteRenderer>(Sprite("Icon", go, "", {0, 0, 0}, fly, order + 1));
  return circle;
}

Quelt::TutorialHandV2* BuildTutorialHand(engine::GameObject* parent, int order) {
  engine::GameObject* go = engine::GameObject::Create("Tutorial Hand", parent);
  auto* skel = go->AddComponent<engine::SkeletonAnimation>("tutorial/hand");
  skel->SetSortingLayerID(static_cast<int>(ESortingLayer::CookingSceneFly));
  skel->SetSortingOrder(order);
  auto* hand = go->AddComponent<Quelt::TutorialHandV2>();
  hand->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);
  // Switched off last, once the skeleton is sorted and linked to the hand. Whoever shows it must
  // activate the object first.
  go->SetActive(false);
  return hand;
}

}  // namespace SceneKit
