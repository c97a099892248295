/*
 * Logs the object's name as DisableDebuger is enabled or disabled.
 */
#include "core/DontDestroyOnLoad.h"

#include "engine/Log.h"

void DisableDebuger::OnEnable() { engine::Log::Info(gameObject()->name() + " OnEnable"); }
void DisableDebuger::OnDisable() { engine::Log::Info(gameObject()->name() + " OnDisable"); }
