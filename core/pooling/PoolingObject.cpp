/*
 * Implements the borrower check on releases and the usual activate and deactivate steps of a
 * pooled component.
 */
#include "core/pooling/PoolingObject.h"

#include "core/pooling/ObjectPooler.h"
#include "engine/Log.h"
#include "engine/Tween.h"

void IPoolingObject::DespawnAs(uint32_t lending) {
  if (!ObjectPooler::IsLent(this, lending)) {
    engine::Log::Error("ObjectPooler: release of '" + GetPoolingKey() + "' refused: lending " +
                       std::to_string(lending) + " has ended (the object is now in lending " +
                       std::to_string(lending_) + ")");
    return;
  }
  Despawn();
}

// Spawn has already set the parent and the local origin; its overload with a position moves the
// object after this call.
void PoolingObject::OnSpawn() { gameObject()->SetActive(true); }

void PoolingObject::Despawn() {
  gameObject()->SetActive(false);
  ObjectPooler::Despawn(this);
}

void PoolingObject::OnDisable() {
  StopAllRoutines();
  engine::Tweens::Kill(gameObject(), false);
}
