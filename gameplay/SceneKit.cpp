#include "gameplay/SceneKit.h"

#include "core/sorting/SortingOrderController.h"
#include "gameplay/counter/EmojiController.h"
#include "gameplay/counter/WorldText.h"

#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace SceneKit {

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

engine::GameObject* RootCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* go = engine::ui::CreateUiObject(name);
  go->AddComponent<engine::ui::Canvas>()->SetSortingOrder(sortingOrder);
  go->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = 0.0f;
  return go;
}

engine::ui::RectTransform* StretchedUi(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* go = engine::ui::CreateUiObject(name, parent);
  auto* rt = engine::ui::RectTransform::Of(go);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  return rt;
}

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

}  // namespace SceneKit
