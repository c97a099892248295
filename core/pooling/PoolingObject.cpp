#include "core/pooling/PoolingObject.h"

#include "core/pooling/ObjectPooler.h"
#include "engine/Tween.h"

void PoolingObject::OnSpawn() { gameObject()->SetActive(true); }

void PoolingObject::Despawn() {
  gameObject()->SetActive(false);
  ObjectPooler::Despawn(this);
}

void PoolingObject::OnDisable() {
  StopAllRoutines();
  engine::Tweens::Kill(gameObject(), false);
}
