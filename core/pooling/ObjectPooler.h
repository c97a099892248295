#pragma once
// The one pooler of reusable objects, one pool per pooling key, and the
// player of the one-shot particle effects (one reused emitter per effect).
//
// Timing: an object given back joins its pool's queue at the pooler's next
// per-frame step (its Update), so a spawn before that step makes a fresh
// clone. Safety: an object destroyed while it waits is skipped; an object
// given back twice, or given back while it waits, is queued once; an owner
// that keeps a PooledRef can never give back an object that has since been
// handed to someone else.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Singleton.h"
#include "core/pooling/DataFx.h"
#include "core/pooling/PoolingObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ParticleEmitter.h"

// One pool: the queue of objects ready to be given out, the objects given
// back since the pooler's last step, and the template cloned when the queue
// is empty (the template of the spawn that made the pool).
class Pooling {
 public:
  explicit Pooling(std::string refPrefabs) : refPrefabs_(std::move(refPrefabs)) {}

  // The oldest live queued object, else a fresh clone of the template at the
  // scene root; nullptr when the template builds nothing poolable (logged).
  IPoolingObject* GetObject();
  // Appends to the release list.
  void SetObject(IPoolingObject* obj);
  // Moves the release list into the queue (skipping objects already queued or destroyed).
  void OnUpdate();
  // Destroys every queued object; the release list is left alone.
  void ClearPool();

  const std::string& refPrefabs() const { return refPrefabs_; }
  size_t QueuedCount() const { return pool.size(); }

 private:
  friend class ObjectPooler;
  struct Item {
    engine::Ref<engine::Component> component;
    IPoolingObject* obj = nullptr;
    bool alive() const { return component.Get() != nullptr; }
  };
  static Item MakeItem(IPoolingObject* obj);
  bool Holds(const IPoolingObject* obj) const;

  std::deque<Item> pool;
  std::vector<Item> cachedObj;
  std::string refPrefabs_;
};

template <typename T>
class PooledRef;

class ObjectPooler : public Singleton<ObjectPooler> {
 public:
  // Gives out an object of the template's pool under `parent` (none: the
  // scene root) at the parent's origin, keeping its world rotation and scale.
  template <typename T>
  static T* Spawn(const Prefab<T>& refPrefabs, engine::GameObject* parent = nullptr);
  // The same, then moves the (active) object to world position `pos`.
  template <typename T>
  static T* Spawn(const Prefab<T>& refPrefabs, engine::Vector3 pos, engine::GameObject* parent = nullptr);
  // Gives an object back; without a pooler nothing more happens.
  template <typename T>
  static void Despawn(T* obj);
  // Gives an object back for the borrower of `lending` only (see DespawnAs).
  template <typename T>
  static void Despawn(T* obj, uint32_t lending) {
    if (obj) obj->DespawnAs(lending);
  }

  // The pool lookup behind Spawn: the object is out when it returns.
  IPoolingObject* GetObject(const std::string& refPrefabs);
  // The release behind Despawn: an object whose key has no pool is destroyed.
  void DespawnObj(IPoolingObject* obj);
  void ClearAll();
  void ClearPool(const std::string& key);

  // Plays `emit` particles of the effect at world position `pos`, each with
  // start size `scale` and rotation `rotation` (degrees).
  void PlayGameFx(EAnimationEffectType fxType, engine::Vector3 pos, float scale, float rotation, int emit);

  // The pooling key of a template path; none when the path builds nothing poolable (logged).
  std::optional<std::string> PoolingKeyOf(const std::string& refPrefabs);
  // Whether `obj` is out in the lending `lending` (see PooledRef).
  static bool IsLent(const IPoolingObject* obj, uint32_t lending) {
    return obj && obj->lendState_ == IPoolingObject::LendState::Out && obj->lending_ == lending;
  }
  static uint32_t LendingOf(const IPoolingObject* obj) { return obj ? obj->lending_ : 0; }

  std::map<std::string, Pooling> dicPooling;
  std::map<EAnimationEffectType, engine::Ref<engine::ParticleEmitter>> dicEffectInUse;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend class Pooling;
  engine::GameObject* TemplateHolder();
  static void MarkOut(IPoolingObject* obj);

  std::map<std::string, std::string> templateKeys_;
  engine::Ref<engine::GameObject> templateHolder_;
};

// What an owner keeps of a spawned object: it reads as none, and gives
// nothing back, once the object has been given back or destroyed, even when
// the pooler has since handed the same object to another owner.
template <typename T>
class PooledRef {
 public:
  PooledRef() = default;
  explicit PooledRef(T* obj) : ref_(obj), lending_(ObjectPooler::LendingOf(obj)) {}
  T* Get() const {
    T* t = ref_.Get();
    return t && ObjectPooler::IsLent(t, lending_) ? t : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Gives the object back through its own Despawn, once.
  void Despawn() {
    if (T* t = Get()) t->DespawnAs(lending_);
    Reset();
  }
  void Reset() { ref_.Reset(); }

 private:
  engine::Ref<T> ref_;
  uint32_t lending_ = 0;
};

// ---- templates -------------------------------------------------------------

template <typename T>
T* ObjectPooler::Spawn(const Prefab<T>& refPrefabs, engine::GameObject* parent) {
  static_assert(std::is_base_of_v<IPoolingObject, T> && std::is_base_of_v<engine::Component, T>,
                "pooled objects are components implementing IPoolingObject");
  ObjectPooler* pooler = Instance();
  if (!pooler) {
    engine::Log::Error("ObjectPooler: no pooler in the loaded scenes to spawn '" + refPrefabs.path + "'");
    return nullptr;
  }
  IPoolingObject* obj = pooler->GetObject(refPrefabs.path);
  if (!obj) return nullptr;
  engine::GameObject* go = obj->GetGameObject();
  go->SetParent(parent, true);
  go->transform().SetLocalPosition({0, 0, 0});
  T* t = go->template GetComponent<T>();
  if (!t) {
    engine::Log::Error("ObjectPooler: template '" + refPrefabs.path + "' does not carry the requested component");
    go->SetActive(false);
    pooler->DespawnObj(obj);
    return nullptr;
  }
  t->OnSpawn();
  return t;
}

template <typename T>
T* ObjectPooler::Spawn(const Prefab<T>& refPrefabs, engine::Vector3 pos, engine::GameObject* parent) {
  T* t = Spawn(refPrefabs, parent);
  if (t) t->GetGameObject()->transform().SetPosition(pos);
  return t;
}

template <typename T>
void ObjectPooler::Despawn(T* obj) {
  ObjectPooler* pooler = Instance();
  if (!pooler) return;
  pooler->DespawnObj(obj);
}
