#pragma once
// The meta game's one registration entry, called by the game's composition
// before the start-up runs: its data controllers (in start-up order), its
// assets, its popup templates, the home scene "Main UI" and the hooks the
// lower layers call (the play-button hint, the quests' go buttons).
namespace engine {
class Runtime;
}

void RegisterMetaLayer(engine::Runtime& rt);

// The data controllers alone, for tests of the records.
void RegisterMetaControllers();
// The meta game's configuration assets (checked at start-up).
void RegisterMetaAssets();
