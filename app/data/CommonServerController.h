#pragma once
// A data controller whose record T lives on the backend's shared user data
// under KeyData(), as the record's compact JSON compressed with gzip and
// written as base64 text. An empty text means nothing is stored.
//
// The load asks the backend up to 5 times, each failure answered by a new
// request at once; a request left without an answer for
// FetchTimeoutSeconds() counts as failed. When all 5 fail, a fresh record is used in memory only: no
// backend save is sent for it until a later load succeeds. A stored text that
// cannot be read is kept on the backend under KeyData() + ".corrupt", logged,
// and replaced by a fresh record; a text that decodes to nothing is nothing
// stored.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "app/data/BaseServerController.h"
#include "app/data/ICommonDataBackend.h"
#include "app/data/IControllerCachedData.h"
#include "app/data/LocalData.h"
#include "core/Helper.h"
#include "engine/JsonFwd.h"
#include "engine/Log.h"
#include "engine/Timers.h"

template <typename T>
class CommonServerController : public BaseServerController {
  static_assert(std::is_base_of_v<IControllerCachedData, T>, "a saved record implements IControllerCachedData");

 public:
  static constexpr int kFetchAttempts = 5;

  T cachedData{};

  engine::Routine IEInit() override {
    ShowLoadingText();
    co_await IEFetchData();
    co_await IEFetchConfigs();
    recordHeld_ = false;
    backendLoaded_ = false;
    attemptsLeft_ = kFetchAttempts;
    RequestRecord(++loadGeneration_);
    auto held = [this] { return recordHeld_; };
    co_await engine::WaitUntil(held);
    cachedData.InitFirstTime();
    OnInitSuccess();
    skipLoadSave_ = false;
  }

  engine::Routine IEClearData() override {
    if (ICommonDataBackend* backend = CommonDataBackend::Get()) {
      auto request = backend->SetCommonData(KeyData(), "");
      co_await std::move(request);
    }
  }

  void SaveData() override {
    if (!backendLoaded_ || skipLoadSave_) return;  // the backend's record was never read: do not overwrite it
    ICommonDataBackend* backend = CommonDataBackend::Get();
    if (!backend) return;
    LocalData::StartRoutine(
        backend->SetCommonData(KeyData(), Helper::CompressToBase64GzipData(engine::RecordToJsonText(cachedData))));
  }

  // The last load read the backend (so saves are sent).
  bool IsBackendRecordLoaded() const { return backendLoaded_; }

 private:
  void RequestRecord(int generation) {
    ICommonDataBackend* backend = CommonDataBackend::Get();
    if (!backend) {
      attemptsLeft_ = 0;
      UseFreshInMemory("no backend is available");
      return;
    }
    std::weak_ptr<bool> alive = alive_;
    const int request = ++requestId_;
    // Only the latest request's first answer (or its time-out) counts.
    auto current = [this, alive, generation, request] {
      return !alive.expired() && generation == loadGeneration_ && request == requestId_ && !recordHeld_;
    };
    auto onSuccess = [this, current](const std::string& text) {
      if (!current()) return;
      fetchTimeout_.Dispose();
      OnFetched(text);
    };
    auto onFailure = [this, current, generation] {
      if (!current()) return;
      fetchTimeout_.Dispose();
      RequestFailed(generation);
    };
    auto onTimeout = [this, current, generation] {
      if (!current()) return;
      engine::Log::Warning("Backend record \"" + KeyData() + "\": no answer within " +
                           std::to_string(static_cast<int>(FetchTimeoutSeconds())) + " s; the request counts as failed");
      ++requestId_;  // a late answer is ignored
      RequestFailed(generation);
    };
    fetchTimeout_ = engine::Timers::After(FetchTimeoutSeconds(), std::move(onTimeout), engine::TimeKind::Real);
    backend->GetCommonData(KeyData(), std::move(onSuccess), std::move(onFailure));
  }

  void RequestFailed(int generation) {
    if (--attemptsLeft_ > 0) {
      RequestRecord(generation);
    } else {
      UseFreshInMemory("all " + std::to_string(kFetchAttempts) + " requests failed");
    }
  }

  void OnFetched(const std::string& text) {
    const std::string key = KeyData();
    backendLoaded_ = true;
    skipLoadSave_ = false;
    bool fresh = true;
    std::optional<std::string> json = Helper::TryDecompressFromBase64GzipData(text);
    if (!json || !json->empty()) {
      std::string error = "not base64 gzip text";
      if (json) {
        engine::JsonReadNotes notes;
        if (auto parsed = engine::TryRecordFromJsonText<T>(*json, &error)) {
          cachedData = std::move(*parsed);
          fresh = false;
          for (const std::string& note : notes.Notes())
            engine::Log::Error("Backend record \"" + key + "\": " + note);
          // The record now differs from what the player had: not sent back by the load.
          skipLoadSave_ = !notes.Notes().empty();
        }
      }
      if (fresh) {
        const std::string aside = key + ".corrupt";
        if (ICommonDataBackend* backend = CommonDataBackend::Get())
          LocalData::StartRoutine(backend->SetCommonData(aside, text));
        engine::Log::Error("Backend record \"" + key + "\" could not be read (" + error + "); it is kept as \"" +
                           aside + "\" and a fresh record is used");
      }
    }
    if (fresh) {
      cachedData = T{};
      cachedData.OnNewData();
    }
    recordHeld_ = true;
  }

  void UseFreshInMemory(const std::string& why) {
    engine::Log::Error("Backend record \"" + KeyData() + "\" could not be fetched (" + why +
                       "); a fresh record is used in memory only and is not sent until a later load succeeds");
    backendLoaded_ = false;
    cachedData = T{};
    cachedData.OnNewData();
    recordHeld_ = true;
  }

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::ScopedTimer fetchTimeout_;
  int loadGeneration_ = 0;
  int requestId_ = 0;
  bool skipLoadSave_ = false;
  int attemptsLeft_ = 0;
  bool recordHeld_ = false;
  bool backendLoaded_ = false;
};
