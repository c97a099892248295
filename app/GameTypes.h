#pragma once
// Game-wide states and build settings.
#include <string>

#include "app/backend/BuildType.h"
#include "engine/JsonFwd.h"

enum class EGameState : int { Loading = 0, Home = 1, Gameplay = 2 };
enum class EGameMode : int { Burger = 0, Pizza = 1 };

// The build settings asset "BuildVersion".
struct BuildVersion {
  int version = 1;
  std::string userId;
  EBuildType buildType = EBuildType::Publish;
  EPlatform platform = EPlatform::Telegram;
  // The game's page in the platform's store (the rating request opens it).
  std::string storeUrl;
  JSON_RECORD_DECL(BuildVersion)

  void CorrectPlatform() { platform = EPlatform::Android; }
};
