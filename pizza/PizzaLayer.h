#pragma once
// The pizza kitchen's one registration entry, called by the game's
// composition before the start-up runs: its configuration assets (checked at
// start-up) and the templates of the kitchen's pooled pieces. The kitchen's own records are read when the kitchen starts.
namespace engine {
class Runtime;
}

void RegisterPizzaLayer(engine::Runtime& rt);
