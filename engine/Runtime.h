#pragma once
// The runtime: one per process (tests make a fresh one per test). It owns the
// scenes, the frame clock, the routine scheduler, the event bus, timers,
// tweens and the preference store, and steps the frame:
//
//   1. time advances (fixed step headless, measured in a window)
//   2. frame hooks (HTTP polling and the like)
//   3. Start of components that have not started
//   4. Update
//   5. routines resume
//   6. timers, then tweens
//   7. LateUpdate
//   8. pending scene load happens
//   9. objects destroyed with Destroy() go; ended routines are freed
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SpareLists.h"

namespace engine {

class Scene;
class PrefStore;
class Assets;
class EventBus;
class TimerManager;
class TweenManager;
class Services;

// Frame time: game time follows the time scale, real time does not.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float s);
  static long long frameCount();
};

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  bool isLoaded() const { return loaded_; }

 private:
  friend class Runtime;
  friend class GameObject;
  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  bool loaded_ = false;
  bool rootsDirty_ = false;  // holds destroyed roots until the destroy pass ends
};

// Progress of an asynchronous scene load.
struct SceneLoad {
  std::string name;
  bool isDone = false;
  bool failed = false;
  float progress = 0.0f;
};

struct RuntimeOptions {
  float fixedDelta = 1.0f / 60.0f;  // real seconds per frame when stepped without a measured delta
  float maxDelta = 1.0f / 3.0f;     // a long frame counts as at most this much
  uint32_t seed = 12345;
  bool seedRandom = true;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* CurrentOrNull();
  // Runs `setup` in every runtime made from now on, at the end of its
  // construction (it is current then), and in the detached registry each time
  // that is emptied: for a test binary whose every run needs what the game's
  // composition registers, such as a layer's vocabulary. The registrations
  // themselves belong to each runtime.
  static void AddSetup(std::function<void()> setup);
  // Empties the detached service registry (engine/Services.h) and, with no
  // runtime current, runs the setups in it.
  static void ResetDetachedServices();

  // ---- frames
  void Step();                 // one frame of options.fixedDelta
  void Step(float realDelta);  // one frame of a measured real delta
  void StepFrames(int n);
  // Steps until `done` is true (checked after each frame) or maxFrames ran; true if done.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Runs `fn` at step 2 of every frame (from the next frame when added by a
  // hook; not any more once removed); returns an id for RemoveFrameHook.
  int AddFrameHook(std::function<void()> fn);
  void RemoveFrameHook(int id);

  // ---- scenes
  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Single-mode asynchronous load: the current scene is unloaded and the new
  // one built at step 8 of the next frame; keep-alive objects stay.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  // Builds a scene at once (tests, the first scene).
  void LoadSceneNow(const std::string& name);
  Scene* activeScene() const { return active_; }
  Scene* keepAliveScene() const { return keepAlive_.get(); }
  std::vector<Scene*> loadedScenes() const;
  void loadedScenes(std::vector<Scene*>& out) const;  // into a kept vector

  // ---- templates ("prefabs"): builders registered by path, built on demand
  using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;
  void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  bool HasTemplate(const std::string& path) const;
  // Builds a fresh copy; nullptr (and nothing logged) when no template has the path.
  GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

  // ---- finding objects
  // Components of class T (or derived) on objects active in the hierarchy, in creation order.
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  // The same into a kept vector (emptied first).
  template <typename T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  GameObject* FindObject(const std::string& name) const;

  // ---- services
  // The registry of this runtime's services (engine/Services.h): made with
  // the runtime and emptied when it goes.
  Services& services() { return *services_; }
  RoutineScheduler& routines() { return *routines_; }
  EventBus& events() { return *events_; }
  TimerManager& timers() { return *timers_; }
  TweenManager& tweens() { return *tweens_; }
  // The key-value preference store (in memory until one is set).
  PrefStore& prefs() { return *prefs_; }
  void SetPrefStore(std::unique_ptr<PrefStore> store);
  // Configuration assets and other files under the asset root.
  Assets& assets() { return *assets_; }
  void SetAssets(std::unique_ptr<Assets> assets);

