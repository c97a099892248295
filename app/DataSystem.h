#pragma once
// The registry of configuration assets. Each asset is a JSON file under
// assets/data/ named after it, read once into its typed record and kept for
// the run; every layer reaches its assets through Get<T>(name). The game
// never changes an asset's values.
//
// Layers register the assets they need (RegisterAsset) so the start-up can
// load and check all of them at once and show a clear error naming the file
// and field of a malformed one.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Singleton.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

class DataSystem : public Singleton<DataSystem> {
 public:
  // The asset of type T named `name` (loaded on first use). A missing or
  // malformed asset is logged once and answers a default-made record.
  template <typename T>
  const T& Get(const std::string& name);
  template <typename T>
  bool Has(const std::string& name) const;

  // Loads every registered asset; returns the errors ("<file>: <field>: ...").
  std::vector<std::string> LoadAll();

  using Loader = std::function<std::string(DataSystem&)>;  // returns an error or ""
  // Adds an asset to LoadAll's list (idempotent per name).
  static void RegisterAsset(const std::string& name, Loader loader);
  template <typename T>
  static void RegisterAsset(const std::string& name) {
    RegisterAsset(name, [name](DataSystem& ds) { return ds.Load<T>(name); });
  }

  template <typename T>
  std::string Load(const std::string& name);

 private:
  struct Key {
    std::type_index type;
    std::string name;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : name < o.name; }
  };
  std::map<Key, std::shared_ptr<void>> cache_;
  static std::vector<std::pair<std::string, Loader>>& Registry();
};

template <typename T>
std::string DataSystem::Load(const std::string& name) {
  Key key{typeid(T), name};
  if (cache_.count(key)) return "";
  auto result = engine::Runtime::Current().assets().LoadAsset<T>(name);
  if (!result.Ok()) {
    cache_[key] = std::make_shared<T>();
    engine::Log::Error(result.Error());
    return result.Error();
  }
  cache_[key] = std::make_shared<T>(std::move(result).Value());
  return "";
}

template <typename T>
const T& DataSystem::Get(const std::string& name) {
  Key key{typeid(T), name};
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Load<T>(name);
    it = cache_.find(key);
  }
  return *static_cast<const T*>(it->second.get());
}

template <typename T>
bool DataSystem::Has(const std::string& name) const {
  return cache_.count(Key{typeid(T), name}) > 0;
}
