#pragma once
// The pooling contract: everything that ObjectPooler hands out and takes back
// implements IPoolingObject; PoolingObject is the usual component base.
//
// A pooled template ("prefab") is a path registered with
// Runtime::RegisterTemplate (Prefab<T>); its builder must build under the
// parent it is given. The pooler clones a template by building its path again,
// and reads a template's pooling key from one copy built under an inactive
// holder (so nothing of it wakes) and removed at once.
#include <cstdint>
#include <string>

#include "engine/Object.h"

// A template path whose built root carries a T.
template <typename T>
struct Prefab {
  std::string path;
  Prefab() = default;
  explicit Prefab(std::string p) : path(std::move(p)) {}
  bool empty() const { return path.empty(); }
};

class IPoolingObject {
 public:
  virtual ~IPoolingObject() = default;
  // The object that is placed, activated and destroyed for it.
  virtual engine::GameObject* GetGameObject() = 0;
  // Called when the object is given out.
  virtual void OnSpawn() = 0;
  // Called by the owner to give the object back.
  virtual void Despawn() = 0;
  // Selects the pool.
  virtual std::string GetPoolingKey() = 0;

  // The lending the object is in; it changes at every spawn.
  uint32_t Lending() const { return lending_; }
  // Gives the object back for the borrower of lending `lending` only (Despawn
  // then runs): a release by anyone else, such as an owner that gave the
  // object back before and still holds it, is refused and logged.
  void DespawnAs(uint32_t lending);

 private:
  friend class ObjectPooler;
  friend class Pooling;
  // Kept by the pooler: whether the object is out, and which lending it is in,
  // so a stale or repeated release never puts a lent object back in a queue.
  enum class LendState : uint8_t { Unknown, Out, Released, Queued };
  LendState lendState_ = LendState::Unknown;
  uint32_t lending_ = 0;
};

class PoolingObject : public engine::Component, public IPoolingObject {
 public:
  std::string poolingKey;

  engine::GameObject* GetGameObject() override { return gameObject(); }
  // Activates the object.
  void OnSpawn() override;
  // Deactivates the object, then hands it to ObjectPooler::Despawn.
  void Despawn() override;
  std::string GetPoolingKey() override { return poolingKey; }

 protected:
  // Stops the object's routines and kills the tweens on its transform
  // without completing them.
  void OnDisable() override;
};
