#pragma once
// The core framework's one registration entry: its pooled templates.
namespace engine {
class Runtime;
}

void RegisterCoreLayer(engine::Runtime& rt);
