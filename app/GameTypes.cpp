#include "app/GameTypes.h"

#include "engine/Json.h"

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BuildVersion, version, userId, buildType, platform, storeUrl)
