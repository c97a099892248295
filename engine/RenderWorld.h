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

// Fills `list.camera` and appends to `list.world` / fills `list.masks`
// (screen size from Screen). The walk records each renderer as a sorting unit
// (sorting groups as one unit holding theirs), sorts the units, and only then
// has each renderer write its items, so items are written once, in order.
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
// The same into a list kept from frame to frame: its items' slots are
// reused, so a steady frame allocates nothing and copies no list.
void BuildDrawList(DrawList& list);

}  // namespace engine
