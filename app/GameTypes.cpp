#include "app/GameTypes.h"

#include "engine/JsonRecord.h"

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BuildVersion, version, userId, buildType, platform, storeUrl)
