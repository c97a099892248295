#pragma once
// Shared user data on the backend: text values by key, kept for the player.
// The backend client implements this; tests register a fake. Without a
// backend every fetch fails and saves go nowhere.
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"

class ICommonDataBackend {
 public:
  virtual ~ICommonDataBackend() = default;
  // Asks for the text under `key` ("" when nothing is stored). Exactly one of
  // the callbacks runs, on the main thread, possibly before this returns.
  virtual void GetCommonData(const std::string& key, std::function<void(const std::string&)> onSuccess,
                             std::function<void()> onFailure) = 0;
  // Stores `text` under `key`; the routine ends when the request has ended.
  virtual engine::Routine SetCommonData(std::string key, std::string text) = 0;
};

class CommonDataBackend {
 public:
  // A registered fake, else the backend client's (while an HTTPManager is
  // alive), else nullptr.
  static ICommonDataBackend* Get();
  // Tests: a fake backend (nullptr removes it).
  static void Set(std::shared_ptr<ICommonDataBackend> fake);
};
