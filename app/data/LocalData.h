#pragma once
// The thin door to the game-wide key-value store and to what the data
// controllers need of the game manager: the loading text and a scene object
// to run fire-and-forget routines on. The game manager registers itself here
// when it exists; until then routines run on the data controllers' own
// keep-alive object and the loading text only goes to the log.
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace engine {
class Component;
}

class LocalData {
 public:
  // The text stored under `key`; "" when the key is missing.
  static std::string GetLocalData(const std::string& key);
  // False (the store logs why) when the text could not be stored.
  static bool SaveLocalData(const std::string& key, const std::string& text);

  // Shows `text` on the loading screen (when a sink is registered).
  static void ShowTextLoading(const std::string& text);
  // An empty function removes the sink.
  static void SetLoadingTextSink(std::function<void(const std::string&)> sink);

  // Starts a routine on the registered host (the game manager's object), or on
  // the data controllers' keep-alive object when none is registered or alive.
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  // nullptr removes the host.
  static void SetRoutineHost(engine::Component* host);
};
