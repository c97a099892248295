#pragma once
// Developer scene "render-test": sprites on several sorting layers, meshes, a
// mask, a skeleton, particles, and a UI canvas (panel, button, fills, text in
// English, Chinese, Thai and Hindi).
#include "engine/Runtime.h"

void RegisterRenderTestScene(engine::Runtime& runtime);
