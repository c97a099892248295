#pragma once
// The cooking gameplay core's one registration entry, called by the game's
// composition before the start-up runs: the customer assets and the kitchen
// loop's state for the layers below. The kitchen start-up the scene flow waits
// for is registered by the kitchen that brings a kitchen loop
// (RegisterKitchenStartup).
namespace engine {
class Runtime;
}

void RegisterGameplayLayer(engine::Runtime& rt);
