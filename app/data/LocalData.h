#pragma once
// The thin door to the game-wide key-value store and to what the data
// controllers need of the start-up: the loading panel's text and a scene
// object to run fire-and-forget routines on (the game manager). Both are
// found when needed; without a game manager routines run on the data
// controllers' own keep-alive object, and without a loading panel the text
// only goes to the log.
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

  // Shows `text` on the loading panel, when there is one.
  static void ShowTextLoading(const std::string& text);

  // Starts a routine on the game manager's object, or on the data
  // controllers' keep-alive object when there is no active game manager.
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
};
