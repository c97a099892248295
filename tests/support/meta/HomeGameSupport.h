#pragma once
// The game's layers put together as the composition does (outside services
// at their local defaults), started on saved records, headless, up to the
// home screen's end-of-day step; helpers to find the home screen's pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "core/ui/UIManager.h"
#include "engine/Assets.h"
#include "engine/Headless.h"
#include "engine/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "app/AppLayer.h"
#include "burger/BurgerLayer.h"
#include "gameplay/GameplayLayer.h"
#include "meta/MetaLayer.h"
#include "meta/home/UiHome.h"
#include "platform/Services.h"

namespace hometest {

inline std::string DayRecord(int dayCompleted) {
  return "{\"dicAchivementProgress\":{\"DayCompleted\":" + std::to_string(dayCompleted) + "}}";
}
inline const char* kFrierBought = "{\"lstUpgradePurchased\":[\"FirstFrier\"]}";
inline const char* kRatingShown = "{\"showRating\":true}";

// A copy of the shipped assets with the build type changed (1 = Dev).
class BuildAssets {
 public:
  explicit BuildAssets(int buildType) {
    dir_ = std::filesystem::temp_directory_path() /
           ("cg-build-" + std::to_string(::getpid()) + "-" + std::to_string(buildType));
    std::filesystem::remove_all(dir_);
    std::filesystem::copy(engine::Assets::ResolveRoot(), dir_, std::filesystem::copy_options::recursive);
    std::ofstream(dir_ / "data" / "BuildVersion.json")
        << "{\"version\":1,\"buildType\":" << buildType << ",\"platform\":2,\"storeUrl\":\"https://example.test/app\"}";
  }
  ~BuildAssets() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

class HomeGame {
 public:
  explicit HomeGame(const std::map<std::string, std::string>& records,
                    std::optional<std::filesystem::path> assets = std::nullopt) {
    auto store = std::make_unique<engine::MemoryPrefStore>();
    for (const auto& [key, text] : records) store->Set(key, text);
    runner.runtime().SetPrefStore(std::move(store));
    if (assets) runner.runtime().SetAssets(std::make_unique<engine::Assets>(*assets));
    RegisterAppLayer(runner.runtime());
    RegisterGameplayLayer(runner.runtime());
    RegisterBurgerLayer(runner.runtime());
    RegisterMetaLayer(runner.runtime());
    runner.Boot(kFirstScene);
  }
  ~HomeGame() = default;

  bool RunUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  void RunSeconds(float s) { runner.RunSeconds(s); }
  // Up to the end of the home set-up (the end-of-day step has run).
  bool ArriveHome() {
    return RunUntil([] {
      GameManager* gm = GameManager::Instance();
      UIManager* ui = UIManager::Instance();
      return gm && gm->GameState() == EGameState::Home && ui && ui->Initialized();
    });
  }
  // The "Main UI" scene is up, before its end-of-day step.
  bool HomeSceneLoaded() {
    return RunUntil([] {
      engine::Scene* s = engine::Runtime::Current().activeScene();
      return s && s->name() == Constant::SCENE_MAIN_UI && UiHome::Current();
    });
  }
  UiHome* Home() { return UiHome::Current(); }
  engine::GameObject* Find(const std::string& path) {
    UiHome* home = Home();
    return home ? home->gameObject()->Find(path) : nullptr;
  }
  template <typename T>
  T* Button(const std::string& name) {
    engine::GameObject* go = Find("Main Panel/" + name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The popup of that template when it was created in this scene.
  template <typename T = UIBase>
  T* Popup(const std::string& name) {
    UIManager* m = UIManager::Instance();
    if (!m) return nullptr;
    auto it = m->dicUsedUI.find(name);
    return it != m->dicUsedUI.end() ? dynamic_cast<T*>(it->second.Get()) : nullptr;
  }
  bool IsOpen(const std::string& name) {
    UIBase* p = Popup(name);
    return p && p->IsOpen();
  }
  void Click(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }

  engine::HeadlessRunner runner;
};

}  // namespace hometest
