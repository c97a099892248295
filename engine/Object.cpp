/*
 * Runs the life of game objects and components: creation, attachment, activation, re-parenting and
 * sibling order. Ownership lies in shared_ptr lists (a parent's children_ or a scene's roots_),
 * while parent_, owner_ and scene_ are plain back pointers. Attach, SetEnabled and
 * PropagateActivation share the awoken_ and enableSent_ flags and set them before calling a hook,
 * so a hook that re-enters this code does not get sent twice. Destruction is handed to the
 * Runtime.
 */
#include "engine/Object.h"

#include <algorithm>
#include <atomic>
#include <sstream>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"

namespace engine {

namespace {
// Ids start at 1 and count up without locking, so objects must be created on one thread.
uint64_t NextId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : id_(NextId()) {}

Object::~Object() {
  if (tweenList_) TweenManager::ForgetTarget(this);
}

// ---- Component --------------------------------------------------------------

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  // owner_ is null until Attach runs, so it is tested before it is followed.
  return enabled_ && owner_ && !IsDestroyed() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  if (!owner_ || IsDestroyed() || !owner_->activeInHierarchy()) return;
  // A hook may drop the last other reference to this component; keep holds it until the method
  // returns.
  auto keep = shared_from_this();
  if (v) {
    // awoken_ can still be false here when another component's hook enables this one during an
    // activation that has not reached it yet.
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Tested again because Awake may have disabled or destroyed the component.
    if (!enableSent_ && enabled_ && !IsDestroyed()) {
      enableSent_ = true;
      OnEnable();
    }
  } else if (enableSent_) {
    enableSent_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || IsDestroyed() || !owner_->activeInHierarchy()) {
    Log::Error("Routine couldn't be started because the game object '" + (owner_ ? owner_->name() : std::string("?")) +
               "' is inactive");
    return {};
  }
  return Runtime::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { Runtime::Current().routines().StopOwnedBy(this); }

// ---- GameObject -------------------------------------------------------------

GameObject::GameObject(Key, std::string name) : name_(std::move(name)), transform_(this) { isGameObject_ = true; }

GameObject::~GameObject() {
  if (routineList_) RoutineScheduler::ForgetOwner(this);
}

namespace {
uint64_t g_tagGeneration = 0;
}

void GameObject::SetTag(std::string t) {
  // Setting the same tag leaves the generation alone, so cached look-ups stay valid.
  if (t == tag_) return;
  tag_ = std::move(t);
  ++g_tagGeneration;
}

uint64_t GameObject::tagGeneration() { return g_tagGeneration; }

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  return CreateWithState(name, parent, true);
}

GameObject* GameObject::CreateInactive(const std::string& name, GameObject* parent) {
  return CreateWithState(name, parent, false);
}

GameObject* GameObject::CreateWithState(const std::string& name, GameObject* parent, bool active) {
  // one block for the object and its count (and the weak references' count)
  auto go = std::make_shared<GameObject>(Key{}, name);
  // Written directly, not through SetActive: there are no components yet to notify.
  go->activeSelf_ = active;
  Runtime& rt = Runtime::Current();
  if (parent) {
    go->parent_ = parent;
    go->scene_ = parent->scene_;
    parent->children_.push_back(go);
  } else {
    rt.AddRoot(rt.activeScene(), go);
  }
  return go.get();
}

// Walks up to the root on each call; a destroyed ancestor counts as inactive.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_ || g->destroyed_) return false;
  return true;
}

// The owner, the list entry and the registration are in place before Awake, so the hook can
// already reach its object and siblings. On an inactive object Awake waits for
// PropagateActivation.
void GameObject::Attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  components_.push_back(c);
  Runtime::Current().Register(c);
  if (!activeInHierarchy()) return;
  c->awoken_ = true;
  c->Awake();
  // Awake may have disabled or destroyed the component or deactivated the object. It may also have
  // switched itself off and on, in which case SetEnabled has already sent OnEnable.
  if (c->enabled_ && !c->enableSent_ && !c->IsDestroyed() && activeInHierarchy()) {
    c->enableSent_ = true;
    c->OnEnable();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  // Hooks run only when the effective state changes: activating a child under an inactive parent
  // just records the flag.
  if (was == now) return;
  auto keep = shared_from_this();
  PropagateActivation(now);
  if (!now) Runtime::Current().OnDeactivated(this);
}

