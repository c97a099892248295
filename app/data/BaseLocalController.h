#pragma once
// A data controller whose record T lives in the local key-value store as
// compact JSON under KeyData(). T is a record (JSON_RECORD_DECL) with a parameterless
// constructor that implements IControllerCachedData.
//
// A stored text that cannot be read as T is kept under KeyData() + ".corrupt",
// logged as an error naming the key, and replaced by a fresh record; other
// records are not touched and the load ends normally.
#include <string>
#include <type_traits>
#include <utility>

#include "app/data/BaseDataController.h"
#include "app/data/IControllerCachedData.h"
#include "app/data/LocalData.h"
#include "engine/JsonFwd.h"
#include "engine/Log.h"

template <typename T>
class BaseLocalController : public BaseDataController {
  static_assert(std::is_base_of_v<IControllerCachedData, T>, "a saved record implements IControllerCachedData");

 public:
  // The record, held for the whole run; replaced by every load.
  T cachedData{};

  engine::Routine IEInit() override {
    ShowLoadingText();
    co_await IEFetchData();
    co_await IEFetchConfigs();
    LoadRecord();
    co_await engine::NextFrame();
    OnInitSuccess();
  }

  engine::Routine IEClearData() override {
    LocalData::SaveLocalData(KeyData(), "");
    co_await engine::NextFrame();
  }

  void SaveData() override { LocalData::SaveLocalData(KeyData(), engine::RecordToJsonText(cachedData)); }

  // Whether the last load found nothing stored (or an unreadable text).
  bool LoadedFreshRecord() const { return loadedFresh_; }

 private:
  void LoadRecord() {
    const std::string key = KeyData();
    const std::string text = LocalData::GetLocalData(key);
    loadedFresh_ = true;
    if (!text.empty()) {
      std::string error;
      if (auto parsed = engine::TryRecordFromJsonText<T>(text, &error)) {
        cachedData = std::move(*parsed);
        loadedFresh_ = false;
      } else {
        const std::string aside = key + ".corrupt";
        LocalData::SaveLocalData(aside, text);
        engine::Log::Error("Saved record \"" + key + "\" could not be read (" + error + "); it is kept as \"" +
                           aside + "\" and a fresh record is used");
      }
    }
    if (loadedFresh_) {
      cachedData = T{};
      cachedData.OnNewData();
    }
    cachedData.InitFirstTime();
  }

  bool loadedFresh_ = false;
};
