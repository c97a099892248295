#pragma once
// The burger kitchen's one registration entry, called by the game's
// composition before the start-up runs: its data controllers (in start-up
// order) and its configuration assets.
namespace engine {
class Runtime;
}

void RegisterBurgerLayer(engine::Runtime& rt);

// The data controllers alone, for tests of the records.
void RegisterBurgerControllers();
