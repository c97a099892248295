#include "app/startup/SceneHooks.h"

#include "engine/Services.h"

namespace {
class NoScreens : public IScreenSetup {
 public:
  void MarkNotInitialized() override {}
  engine::Routine IEHomeInit() override { co_return; }
  engine::Routine IEGamgeInit() override { co_return; }
  void ShowHackObject() override {}
};
}  // namespace

IKitchenStartup* SceneHooks::Kitchen() { return engine::Services::Current().Find<IKitchenStartup>(); }
void SceneHooks::SetKitchen(std::shared_ptr<IKitchenStartup> hook) {
  engine::Services::Current().Set<IKitchenStartup>(std::move(hook));
}
IScreenSetup& SceneHooks::Screens() { return engine::Services::Current().Get<IScreenSetup, NoScreens>(); }
void SceneHooks::SetScreens(std::shared_ptr<IScreenSetup> hook) {
  engine::Services::Current().Set<IScreenSetup>(std::move(hook));
}
