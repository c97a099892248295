/*
 * Drives the engine frame by frame and owns what a frame works on: the clock, scenes, component
 * registry, services, routines, timers and tweens. Step advances the clock and runs the passes in
 * a fixed order, ending with scene loading, destruction and collection. Components are entered in
 * two lists, one for starting and one for updating; destruction empties their registry slot and a
 * later compaction closes the gaps, so indices hold still during a pass. Runtimes nest: a new one
 * becomes current and its destructor restores the one before, so they must end in reverse order of
 * creation.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/DropEach.h"
#include "engine/Events.h"
#include "engine/Fetch.h"
#include "engine/Http.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/Timers.h"
#include "engine/Tween.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// A function-local static is built on first use, so AddSetup works even from static initialisers
// of other source files, whatever their order.
std::vector<std::function<void()>>& Setups() {
  static std::vector<std::function<void()>> setups;
  return setups;
}
}  // namespace

// The setup is kept as well as run, because each new runtime starts with fresh services and has to
// run it again.
void Runtime::AddSetup(std::function<void()> setup) {
  Setups().push_back(setup);
  setup();  // in the current runtime, or the detached registry
}

void Runtime::ResetDetachedServices() {
  Services::Detached().Clear();
  // With a runtime current, the setups would register there and not in the detached registry, so
  // they are skipped.
  if (!g_current)
    for (const auto& setup : Setups()) setup();
}

// ---- Time -------------------------------------------------------------------

float Time::deltaTime() { return Runtime::Current().clock.delta; }
float Time::unscaledDeltaTime() { return Runtime::Current().clock.unscaledDelta; }
float Time::time() { return static_cast<float>(Runtime::Current().clock.time); }
float Time::unscaledTime() { return static_cast<float>(Runtime::Current().clock.unscaledTime); }
double Time::timeAsDouble() { return Runtime::Current().clock.time; }
double Time::unscaledTimeAsDouble() { return Runtime::Current().clock.unscaledTime; }
float Time::timeScale() { return Runtime::Current().clock.timeScale; }
// Takes effect at the next Step, since the current frame's delta is already computed.
void Time::SetTimeScale(float s) { Runtime::Current().clock.timeScale = s < 0 ? 0 : s; }
long long Time::frameCount() { return Runtime::Current().clock.frame; }

// ---- Runtime ----------------------------------------------------------------

Runtime::Runtime(RuntimeOptions options)
    : options_(options),
      services_(std::make_unique<Services>()),
      routines_(std::make_unique<RoutineScheduler>()),
      events_(std::make_unique<EventBus>()),
      timers_(std::make_unique<TimerManager>()),
      tweens_(std::make_unique<TweenManager>()),
      prefs_(std::make_unique<MemoryPrefStore>()),
      assets_(std::make_unique<Assets>()) {
  // Runs before g_current changes: with no outer runtime the setups refill the detached registry
  // here, and fill this runtime's own services at the end of the constructor.
  ResetDetachedServices();
  previous_ = g_current;
  g_current = this;
  if (options_.seedRandom) Random::InitState(options_.seed);
  // Kept outside scenes_, so a scene load, which unloads everything in that list, leaves it alone.
  keepAlive_ = std::make_unique<Scene>("DontDestroyOnLoad");
  keepAlive_->loaded_ = true;
  scenes_.push_back(std::make_unique<Scene>("Untitled"));
  active_ = scenes_.back().get();
  active_->loaded_ = true;
  for (const auto& setup : Setups()) setup();
}

Runtime::~Runtime() {
  // Tear down while this runtime is still current, so hooks can reach it.
  for (auto& s : scenes_) UnloadScene(s.get());
  UnloadScene(keepAlive_.get());
  // Unloading the scenes stops routines that have an owner; this reaches the ownerless ones too.
  // Their frames are freed before the services are cleared, so destructors of their locals can
  // still use them.
  routines_->StopAll();
  routines_->Collect();
  tweens_->KillAll(false);
  services_->Clear();
  events_->Clear();
  // Comes before the reset, which looks at g_current to decide whether the detached registry needs
  // its setups again.
  g_current = previous_;
  ResetDetachedServices();
}

void Runtime::SetPrefStore(std::unique_ptr<PrefStore> store) {
  // A null store selects the in-memory one, so prefs_ is not left empty.
  prefs_ = store ? std::move(store) : std::make_unique<MemoryPrefStore>();
}

void Runtime::SetAssets(std::unique_ptr<Assets> assets) {
  assets_ = assets ? std::move(assets) : std::make_unique<Assets>();
}

Runtime& Runtime::Current() {
  if (!g_current) {
    Log::Error("No engine runtime exists");
    std::abort();
  }
  return *g_current;
}

Runtime* Runtime::CurrentOrNull() { return g_current; }

void Runtime::Step() { Step(options_.fixedDelta); }

// Runs one frame. Hooks and starts come before updates, routines resume between Update and
// LateUpdate, and objects queued for destruction during the passes go near the end.
void Runtime::Step(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  // Limits the jump after a stall for both clocks: with maxDelta 0.1, a 2 second gap advances
  // unscaled time by 0.1, and game time by 0.05 at time scale 0.5.
  if (realDelta > options_.maxDelta) realDelta = options_.maxDelta;
  clock.frame += 1;
  clock.unscaledDelta = realDelta;
  clock.delta = realDelta * clock.timeScale;
  clock.unscaledTime += realDelta;
  clock.time += static_cast<double>(clock.delta);

  if (auto* http = services_->Find<HttpClient>()) http->Poll();  // replies are handled here, on the main thread
  RunFrameHooks();
  RunStartPass();
  RunUpdatePass(false);
  // A routine's exception is held back so that timers, tweens, LateUpdate and destruction still
  // complete this frame; it is rethrown as the last step.
  std::exception_ptr routineError;
  try {
    routines_->ResumePass(clock.frame, clock.time, clock.unscaledTime);
  } catch (...) {
    routineError = std::current_exception();
  }
  timers_->Update(clock.time, clock.unscaledTime);
  tweens_->Update(clock.delta, clock.unscaledDelta, clock.frame);
  RunUpdatePass(true);
  ProcessSceneLoad();
  ProcessDestroyQueue();
  // Second collection of the frame, for routines that ended after the resume pass, such as those
  // whose owner was just destroyed.
  routines_->Collect();
  if (routineError) std::rethrow_exception(routineError);
}

void Runtime::StepFrames(int n) {
  for (int i = 0; i < n; ++i) Step();
}

// The condition is asked before each frame and once after the last, so maxFrames of 0 runs no
// frame but still gives its answer.
bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

int Runtime::AddFrameHook(std::function<void()> fn) {
  int id = nextHookId_++;
  // The function is held through a pointer so that its address stays put when the vector grows,
  // which happens if a running hook adds another.
  frameHooks_.push_back({id, std::make_unique<std::function<void()>>(std::move(fn))});
  return id;
}

void Runtime::RemoveFrameHook(int id) {
  // An id of 0 marks a removed entry, so it cannot name a hook.
  if (id == 0) return;
  for (auto& h : frameHooks_)
    if (h.id == id) h.id = 0;
  // While hooks run, entries are only marked: erasing would destroy a function that may be
  // executing and shift the indices of the loop.
  if (!inHooks_) std::erase_if(frameHooks_, [](const FrameHook& h) { return h.id == 0; });
}

void Runtime::RunFrameHooks() {
  // Those added meanwhile wait for the next frame; those removed are skipped.
  struct Turn {
    Runtime& rt;
    bool outer;
    // As a destructor this also runs when a hook throws. A hook may itself step the runtime; the
    // inner run then leaves the flag and the erasing to the outermost one.
    ~Turn() {
      if (!outer) return;
      rt.inHooks_ = false;
      std::erase_if(rt.frameHooks_, [](const FrameHook& h) { return h.id == 0; });
    }
  } turn{*this, !inHooks_};
  inHooks_ = true;
  const size_t n = frameHooks_.size();
  for (size_t i = 0; i < n && i < frameHooks_.size(); ++i) {
    if (frameHooks_[i].id == 0) continue;
    std::function<void()>& fn = *frameHooks_[i].fn;
    fn();
  }
}

void Runtime::RunStartPass() {
  // Only components not started yet; those registered meanwhile wait for the next pass.
  const size_t n = unstarted_.size();
  bool started = false;
  for (size_t i = 0; i < n; ++i) {
    // The raw pointer may be read only after this test, since an expired entry's component is
    // gone.
    if (unstarted_[i].ref.expired()) continue;
    Component* raw = unstarted_[i].raw;
    // A component that is inactive or disabled stays in the list and is tried again next frame.
    if (raw->started_ || !raw->isActiveAndEnabled()) continue;
    auto c = unstarted_[i].ref.lock();
    // Set before the call, so that a Start which throws or steps the runtime is not run a second
    // time.
    c->started_ = true;
    started = true;
    c->Start();
  }
  if (started) DropStarted();
}

void Runtime::DropStarted() {
  // The expired test must come first, because the other two read through the raw pointer.
  std::erase_if(unstarted_, [](const Registered& r) { return r.ref.expired() || r.raw->started_ || r.raw->IsDestroyed(); });
}

void Runtime::RunUpdatePass(bool late) {
  // Components registered during the pass lie beyond n and wait for a later one.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    const Registered& r = components_[i];
    if (late ? r.noLateUpdate : r.noUpdate) continue;
    // An unregistered entry has a null raw pointer and an empty reference, so the expired test
    // also guards against null.
    if (r.ref.expired() || !r.raw->started_ || !r.raw->isActiveAndEnabled()) continue;
    // Holds the component alive through its own hook, even if the hook destroys it.
    auto c = r.ref.lock();
    // (the hook may register components: the entry is looked up again after it)
    if (late) {
      c->LateUpdate();
      if (c->lateUpdateUnused_) components_[i].noLateUpdate = true;
    } else {
      c->Update();
      if (c->updateUnused_) components_[i].noUpdate = true;
    }
  }
}

// ---- scenes -----------------------------------------------------------------

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }

bool Runtime::HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoad>();
  op->name = name;
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    op->failed = true;
    op->isDone = true;
    return op;
  }
  pendingLoad_ = op;
  // The load waits for a later frame than the request: asked for during frame 10, it is passed
  // over at the end of 10 and done at the end of 11.
  pendingLoadFrame_ = clock.frame;
  return op;
}

void Runtime::LoadSceneNow(const std::string& name) {
  auto it = sceneBuilders_.find(name);
  if (it == sceneBuilders_.end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return;
  }
  // Single mode: every loaded scene but the keep-alive one goes.
  std::vector<std::unique_ptr<Scene>> old;
  // The old scenes leave the list before their hooks run, so lookups made from OnDestroy no longer
  // find them. With no active scene, roots added meanwhile without a scene go to the keep-alive
  // one.
  old.swap(scenes_);
  active_ = nullptr;
  for (auto& s : old) UnloadScene(s.get());
  scenes_.push_back(std::make_unique<Scene>(name));
  active_ = scenes_.back().get();
  // The scene is active before its builder runs, so roots added without a scene land in it.
  active_->loaded_ = true;
  // A copy is run because the builder may register the same name again, which would replace the
  // stored function during its own call.
  SceneBuilder builder = it->second;
  builder(*active_);
}

void Runtime::ProcessSceneLoad() {
  if (!pendingLoad_ || pendingLoadFrame_ >= clock.frame) return;
  auto op = pendingLoad_;
  // Cleared before loading, so a request made by the builder or a teardown hook is kept for a
  // later frame.
  pendingLoad_.reset();
  LoadSceneNow(op->name);
  op->progress = 1.0f;
  op->isDone = true;
}

void Runtime::UnloadScene(Scene* s) {
  s->loaded_ = false;
  // Walks a copy, because hooks may add or detach roots and so change the scene's own list.
  std::vector<std::shared_ptr<GameObject>> roots = s->roots_;
  for (auto& r : roots) DestroyTree(r.get(), false);
  RemoveDetached();
  // During a scene load this scene is already out of scenes_, where RemoveDetached does not reach
  // it, so its roots are dropped here.
  s->roots_.clear();
  s->rootsDirty_ = false;
}

std::vector<Scene*> Runtime::loadedScenes() const {
  std::vector<Scene*> out;
  loadedScenes(out);
  return out;
}

void Runtime::loadedScenes(std::vector<Scene*>& out) const {
  out.clear();
  for (const auto& s : scenes_) out.push_back(s.get());
  out.push_back(keepAlive_.get());
}

void Runtime::AddRoot(Scene* s, std::shared_ptr<GameObject> obj) {
  if (!obj) return;
  if (!s) s = active_ ? active_ : keepAlive_.get();
  obj->scene_ = s;
  s->roots_.push_back(std::move(obj));
}

void Runtime::MoveRoot(GameObject* root, Scene* to) {
  // Carries the owning reference from the old list to the new one, so the object is not freed in
  // between.
  std::shared_ptr<GameObject> keep;
  root->DetachFromParentOrScene(keep);
  if (!keep) return;
  root->SetScene(to);
  to->roots_.push_back(std::move(keep));
}

// Searches depth first, a parent before its children, in the loaded scenes and then the keep-alive
// one. An inactive object hides everything below it.
GameObject* Runtime::FindObject(const std::string& name) const {
  std::function<GameObject*(const std::vector<std::shared_ptr<GameObject>>&)> walk =
      [&](const std::vector<std::shared_ptr<GameObject>>& list) -> GameObject* {
    for (const auto& g : list) {
      if (g->IsDestroyed() || !g->activeSelf()) continue;
      if (g->name() == name) return g.get();
      if (auto* r = walk(g->children())) return r;
    }
    return nullptr;
  };
  for (const auto& s : scenes_)
    if (auto* r = walk(s->roots_)) return r;
  return walk(keepAlive_->roots_);
}

// ---- templates --------------------------------------------------------------

void Runtime::RegisterTemplate(const std::string& path, TemplateBuilder builder) { templates_[path] = std::move(builder); }

bool Runtime::HasTemplate(const std::string& path) const { return templates_.count(path) > 0; }

// An unknown path returns null without logging, so the caller has to check.
GameObject* Runtime::Instantiate(const std::string& path, GameObject* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) return nullptr;
  TemplateBuilder b = it->second;
  return b(parent);
}

// ---- lifecycle plumbing -----------------------------------------------------

void Runtime::Register(const std::shared_ptr<Component>& c) {
  // The index must match the component's place in components_: Unregister finds the entry by it,
  // and Compact rewrites it when entries move.
  c->registryIndex_ = static_cast<uint32_t>(components_.size());
  components_.push_back({c, c.get()});
  unstarted_.push_back({c, c.get()});
}

void Runtime::Unregister(Component* c) {
  // (while the destroy pass holds the component: its block can go as soon as
  // its object lets it go, and the compaction need not read it again)
  const uint32_t i = c->registryIndex_;
  // A component already unregistered has UINT32_MAX here, which fails the range test, so a second
  // call does nothing.
  if (i >= components_.size() || components_[i].raw != c) return;
  // The slot is emptied, not erased, because an update pass may be walking the list by index.
  components_[i].ref.reset();
  components_[i].raw = nullptr;
  c->registryIndex_ = UINT32_MAX;
}

namespace {
// An object's block, as far as the passes read it.
void FetchObject(const void* o) { FetchShared(o, sizeof(GameObject)); }
}  // namespace

void Runtime::QueueDestroy(Object* o) {
  // The flags keep an object from being queued twice.
  if (o->destroyed_ || o->destroyQueued_) return;
  o->destroyQueued_ = true;
  if (o->isGameObject_) {
    auto* g = static_cast<GameObject*>(o);
    destroyQueue_.push_back({std::static_pointer_cast<Object>(g->shared_from_this()), g});
  } else {
    auto* c = static_cast<Component*>(o);
    destroyQueue_.push_back({std::static_pointer_cast<Object>(c->shared_from_this()), c});
  }
}

void Runtime::ProcessDestroyQueue() {
  // Destroying may queue more; run until the queue is empty.
  int rounds = 0;
  // The limit stops hooks that keep queueing from holding up the frame; after 64 rounds, what
  // remains waits for the next call.
  while (!destroyQueue_.empty() && rounds++ < 64) {
    // the two queues' storage is kept from frame to frame
    std::vector<Queued> queue;
    // After both swaps queue holds the work and destroyQueue_ the spare storage, so hooks can
    // queue more without touching the list being walked.
    queue.swap(spareQueue_);
    queue.swap(destroyQueue_);
    for (size_t k = 0; k < queue.size(); ++k) {
      if (k + kFetchNear < queue.size()) FetchObject(queue[k + kFetchNear].block);
      auto o = queue[k].ref.lock();
      queue[k].ref.reset();  // (while its count is at hand)
      // Skips an object that an earlier entry already destroyed, for instance as part of its
      // parent's tree.
      if (!o || o->destroyed_) continue;
      if (o->isGameObject_) DestroyTree(static_cast<GameObject*>(o.get()), false);
      else DestroyNow(static_cast<Component*>(o.get()));
    }
    queue.clear();
    spareQueue_.swap(queue);
    RemoveDetached();
  }
  if (destroyedSinceCompact_ > 0) Compact();
}

namespace {
void CollectSubtree(GameObject* g, std::vector<std::shared_ptr<GameObject>>& out) {
  // The shared references keep the whole tree alive until DestroyTree is done with it. Parents
  // come before their children.
  out.push_back(g->shared_from_this());
  for (const auto& ch : g->children()) CollectSubtree(ch.get(), out);
}
}  // namespace

void Runtime::DestroyNow(GameObject* obj) { DestroyTree(obj, true); }

namespace {

// Drops the destroyed objects of a list, keeping the order of the rest: each
// is freed at its turn, with its components (fetched ahead).
void SweepDestroyed(std::vector<std::shared_ptr<GameObject>>& list) {
  DropEach(
      list,
      [&](size_t i) {
        const size_t n = list.size();
        // Fetches in stages, as each needs the one before: the object's block far ahead, its
        // component array nearer, and the components themselves one step ahead.
        if (i + kFetchFar < n) FetchObject(list[i + kFetchFar].get());
        if (i + kFetchNear < n && list[i + kFetchNear]->IsDestroyed()) {
          const auto& comps = list[i + kFetchNear]->components();
          Fetch(comps.data(), comps.size() * sizeof(comps[0]));
        }
        if (i + 1 < n && list[i + 1]->IsDestroyed())
          for (const auto& c : list[i + 1]->components()) FetchShared(c.get(), 112);
      },
      [](const GameObject& g) { return g.IsDestroyed(); });
}
}  // namespace

void Runtime::RemoveDetached() {
  std::vector<std::shared_ptr<GameObject>> parents;
  // The shared references keep a parent alive while its children are swept, even if it was
  // destroyed too. Flags are cleared before sweeping, so a destruction set off by a destructor
  // marks the parent again.
  parents.swap(dirtyParents_);
  for (auto& p : parents) {
    p->childrenDirty_ = false;
    SweepDestroyed(p->children_);
  }
  auto sweep = [&](Scene* s) {
    if (!s || !s->rootsDirty_) return;
    s->rootsDirty_ = false;
    SweepDestroyed(s->roots_);
  };
  for (auto& s : scenes_) sweep(s.get());
  sweep(keepAlive_.get());
}

// Destroys an object with everything below it. All OnDisable calls come before the first
// OnDestroy, and the destroyed flags are set after both, so hooks do not find half of the tree
// marked as gone.
void Runtime::DestroyTree(GameObject* obj, bool detachNow) {
  if (!obj || obj->destroyed_ || obj->dying_) return;
  // Scratch lists come from a pool (a hook may destroy more meanwhile).
  std::vector<std::shared_ptr<GameObject>> subtree = subtreePool_.Take();
  std::vector<std::shared_ptr<Component>> comps = componentPool_.Take();
  CollectSubtree(obj, subtree);
  // Marked before any hook runs: a hook that destroys an object of this tree again returns at the
  // test above.
  for (auto& g : subtree) g->dying_ = true;
  // OnDisable for what was enabled, then OnDestroy for what woke (each over
  // the components the object had when its turn came).
  for (auto& g : subtree) {
    // A copy, since a hook may add or remove components while the loop runs.
    comps.assign(g->components_.begin(), g->components_.end());
    for (auto& c : comps)
      if (c->enableSent_) {
        // Cleared first, so OnDisable is not sent again if the hook leads back here.
        c->enableSent_ = false;
        c->OnDisable();
      }
  }
  for (auto& g : subtree) {
    comps.assign(g->components_.begin(), g->components_.end());
    for (auto& c : comps)
      if (c->awoken_ && !c->destroyed_) {
        c->dying_ = true;
        c->OnDestroy();
      }
  }
  componentPool_.Give(comps);
  for (auto& g : subtree) {
    g->destroyed_ = true;
    for (auto& c : g->components_) {
      c->destroyed_ = true;
      Unregister(c.get());
    }
  }
  // Has to follow the destroyed flags: the scheduler frees frames at once only for destroyed
  // objects. The components still live here, held by their objects, so destructors in those frames
  // can use them.
  routines_->StopOwnedBy(obj);
  for (auto& g : subtree) {
    tweens_->Kill(g.get(), false);
    for (auto& c : g->components_) tweens_->Kill(c.get(), false);
  }
  if (detachNow) {
    std::shared_ptr<GameObject> keep;
    obj->DetachFromParentOrScene(keep);
  } else if (GameObject* p = obj->parent_) {
    // The parent is listed once however many children go, so destroying 100 siblings in one round
    // costs one sweep, not 100 erasures.
    if (!p->childrenDirty_) {
      p->childrenDirty_ = true;
      dirtyParents_.push_back(p->shared_from_this());
    }
  } else if (obj->scene_) {
    obj->scene_->rootsDirty_ = true;
  }
  destroyedSinceCompact_ += subtree.size();
  subtreePool_.Give(subtree);
}

void Runtime::DestroyNow(Component* c) {
  if (!c || c->destroyed_ || c->dying_) return;
  // Keeps the component alive after its object's list lets it go below.
  auto keep = c->shared_from_this();
  c->dying_ = true;
  if (c->enableSent_) {
    c->enableSent_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  // Set before StopOwnedBy, which frees a component's frames at once only when it is destroyed.
  c->destroyed_ = true;
  Unregister(c);
  routines_->StopOwnedBy(c);
  tweens_->Kill(c, false);
  if (GameObject* g = c->owner_) {
    auto& v = g->components_;
    v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
  }
  destroyedSinceCompact_ += 1;
}

// To be called once the object reads as inactive: the scheduler stops only tasks whose owner is
// gone or inactive, here and in the objects below.
void Runtime::OnDeactivated(GameObject* obj) { routines_->StopOwnedBy(obj); }

// Closes the gaps in the registry, keeping the order. With slot 1 of four empty, the entries at 2
// and 3 move to 1 and 2 and their indices are rewritten to match. It moves entries, so it must not
// run during an update pass.
void Runtime::Compact() {
  const size_t n = components_.size();
  size_t w = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i + kFetchFar < n && components_[i + kFetchFar].raw) FetchShared(components_[i + kFetchFar].raw, 48);
    Registered& r = components_[i];
    if (!r.raw || r.ref.expired() || r.raw->IsDestroyed()) continue;
    if (w != i) {
      components_[w] = std::move(r);
      components_[w].raw->registryIndex_ = static_cast<uint32_t>(w);
    }
    ++w;
  }
  components_.resize(w);
  DropStarted();
  destroyedSinceCompact_ = 0;
}

}  // namespace engine
