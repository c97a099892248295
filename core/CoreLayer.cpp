/*
 * Forwards layer registration to CoreTemplates::Register, which uses the current runtime.
 */
#include "core/CoreLayer.h"

#include "core/CoreTemplates.h"

void RegisterCoreLayer(engine::Runtime&) { CoreTemplates::Register(); }
