#pragma once
// One row of the unlock list popup ("Popup Unlock Items"): an icon (sprite
// key), a name and a description, already translated.
#include <string>

struct UnlockItemData {
  std::string icon;
  std::string name;
  std::string description;
};
