#include "app/data/LocalData.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "app/data/IController.h"
#include "engine/Object.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"

namespace {

// The keep-alive object that holds the current run's controllers. It goes
// with its runtime, and the controllers with it.
class DataControllerHost : public engine::Component {
 public:
  std::map<std::type_index, std::shared_ptr<void>> controllers;

 protected:
  void OnDestroy() override {
    auto dying = std::move(controllers);
    controllers.clear();
    dying.clear();
  }
};

// One host per live runtime (tests may nest runtimes).
struct HostEntry {
  engine::Runtime* runtime;
  engine::Ref<DataControllerHost> host;
};

std::vector<HostEntry>& Hosts() {
  static std::vector<HostEntry> hosts;
  return hosts;
}

DataControllerHost& Host() {
  engine::Runtime* rt = &engine::Runtime::Current();
  auto& hosts = Hosts();
  std::erase_if(hosts, [](const HostEntry& e) { return !e.host; });
  for (auto& e : hosts)
    if (e.runtime == rt) return *e.host.Get();
  engine::GameObject* obj = engine::GameObject::Create("DataControllers");
  engine::KeepAlive(obj);
  hosts.push_back({rt, engine::Ref<DataControllerHost>(obj->AddComponent<DataControllerHost>())});
  return *hosts.back().host.Get();
}

std::function<void(const std::string&)>& LoadingSink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

engine::Ref<engine::Component>& RoutineHost() {
  static engine::Ref<engine::Component> host;
  return host;
}

}  // namespace

namespace data_detail {
std::shared_ptr<void>& ControllerSlot(std::type_index type) { return Host().controllers[type]; }
}  // namespace data_detail

std::string LocalData::GetLocalData(const std::string& key) { return engine::Runtime::Current().prefs().GetText(key); }

bool LocalData::SaveLocalData(const std::string& key, const std::string& text) {
  return engine::Runtime::Current().prefs().Set(key, text);
}

void LocalData::ShowTextLoading(const std::string& text) {
  if (auto& sink = LoadingSink()) sink(text);
}

void LocalData::SetLoadingTextSink(std::function<void(const std::string&)> sink) { LoadingSink() = std::move(sink); }

engine::RoutineHandle LocalData::StartRoutine(engine::Routine routine) {
  engine::Component* host = RoutineHost().Get();
  if (!host || !host->isActiveAndEnabled()) host = &Host();
  return host->StartRoutine(std::move(routine));
}

void LocalData::SetRoutineHost(engine::Component* host) { RoutineHost() = engine::Ref<engine::Component>(host); }
