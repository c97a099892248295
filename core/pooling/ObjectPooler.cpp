/*
 * Lends out reusable scene objects and plays particle effects through emitters it keeps. A spawn
 * turns the template path into a pooling key, takes a queued object from that key's pool or clones
 * one, and marks it out. A release puts the object on the pool's release list, and the next Update
 * moves it into the queue. The state and lending number stored in the object itself show who may
 * give it back and whether it may be queued, so they must change together with the lists.
 */
#include "core/pooling/ObjectPooler.h"

#include <algorithm>

#include "core/CoreData.h"
#include "engine/Enum.h"
#include "engine/Runtime.h"

// ---- Pooling -----------------------------------------------------------------

Pooling::Item Pooling::MakeItem(IPoolingObject* obj) {
  Item item;
  item.obj = obj;
  // IPoolingObject is not a component, so a cast finds the component implementing it. alive()
  // tests this reference before `obj` is used, as `obj` alone cannot tell that its object was
  // destroyed.
  item.component = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(obj));
  return item;
}

bool Pooling::Holds(const IPoolingObject* obj) const {
  return std::any_of(pool.begin(), pool.end(), [obj](const Item& i) { return i.obj == obj; });
}

IPoolingObject* Pooling::GetObject() {
  while (!pool.empty()) {
    // Destroyed objects are dropped only when they reach the front or the pool is cleared, so
    // QueuedCount may include some.
    Item item = pool.front();
    pool.pop_front();
    if (item.alive()) return item.obj;
  }
  engine::GameObject* clone = engine::Runtime::Current().Instantiate(refPrefabs_, nullptr);
  if (!clone) {
    engine::Log::Error("ObjectPooler: no template registered at '" + refPrefabs_ + "'");
    return nullptr;
  }
  auto* obj = clone->GetComponent<IPoolingObject>();
  if (!obj) {
    engine::Log::Error("ObjectPooler: template '" + refPrefabs_ + "' has no poolable component");
    engine::DestroyImmediate(clone);
    return nullptr;
  }
  return obj;
}

void Pooling::SetObject(IPoolingObject* obj) { cachedObj.push_back(MakeItem(obj)); }

void Pooling::OnUpdate() {
  std::vector<Item> released;
  released.swap(cachedObj);
  for (Item& item : released) {
    if (!item.alive()) continue;
    // An object listed twice is queued once: the first entry sets Queued, and the second then
    // fails this test.
    if (item.obj->lendState_ != IPoolingObject::LendState::Released) continue;
    if (Holds(item.obj)) continue;
    item.obj->lendState_ = IPoolingObject::LendState::Queued;
    pool.push_back(item);
  }
}

void Pooling::ClearPool() {
  std::deque<Item> queued;
  queued.swap(pool);
  for (Item& item : queued) {
    if (!item.alive()) continue;
    item.obj->lendState_ = IPoolingObject::LendState::Unknown;
    engine::Destroy(item.obj->GetGameObject());
  }
}

// ---- ObjectPooler ------------------------------------------------------------

engine::GameObject* ObjectPooler::TemplateHolder() {
  // Made on first use, and made again if the holder has been destroyed.
  if (!templateHolder_) templateHolder_ = engine::Ref<engine::GameObject>(
      engine::GameObject::CreateInactive("PoolTemplates", gameObject()));
  return templateHolder_.Get();
}

std::optional<std::string> ObjectPooler::PoolingKeyOf(const std::string& refPrefabs) {
  // Only keys that were found are remembered; a failing path is tried and logged again at the next
  // call.
  auto known = templateKeys_.find(refPrefabs);
  if (known != templateKeys_.end()) return known->second;
  engine::Runtime& rt = engine::Runtime::Current();
  if (!rt.HasTemplate(refPrefabs)) {
    engine::Log::Error("ObjectPooler: no template registered at '" + refPrefabs + "'");
    return std::nullopt;
  }
  // Built under an inactive holder, so none of its components wakes.
  engine::GameObject* probe = rt.Instantiate(refPrefabs, TemplateHolder());
  if (!probe) {
    engine::Log::Error("ObjectPooler: template '" + refPrefabs + "' built nothing");
    return std::nullopt;
  }
  auto* obj = probe->GetComponent<IPoolingObject>();
  std::optional<std::string> key;
  if (obj) key = obj->GetPoolingKey();
  else engine::Log::Error("ObjectPooler: template '" + refPrefabs + "' has no poolable component");
  engine::DestroyImmediate(probe);
  if (key) templateKeys_[refPrefabs] = *key;
  return key;
}

void ObjectPooler::MarkOut(IPoolingObject* obj) {
  obj->lendState_ = IPoolingObject::LendState::Out;
  // A new number ends the claims of earlier borrowers. If lending 1 is given back and the object
  // goes out again as lending 2, a PooledRef holding 1 reads as none.
  ++obj->lending_;
}