void GameObject::PropagateActivation(bool nowActive) {
  // Iterates over a copy because hooks may add or remove components. One added meanwhile is woken
  // by Attach.
  std::vector<std::shared_ptr<Component>> comps = components_;
  for (auto& c : comps) {
    if (c->IsDestroyed() || destroyed_) continue;
    if (nowActive) {
      // A hook deactivated the object again. That nested SetActive has already sent the OnDisable
      // calls, so the remaining components and children are left alone.
      if (!activeInHierarchy()) return;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->enableSent_ && !c->IsDestroyed() && activeInHierarchy()) {
        c->enableSent_ = true;
        c->OnEnable();
      }
    } else if (c->enableSent_) {
      c->enableSent_ = false;
      c->OnDisable();
    }
  }
  // A child that is itself inactive does not change state, so its subtree is skipped. The parent_
  // test drops children that a hook moved elsewhere.
  std::vector<std::shared_ptr<GameObject>> kids = children_;
  for (auto& ch : kids)
    if (ch->activeSelf_ && !ch->destroyed_ && ch->parent_ == this) ch->PropagateActivation(nowActive);
}

// Hands the list's reference to keep before erasing, since it may be the last one. parent_ and
// scene_ are left for the caller to update.
void GameObject::DetachFromParentOrScene(std::shared_ptr<GameObject>& keep) {
  std::vector<std::shared_ptr<GameObject>>* list = nullptr;
  if (parent_) list = &parent_->children_;
  else if (scene_) list = &scene_->roots_;
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  if (it != list->end()) {
    keep = *it;
    list->erase(it);
  }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
      return;
    }
  bool was = activeInHierarchy();
  // The world pose depends on the parent chain, so it is read before parent_ changes.
  Vector3 world = transform_.position();
  Vector3 worldEuler = transform_.eulerAngles();
  Vector3 lossy = transform_.lossyScale();
  std::shared_ptr<GameObject> keep;
  DetachFromParentOrScene(keep);
  if (!keep) keep = shared_from_this();
  parent_ = newParent;
  transform_.ParentChanged();
  if (newParent) {
    newParent->children_.push_back(keep);
    SetScene(newParent->scene_);
  } else {
    // An object leaving its parent becomes a root of the scene it was in; the active scene serves
    // only when it had none.
    Scene* s = scene_ ? scene_ : Runtime::Current().activeScene();
    s->roots_.push_back(keep);
    SetScene(s);
  }
  if (worldPositionStays) {
    transform_.SetPosition(world);
    transform_.SetEulerAngles(worldEuler);
    Vector3 ps = newParent ? newParent->transform_.lossyScale() : Vector3{1, 1, 1};
    // World scale 6 under a parent scaled by 2 gives local scale 3. A zero parent scale gives 0
    // instead of a division by zero.
    transform_.SetLocalScale({ps.x != 0 ? lossy.x / ps.x : 0, ps.y != 0 ? lossy.y / ps.y : 0,
                              ps.z != 0 ? lossy.z / ps.z : 0});
  }
  // Compared last, so hooks see the final parent, scene and pose.
  bool now = activeInHierarchy();
  if (was != now) {
    PropagateActivation(now);
    if (!now) Runtime::Current().OnDeactivated(this);
  }
}

void GameObject::SetScene(Scene* s) {
  scene_ = s;
  for (auto& ch : children_) ch->SetScene(s);
}

// Each level compares direct children only. If the first "a" has no "b", the search for "a/b" goes
// on to the next sibling named "a".
GameObject* GameObject::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (const auto& ch : children_) {
    if (ch->destroyed_ || ch->name_ != head) continue;
    if (slash == std::string::npos) return ch.get();
    if (auto* r = ch->Find(path.substr(slash + 1))) return r;
  }
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  auto keep = *it;
  list->erase(it);
  // Clamped after the removal, so the size is the last valid slot: in a list of 4, index 9 becomes
  // 3.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, keep);
}

// The huge index relies on the clamp in SetSiblingIndex.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

// ---- free functions ---------------------------------------------------------

void Destroy(GameObject* obj) {
  if (obj) Runtime::Current().QueueDestroy(obj);
}
void Destroy(Component* c) {
  if (c) Runtime::Current().QueueDestroy(c);
}
void DestroyImmediate(GameObject* obj) {
  if (obj) Runtime::Current().DestroyNow(obj);
}
void KeepAlive(GameObject* obj) {
  if (!obj) return;
  Runtime& rt = Runtime::Current();
  // Moves the whole tree, because only roots are listed in a scene.
  GameObject* r = obj->root();
  Scene* keep = rt.keepAliveScene();
  if (r->scene() == keep) return;
  rt.MoveRoot(r, keep);
}

}  // namespace engine
