/*
 * Passes text to and from the runtime's preference store and owns the object that holds the
 * controllers. IController's Instance reaches its slot through ControllerSlot, which creates the
 * host on first need; StartRoutine can fall back to the same host.
 */
#include "app/data/LocalData.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "app/data/IController.h"
#include "app/startup/GameManager.h"
#include "app/startup/SceneFlow.h"
#include "engine/Object.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "engine/Services.h"

namespace {

// The keep-alive object that holds the current run's controllers. It goes
// with its runtime, and the controllers with it.
class DataControllerHost : public engine::Component {
 public:
  std::map<std::type_index, std::shared_ptr<void>> controllers;

 protected:
  void OnDestroy() override {
    // Moving the map out first means a controller destructor that looks at the member finds it
    // empty, not half destroyed.
    auto dying = std::move(controllers);
    controllers.clear();
    dying.clear();
  }
};

// What LocalData keeps for the current runtime: the controllers' host.
struct LocalDataState {
  engine::Ref<DataControllerHost> host;
};
LocalDataState& State() { return engine::Services::Current().Get<LocalDataState>(); }

DataControllerHost& Host() {
  auto& host = State().host;
  // Once the reference gives null, a new host with an empty map is made, so controllers are then
  // built anew.
  if (DataControllerHost* live = host.Get()) return *live;
  engine::GameObject* obj = engine::GameObject::Create("DataControllers");
  engine::KeepAlive(obj);
  host = engine::Ref<DataControllerHost>(obj->AddComponent<DataControllerHost>());
  return *host.Get();
}



}  // namespace

namespace data_detail {
// A first request inserts an empty slot. Map references survive later insertions, so Instance can
// hold its slot while T's constructor creates other controllers.
std::shared_ptr<void>& ControllerSlot(std::type_index type) { return Host().controllers[type]; }
}  // namespace data_detail

std::string LocalData::GetLocalData(const std::string& key) { return engine::Runtime::Current().prefs().GetText(key); }

bool LocalData::SaveLocalData(const std::string& key, const std::string& text) {
  return engine::Runtime::Current().prefs().Set(key, text);
}

void LocalData::ShowTextLoading(const std::string& text) {
  if (LoadingPanel* lp = LoadingPanel::Instance()) lp->ShowTextLoading(text);
}

engine::RoutineHandle LocalData::StartRoutine(engine::Routine routine) {
  engine::Component* host = GameManager::Instance();
  if (!host || !host->isActiveAndEnabled()) host = &Host();
  return host->StartRoutine(std::move(routine));
}
