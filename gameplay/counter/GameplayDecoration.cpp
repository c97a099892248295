/*
 * Links the restaurant's preview images to the items equipped in the running kitchen. Start reads
 * a spot number from each image's object name through the shared look and fills the spot map, then
 * Refresh walks that map to set pictures and visibility. The look has to be set before Start runs,
 * because Refresh never rebuilds the map.
 */
#include "gameplay/counter/GameplayDecoration.h"

#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

std::shared_ptr<IDecorationLook>& LookSlot() {
  static std::shared_ptr<IDecorationLook> look;
  return look;
}

void SetPicture(engine::GameObject* go, const std::string& sprite) {
  if (auto* image = go->GetComponent<engine::ui::Image>()) image->SetSprite(sprite);
  if (auto* sprites = go->GetComponent<engine::SpriteRenderer>()) sprites->SetSprite(sprite);
}

}  // namespace

void GameplayDecoration::SetLook(std::shared_ptr<IDecorationLook> look) { LookSlot() = std::move(look); }
IDecorationLook* GameplayDecoration::Look() { return LookSlot().get(); }

void GameplayDecoration::Start() {
  dicPreviewImage.clear();
  IDecorationLook* look = Look();
  for (const auto& ref : lstPreviewImage) {
    engine::GameObject* image = ref.Get();
    if (!image || !look) continue;
    const std::optional<int> position = look->ParsePosition(image->name());
    if (!position) {
      engine::Log::Error("Invalid decor position name: " + image->name() + " in " + gameObject()->name());
      image->SetActive(false);
      continue;
    }
    // When two images name the same spot, the later one in the list takes it and Refresh leaves
    // the earlier one alone.
    dicPreviewImage[*position] = ref;
  }
  Refresh();
}

void GameplayDecoration::Refresh() {
  IDecorationLook* look = Look();
  if (!look) return;
  for (const auto& [position, ref] : dicPreviewImage) {
    engine::GameObject* image = ref.Get();
    if (!image) continue;
    const int index = look->GetDecorationEquipped(position);
    if (index < 0) {
      image->SetActive(false);
      continue;
    }
    SetPicture(image, look->GetDecorationVisual(position, index));
    image->SetActive(true);
  }
}
