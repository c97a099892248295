#pragma once
// A data controller whose record T lives in the local key-value store as
// compact JSON under KeyData(). T is a record (JSON_RECORD_DECL) with a parameterless
// constructor that implements IControllerCachedData.
//
// A stored text that cannot be read as T is kept under KeyData() + ".corrupt",
// logged as an error naming the key, and replaced by a fresh record; other
// records are not touched and the load ends normally. A stored number that
// does not fit its field is read at the end of the field's range, logged with
// the key and the member, and the stored text is kept under KeyData() +
// ".out-of-range"; the load then does not write the record back.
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
    skipLoadSave_ = false;
  }

  engine::Routine IEClearData() override {
    LocalData::SaveLocalData(KeyData(), "");
    co_await engine::NextFrame();
  }

  void SaveData() override {
    if (skipLoadSave_) return;
    SaveResult(LocalData::SaveLocalData(KeyData(), engine::RecordToJsonText(cachedData)));
  }

  // Whether the last load found nothing stored (or an unreadable text).
  bool LoadedFreshRecord() const { return loadedFresh_; }

 private:
  void LoadRecord() {
    const std::string key = KeyData();
    const std::string text = LocalData::GetLocalData(key);
    loadedFresh_ = true;
    skipLoadSave_ = false;
    if (!text.empty()) {
      std::string error;
      engine::JsonReadNotes notes;
      if (auto parsed = engine::TryRecordFromJsonText<T>(text, &error)) {
        cachedData = std::move(*parsed);
        loadedFresh_ = false;
        if (!notes.Notes().empty()) {
          const std::string aside = key + ".out-of-range";
          LocalData::SaveLocalData(aside, text);
          for (const std::string& note : notes.Notes())
            engine::Log::Error("Saved record \"" + key + "\": " + note + "; the stored text is kept as \"" + aside +
                               "\"");
          // The record now differs from what the player had: not written back by the load.
          skipLoadSave_ = true;
        }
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
  bool skipLoadSave_ = false;
};
