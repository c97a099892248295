#pragma once
// The restaurant's decorations: each image of the list is named after a
// decoration spot and shows the item the player has equipped there, or is
// hidden when nothing is. An image may be a UI image or a sprite in the
// world. The decorations are the running kitchen mode's; it answers through
// IDecorationLook (no look registered: every image keeps its picture).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"

class IDecorationLook {
 public:
  virtual ~IDecorationLook() = default;
  // The spot of that name, none for a name that is no spot.
  virtual std::optional<int> ParsePosition(const std::string& name) const = 0;
  // The index of the item equipped at the spot, -1 for none.
  virtual int GetDecorationEquipped(int position) const = 0;
  virtual std::string GetDecorationVisual(int position, int index) const = 0;
};

class GameplayDecoration : public engine::Component {
 public:
  // Authored: objects with an Image or a SpriteRenderer, each named after a spot.
  std::vector<engine::Ref<engine::GameObject>> lstPreviewImage;
  std::map<int, engine::Ref<engine::GameObject>> dicPreviewImage;  // spot -> image, built when it starts

  static void SetLook(std::shared_ptr<IDecorationLook> look);
  static IDecorationLook* Look();

  // Shows each spot's equipped item (again).
  void Refresh();

 protected:
  void Start() override;
};
