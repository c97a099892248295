#pragma once
// Builds the frame's draw list from the loaded scenes: the main camera's view,
// the world items of every enabled renderer on an active object (sorted by
// layer, then order, then hierarchy order, sorting groups as one unit), the
// sprite masks, the UI canvases' items, and whatever registered
// contributors append.
#include <functional>
#include <string>

#include "engine/DrawList.h"

namespace engine {

// Fills `list.camera` and `list.world` / `list.masks` (screen size from Screen).
void CollectWorld(DrawList& list);

// A contributor appends items (UI canvases) after the world is collected.
using DrawContributor = std::function<void(DrawList&)>;
int AddDrawContributor(DrawContributor fn);
void RemoveDrawContributor(int id);

// Fills in what an item shows from what describes it, unless resolved
// already: a filled quad's covered polygon (ui::FillPolygon) and a text's
// runs (ui::LayoutTextItem with the installed font metrics).
void ResolveDrawItem(DrawItem& item);

// CollectWorld, then the UI canvases (ui::BuildUiDrawList), then every
// contributor in registration order; every item comes back resolved.
DrawList BuildDrawList();

}  // namespace engine
