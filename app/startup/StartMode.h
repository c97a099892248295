#pragma once
// The kitchen the start-up goes to when the launch chose one (none: the
// burger kitchen for a new player, home otherwise).
#include <optional>

#include "app/GameTypes.h"

void SetStartMode(std::optional<EGameMode> mode);
std::optional<EGameMode> StartMode();
