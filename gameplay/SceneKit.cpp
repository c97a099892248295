#include "gameplay/SceneKit.h"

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

}  // namespace SceneKit
