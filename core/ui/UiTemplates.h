#pragma once
// The popup framework's templates, registered by path with the current
// runtime: the flying icon and the reward cell (pooled and cloned parts), and
// the three tooltip popups under "01 Prefabs/UI/" ("Popup Tooltip",
// "Popup Tooltip Resource", "Popup Tooltip Package").
namespace engine {
class Runtime;
}

class UiTemplates {
 public:
  static void Register(engine::Runtime& rt);
};
