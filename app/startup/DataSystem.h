#pragma once
// The registry of configuration assets. Each asset type names its JSON file
// under assets/data/ with `kAssetName` and is read once into its typed record
// (ConfigAsset<T>); every layer reaches its assets through Get<T>(). The game
// never changes an asset's values.
//
// Layers register the assets they need (RegisterAsset<T>) so the start-up can
// load and check all of them at once and show a clear error naming the file
// and field of a malformed one. The registrations and the read assets belong
// to the current runtime; a new DataSystem (a new run) starts from the files
// again.
#include <functional>
#include <string>
#include <vector>

#include "app/startup/ConfigAsset.h"
#include "core/Singleton.h"

class DataSystem : public Singleton<DataSystem> {
 public:
  template <typename T>
  static const T& Get() {
    return ConfigAsset<T>::Get();
  }

  // Loads every registered asset; returns the errors ("<file>: <field>: ...").
  std::vector<std::string> LoadAll();

  template <typename T>
  static void RegisterAsset() {
    RegisterLoader(T::kAssetName, [] { return ConfigAsset<T>::Load(); });
  }
  // Adds a loader (idempotent per name); it returns an error or "".
  static void RegisterLoader(const std::string& name, std::function<std::string()> loader);

 protected:
  void OnAwake() override { ResetConfigAssets(); }

 private:
  static std::vector<std::pair<std::string, std::function<std::string()>>>& Registry();
};