IPoolingObject* ObjectPooler::GetObject(const std::string& refPrefabs) {
  std::optional<std::string> key = PoolingKeyOf(refPrefabs);
  if (!key) return nullptr;
  // Pools go by key, not path: two templates with the same key share one pool, which clones the
  // path that created it.
  auto it = dicPooling.find(*key);
  if (it == dicPooling.end()) it = dicPooling.emplace(*key, Pooling(refPrefabs)).first;
  IPoolingObject* obj = it->second.GetObject();
  if (obj) MarkOut(obj);
  return obj;
}

void ObjectPooler::DespawnObj(IPoolingObject* obj) {
  if (!obj) return;
  // The key is read again at release, so it must still equal the template's key for the object to
  // return to its own pool.
  auto it = dicPooling.find(obj->GetPoolingKey());
  if (it == dicPooling.end()) {
    obj->lendState_ = IPoolingObject::LendState::Unknown;
    engine::Destroy(obj->GetGameObject());
    return;
  }
  // Already given back (waiting in the release list or the queue): once is enough.
  if (obj->lendState_ == IPoolingObject::LendState::Released || obj->lendState_ == IPoolingObject::LendState::Queued)
    return;
  obj->lendState_ = IPoolingObject::LendState::Released;
  it->second.SetObject(obj);
}

void ObjectPooler::Update() {
  for (auto& [key, pooling] : dicPooling) pooling.OnUpdate();
}

// Objects still lent out are not touched. When given back later they are destroyed, unless a spawn
// has made a pool for their key again. The remembered template keys stay valid.
void ObjectPooler::ClearAll() {
  for (auto& [key, pooling] : dicPooling) pooling.ClearPool();
  dicPooling.clear();
}

void ObjectPooler::ClearPool(const std::string& key) {
  auto it = dicPooling.find(key);
  if (it == dicPooling.end()) return;
  it->second.ClearPool();
  dicPooling.erase(it);
}

void ObjectPooler::OnDestroy() {
  // Objects that outlive the pooler go back to being unknown to any pooler.
  for (auto& [key, pooling] : dicPooling) {
    for (auto& item : pooling.pool)
      if (item.alive()) item.obj->lendState_ = IPoolingObject::LendState::Unknown;
    for (auto& item : pooling.cachedObj)
      if (item.alive()) item.obj->lendState_ = IPoolingObject::LendState::Unknown;
  }
  Singleton<ObjectPooler>::OnDestroy();
}

void ObjectPooler::PlayGameFx(EAnimationEffectType fxType, engine::Vector3 pos, float scale, float rotation,
                              int emit) {
  if (fxType == EAnimationEffectType::None) return;
  engine::ParticleEmitter* fx = nullptr;
  auto inUse = dicEffectInUse.find(fxType);
  // Reads as null if the emitter was destroyed, in which case a new one is built and replaces the
  // entry. The template is read only then, so later changes to it do not reach a live emitter.
  if (inUse != dicEffectInUse.end()) fx = inUse->second.Get();
  if (!fx) {
    const DataFx& data = CoreData::AnimationEffect();
    auto entry = data.dicEffect.find(fxType);
    if (entry == data.dicEffect.end()) {
      engine::Log::Error("DataFx: no particle system for effect " + engine::EnumToString(fxType));
      return;
    }
    const ParticleTemplate& t = entry->second;
    // Created inactive and switched on only after all settings are copied, so the emitter does not
    // wake with its defaults.
    engine::GameObject* go = engine::GameObject::CreateInactive(t.name, gameObject());
    fx = go->AddComponent<engine::ParticleEmitter>();
    fx->sprite = t.sprite;
    fx->startLifetime = t.startLifetime;
    fx->startSpeed = t.startSpeed;
    fx->startSize = t.startSize;
    fx->startRotation = t.startRotation;
    fx->randomRotation = t.randomRotation;
    fx->angularVelocity = t.angularVelocity;
    fx->startColor = t.startColor;
    fx->coneAngle = t.coneAngle;
    fx->shapeRadius = t.shapeRadius;
    fx->gravity = t.gravity;
    fx->endSizeFactor = t.endSizeFactor;
    fx->fadeOut = t.fadeOut;
    fx->maxParticles = t.maxParticles;
    fx->SetSortingLayerName(t.sortingLayer);
    fx->SetSortingOrder(t.sortingOrder);
    go->SetActive(true);
    dicEffectInUse[fxType] = engine::Ref<engine::ParticleEmitter>(fx);
  }
  fx->transform().SetPosition(pos);
  engine::EmitParams params;
  params.startSize = scale;
  params.rotation = rotation;
  // With `emit` at zero or below no particle appears, but the emitter is still created and moved.
  for (int i = 0; i < emit; ++i) fx->Emit(params, 1);
}
