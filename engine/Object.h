#pragma once
// Game objects and components.
//
// A GameObject has a name, an active flag, a parent and children, a transform
// and components; it lives in a scene. Components get the lifecycle hooks in
// this order: Awake (at creation, or at the first activation of an object
// created inactive), OnEnable, Start (before its first Update), Update,
// LateUpdate, OnDisable, OnDestroy.
//
// Never keep a raw pointer to an object across frames: keep a Ref<T>, which
// reads as none once the object is destroyed.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Routine;
class RoutineHandle;
class TweenCore;
struct RoutineTask;
struct TweenTargetList;
struct OwnedTaskList;

// A liveness-checked reference to a game object or a component.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p);  // from a live object; nullptr gives none
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : weak_(o.weak_), ptr_(o.ptr_) {}

  T* Get() const;
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { weak_.reset(); ptr_ = nullptr; }

 private:
  template <typename U> friend class Ref;
  std::weak_ptr<void> weak_;
  T* ptr_ = nullptr;
};

class Object {
 public:
  virtual ~Object();
  uint64_t InstanceId() const { return id_; }
  bool IsDestroyed() const { return destroyed_; }

 protected:
  Object();

 private:
  friend class GameObject;
  friend class Runtime;
  friend class TweenManager;
  friend struct TweenTargetList;
  friend class RoutineScheduler;
  uint64_t id_;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool dying_ = false;
  bool isGameObject_ = false;  // else a component
  // The tweens whose target this is, linked through the tweens themselves
  // (the tween manager's index): killing them needs no look-up.
  TweenCore* tweenList_ = nullptr;
};

class Component : public Object, public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component's object. It runs at once up to
  // its first wait. Refused (logged, returns an empty handle) when the object
  // is inactive. The routine stops when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  template <typename T> T* GetComponent() const;

  // What the draw list makes of a component, without a dynamic_cast.
  enum class DrawRole : uint8_t { None, Renderer, SortingGroup, SpriteMask };
  DrawRole drawRole() const { return drawRole_; }

  // Classes looked up on every frame carry a bit (`kKindBit`, declared with
  // `using KindClass = <the class>`), so that GetComponent<T> and its kin
  // test a bit instead of a dynamic_cast. Subclasses share their base's bit.
  static constexpr uint16_t kRectTransformKind = 1 << 0, kCanvasKind = 1 << 1, kCanvasScalerKind = 1 << 2,
                            kCanvasGroupKind = 1 << 3, kGraphicKind = 1 << 4, kRectMask2DKind = 1 << 5,
                            kLayoutGroupKind = 1 << 6;
  uint16_t kindBits() const { return kinds_; }

 protected:
  void SetDrawRole(DrawRole r) { drawRole_ = r; }
  void AddKind(uint16_t bits) { kinds_ |= bits; }
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  // Private so that no override calls them: the runtime stops calling a hook
  // its class does not override after the first call.
  virtual void Update() { updateUnused_ = true; }
  virtual void LateUpdate() { lateUpdateUnused_ = true; }

  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable sent, OnDisable not yet
  bool updateUnused_ = false, lateUpdateUnused_ = false;
  DrawRole drawRole_ = DrawRole::None;
  uint16_t kinds_ = 0;
  uint32_t registryIndex_ = UINT32_MAX;  // its entry in the runtime's list, while listed
};

// T declares its own kind bit (not one inherited from a base class).
template <typename T>
concept HasOwnKindBit = requires {
  { T::kKindBit } -> std::convertible_to<uint16_t>;
  typename T::KindClass;
} && std::is_same_v<typename T::KindClass, std::remove_cv_t<T>>;

// c is a T (c is a live component's pointer).
template <typename T>
T* ComponentAs(Component* c) {
  if constexpr (HasOwnKindBit<T>) return (c->kindBits() & T::kKindBit) ? static_cast<T*>(c) : nullptr;
  else return dynamic_cast<T*>(c);
}

class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
 public:
  // Creates an object in the active scene (or under `parent`). Its components
  // wake as they are added when the object is active.
  static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
  // Creates an object that starts inactive (no component wakes until it is activated).
  static GameObject* CreateInactive(const std::string& name = "GameObject", GameObject* parent = nullptr);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t);
  // Changes whenever any object's tag changes (cached look-ups by tag check it).
  static uint64_t tagGeneration();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Re-parents; keeps the world position unless worldPositionStays is false.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // Finds a descendant by name or by a "a/b/c" path of child names.
  GameObject* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  GameObject* root();

  Scene* scene() const { return scene_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <typename T> T* GetComponent() const;
  template <typename T> std::vector<T*> GetComponents() const;
  // Calls fn(T*) for each live component of class T, without a vector.
  template <typename T, typename F> void ForEachComponent(F&& fn) const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Runtime;
  friend class Scene;
  friend class Component;
  friend class RoutineScheduler;
  friend struct OwnedTaskList;
  struct Key {  // only GameObject makes one (Create*)
    explicit Key() = default;
  };

 public:
  GameObject(Key, std::string name);

 private:
  static GameObject* CreateWithState(const std::string& name, GameObject* parent, bool active);
  void Attach(std::shared_ptr<Component> c);
  void PropagateActivation(bool nowActive);
  void DetachFromParentOrScene(std::shared_ptr<GameObject>& keep);
  void SetScene(Scene* s);

  // (what every frame's passes read of each object comes first)
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool childrenDirty_ = false;  // holds destroyed children until the destroy pass ends
  // The routines this object owns, linked through their tasks (the
  // scheduler's index): stopping them needs no look-up.
  RoutineTask* routineList_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::string name_;
  std::string tag_;
  Transform transform_;
  Scene* scene_ = nullptr;
};

// Destroys at the end of the frame (the usual way).
void Destroy(GameObject* obj);
void Destroy(Component* c);
// Destroys at once; references read as none on return.
void DestroyImmediate(GameObject* obj);
// Marks an object (its root, in fact) to survive scene loads.
void KeepAlive(GameObject* obj);

// ---- templates -------------------------------------------------------------

template <typename T>
Ref<T>::Ref(T* p) {
  if (!p) return;
  if constexpr (std::is_base_of_v<Component, T>) {
    weak_ = std::static_pointer_cast<void>(static_cast<Component*>(p)->shared_from_this());
  } else {
    static_assert(std::is_base_of_v<GameObject, T>, "Ref<T> holds game objects and components");
    weak_ = std::static_pointer_cast<void>(static_cast<GameObject*>(p)->shared_from_this());
  }
  ptr_ = p;
}

template <typename T>
T* Ref<T>::Get() const {
  if (!ptr_ || weak_.expired()) return nullptr;
  if (static_cast<const Object*>(ptr_)->IsDestroyed()) return nullptr;
  return ptr_;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  return out;
}

template <typename T, typename F>
void GameObject::ForEachComponent(F&& fn) const {
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = ComponentAs<T>(c.get())) fn(t);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& ch : children_)
    if (!ch->IsDestroyed())
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (const auto& ch : children_)
    if (!ch->IsDestroyed())
      for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (auto* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
