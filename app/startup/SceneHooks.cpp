#include "app/startup/SceneHooks.h"

namespace {
class NoScreens : public IScreenSetup {
 public:
  void MarkNotInitialized() override {}
  engine::Routine IEHomeInit() override { co_return; }
  engine::Routine IEGamgeInit() override { co_return; }
  void ShowHackObject() override {}
};

std::shared_ptr<IKitchenStartup>& KitchenSlot() {
  static std::shared_ptr<IKitchenStartup> s;
  return s;
}
std::shared_ptr<IScreenSetup>& ScreensSlot() {
  static std::shared_ptr<IScreenSetup> s;
  return s;
}
}  // namespace

IKitchenStartup* SceneHooks::Kitchen() { return KitchenSlot().get(); }
void SceneHooks::SetKitchen(std::shared_ptr<IKitchenStartup> hook) { KitchenSlot() = std::move(hook); }
IScreenSetup& SceneHooks::Screens() {
  static NoScreens none;
  return ScreensSlot() ? *ScreensSlot() : none;
}
void SceneHooks::SetScreens(std::shared_ptr<IScreenSetup> hook) { ScreensSlot() = std::move(hook); }
void SceneHooks::Reset() {
  KitchenSlot().reset();
  ScreensSlot().reset();
}
