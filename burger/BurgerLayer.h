#pragma once
// The burger kitchen's one registration entry, called by the game's
// composition before the start-up runs: its data controllers (in start-up
// order), its configuration assets, and its vocabulary for the layers below.
namespace engine {
class Runtime;
}

void RegisterBurgerLayer(engine::Runtime& rt);

// The data controllers alone, for tests of the records.
void RegisterBurgerControllers();
// The names the layers below key by: the boosters the wallet counts (with
// their texts) and the ingredients the achievements count.
void RegisterBurgerVocabulary();
