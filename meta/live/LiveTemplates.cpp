#include "meta/live/LiveTemplates.h"

#include "engine/Runtime.h"

void LiveTemplates::Register(engine::Runtime&) {}
