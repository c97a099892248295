#pragma once
// Developer scene "render-test": sprites on several sorting layers, meshes, a
// mask, a skeleton, particles, and UI items (panel, button, fills, text in
// English, Chinese, Thai and Hindi) drawn straight into the draw list.
#include "engine/Runtime.h"

void RegisterRenderTestScene(engine::Runtime& runtime);
