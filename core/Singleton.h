#pragma once
// One-instance managers. A manager is a component placed in a scene; its class
// derives from Singleton<Self> and is reached anywhere through Instance().
// A second copy removes its own object when it wakes (its OnAwake never runs),
// and a destroyed instance is looked up again on the next read.
#include <string>
#include <type_traits>

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/TypeName.h"

// Lets Instance() build the manager from a template when none is in the scenes.
// A class opts in with: static inline const SingletonAttribute singletonAttribute{"path", true};
struct SingletonAttribute {
  std::string PathInstance;
  bool IsDontDestroy = true;
  SingletonAttribute(std::string path, bool dontDestroy) : PathInstance(std::move(path)), IsDontDestroy(dontDestroy) {}
  explicit SingletonAttribute(std::string path) : PathInstance(std::move(path)), IsDontDestroy(true) {}
};

template <typename T>
concept HasSingletonAttribute = requires {
  { T::singletonAttribute } -> std::convertible_to<const SingletonAttribute&>;
};

template <typename T>
class Singleton : public engine::Component {
 public:
  // The one instance, or nullptr when none is active in the loaded scenes.
  static T* Instance();
  static void SetInstance(T* value) {
    Slot().instance = engine::Ref<T>(value);
    Slot().instantiated = value != nullptr;
  }
  static bool Instantiated() { return Slot().instantiated; }

  // Set when this object removed itself as a surplus copy on waking.
  bool isDestroy = false;

 protected:
  // The wake step; a manager that overrides it calls Singleton<T>::Awake() first.
  void Awake() override;
  // The manager's own wake work.
  virtual void OnAwake() {}
  virtual void InitLevel() {}
  // A manager that overrides it calls Singleton<T>::OnDestroy().
  void OnDestroy() override { Slot().instantiated = false; }

 private:
  // The instance found, kept in the current runtime's services.
  struct InstanceSlot {
    engine::Ref<T> instance;
    bool instantiated = false;
  };
  static InstanceSlot& Slot() { return engine::Services::Current().Get<InstanceSlot>(); }
};

template <typename T>
T* Singleton<T>::Instance() {
  if (!engine::Runtime::CurrentOrNull()) return nullptr;
  InstanceSlot& slot = Slot();
  engine::Ref<T>& _instance = slot.instance;
  if (slot.instantiated) {
    if (T* live = _instance.Get()) return live;
    slot.instantiated = false;
  }
  engine::Runtime& rt = engine::Runtime::Current();
  auto found = rt.FindObjectsOfType<T>();
  if (!found.empty()) {
    _instance = engine::Ref<T>(found.front());
    for (size_t i = 1; i < found.size(); ++i)
      if (found[i]->gameObject() != found.front()->gameObject()) engine::DestroyImmediate(found[i]->gameObject());
    if constexpr (HasSingletonAttribute<T>) {
      if (T::singletonAttribute.IsDontDestroy) engine::KeepAlive(found.front()->gameObject());
    }
  } else {
    if constexpr (!HasSingletonAttribute<T>) {
      return nullptr;
    } else {
      const SingletonAttribute& attr = T::singletonAttribute;
      if (attr.PathInstance.empty()) return nullptr;
      engine::GameObject* clone = rt.Instantiate(attr.PathInstance);
      if (!clone) return nullptr;
      T* comp = clone->GetComponent<T>();
      if (!comp) {
        engine::DestroyImmediate(clone);
        return nullptr;
      }
      clone->SetName(std::string(engine::TypeName<T>()));
      _instance = engine::Ref<T>(comp);
    }
  }
  slot.instantiated = true;
  return _instance.Get();
}

template <typename T>
void Singleton<T>::Awake() {
  isDestroy = false;
  auto all = engine::Runtime::Current().FindObjectsOfType<T>();
  if (all.size() < 2) {
    OnAwake();
    return;
  }
  isDestroy = true;
  engine::Destroy(gameObject());
}

// The one-instance base for plain classes: made on first use in the current
// runtime's services, never replaced while it lasts.
template <typename T>
class SingletonClass {
 public:
  static T& Instance() { return engine::Services::Current().Get<T>(); }
};

// An empty record base; nothing derives from it.
class SingletonCachedData {
 public:
  SingletonCachedData() = default;
};
