#pragma once
// Developer scenes that show the burger kitchen's ingredient art, read through
// the ingredient asset (sprite keys, skins and layer heights):
//   "burger-sprites", "burger-sprites-2" ... one page of ingredients each: the
//       on-hand picture, the tray, the preview and finished icons and the
//       skins (raw, cooked, burned) side by side, each labelled;
//   "burger-stacks": burgers stacked from the skins at their layer heights,
//       cooking items on the grill in every state, and the dish icons.
#include <string>
#include <vector>

#include "engine/Runtime.h"

// The page scene names, in order ("burger-sprites" first).
std::vector<std::string> BurgerSpritesPageNames();
void RegisterBurgerSpritesScene(engine::Runtime& runtime);
