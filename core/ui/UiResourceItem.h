#pragma once
// A reward cell: one resource's icon, background, border and count; hidden
// for a resource that is not a visible reward; an optional pop-in with a
// glow; a click opens the resource tooltip at its icon.
#include <memory>

#include "core/CoreEnums.h"
#include "core/ui/ResourceVisual.h"
#include "engine/Object.h"

namespace engine {
class Runtime;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class UiResourceItem : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Core/UiResourceItem";
  static constexpr float kAppearTime = 0.25f;

  EUIResourceResolution resolution = EUIResourceResolution::x100;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> bg;
  engine::Ref<engine::ui::Image> border;
  engine::Ref<engine::ui::Text> txtCount;
  engine::Ref<engine::GameObject> fxGlow;
  engine::Ref<engine::ui::Button> btn;
  std::shared_ptr<const IResourceVisual> visualResource;

  void InitResouce(std::shared_ptr<const IResourceVisual> resource, bool effectAppear = false, bool interactable = true);
  void OnClick();

  // Registers the cell template at kTemplatePath.
  static void RegisterTemplate(engine::Runtime& rt);
};