  const RuntimeOptions& options() const { return options_; }

  // Internal: used by GameObject/Component.
  void Register(const std::shared_ptr<Component>& c);
  void QueueDestroy(Object* o);
  void DestroyNow(GameObject* obj);
  void DestroyNow(Component* c);
  void AddRoot(Scene* s, std::shared_ptr<GameObject> obj);
  void MoveRoot(GameObject* root, Scene* to);
  void OnDeactivated(GameObject* obj);

  // Frame clock state (read through Time).
  struct Clock {
    float delta = 0, unscaledDelta = 0, timeScale = 1;
    double time = 0, unscaledTime = 0;
    long long frame = 0;
  } clock;

 private:
  void RunFrameHooks();
  void RunStartPass();
  void RunUpdatePass(bool late);
  void ProcessSceneLoad();
  void ProcessDestroyQueue();
  // Destroys a subtree; without detachNow it stays in its parent's (or
  // scene's) list until RemoveDetached, so a pass over many objects costs
  // each list one sweep instead of one erase per object.
  void DestroyTree(GameObject* obj, bool detachNow);
  void RemoveDetached();
  void UnloadScene(Scene* s);
  void Compact();
  void Unregister(Component* c);
  void DropStarted();

  RuntimeOptions options_;
  std::unique_ptr<Services> services_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::map<std::string, TemplateBuilder> templates_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keepAlive_;
  Scene* active_ = nullptr;
  std::shared_ptr<SceneLoad> pendingLoad_;
  long long pendingLoadFrame_ = 0;
  size_t destroyedSinceCompact_ = 0;
  // Every component in creation order, with what its class leaves out (a
  // hook not overridden is skipped after its first call).
  // `raw` is read only while `ref` has not expired (the passes lock only the
  // components they call); a destroyed component's entry is emptied at once
  // (both null) and leaves at the next compaction.
  struct Registered {
    std::weak_ptr<Component> ref;
    Component* raw = nullptr;
    bool noUpdate = false, noLateUpdate = false;
  };
  std::vector<Registered> components_;
  std::vector<Registered> unstarted_;  // creation order
  struct Queued {
    std::weak_ptr<Object> ref;
    const void* block = nullptr;  // only to fetch it ahead
  };
  std::vector<Queued> destroyQueue_, spareQueue_;
  SpareLists<std::shared_ptr<GameObject>> subtreePool_;
  SpareLists<std::shared_ptr<Component>> componentPool_;
  std::vector<std::shared_ptr<GameObject>> dirtyParents_;
  // Each hook's function stays where it is while hooks are added; one
  // removed during the hooks' turn is skipped and leaves the list after it.
  struct FrameHook {
    int id = 0;  // 0: removed
    std::unique_ptr<std::function<void()>> fn;
  };
  std::vector<FrameHook> frameHooks_;
  bool inHooks_ = false;
  int nextHookId_ = 1;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<EventBus> events_;
  std::unique_ptr<TimerManager> timers_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Assets> assets_;
  Runtime* previous_ = nullptr;
};

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  FindObjectsOfType(out, includeInactive);
  return out;
}

template <typename T>
void Runtime::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  for (const auto& r : components_) {
    auto c = r.ref.lock();
    if (!c || c->IsDestroyed()) continue;
    auto* t = ComponentAs<T>(c.get());
    if (!t) continue;
    if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
    out.push_back(t);
  }
}

template <typename T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
  for (const auto& r : components_) {
    auto c = r.ref.lock();
    if (!c || c->IsDestroyed()) continue;
    auto* t = ComponentAs<T>(c.get());
    if (t && (includeInactive || c->gameObject()->activeInHierarchy())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  return Runtime::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
