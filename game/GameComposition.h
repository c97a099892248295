#pragma once
// Puts the whole game together on a runtime: every layer's data controllers,
// configuration assets and scenes, and the outside services. The game's main
// and the whole-game tests call it before loading the first scene.
#include <filesystem>
#include <optional>

namespace engine {
class Runtime;
}

struct CompositionOptions {
  // The data folder: analytics events go to analytics.jsonl there,
  // attribution events to attribution.jsonl, the store's unfinished purchases
  // to store_state.json, and a remote_config.json there overrides the shipped
  // remote values.
  std::optional<std::filesystem::path> dataDir;
};

void ComposeGame(engine::Runtime& rt, const CompositionOptions& options = {});
