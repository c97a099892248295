#pragma once
// The application frame's one registration entry, called by the game's
// composition before the start-up runs: its data controllers (in start-up
// order), its configuration assets and the core's, the core's asset source and
// sound settings, the scenes of the scene flow and the popup framework's bridge.
namespace engine {
class Runtime;
}

void RegisterAppLayer(engine::Runtime& rt);

// The two groups of data controllers RegisterAppLayer registers, for tests
// that need only one: the frame's own (clock, wallet, settings, player info)
// and the features (ads, achievements, store packs, daily quests).
void RegisterAppControllers();
void RegisterAppFeatureControllers();
