#pragma once
// The unlock list popup ("Popup Unlock Items"), which announces items the
// player has just been given or has bought: opened by the burger kitchen's
// progressions and by the home screen; the meta game draws it.
#include <string>
#include <vector>

#include "core/ui/PopupContracts.h"

enum class EUnlockItemType : int {
  Free = 0,
  Purchase = 1,
};

// One row: an icon (sprite key), a name and a description, already translated.
struct UnlockItemData {
  std::string icon;
  std::string name;
  std::string description;
};

class IPopupUnlockItems {
 public:
  static constexpr const char* kTemplateName = "Popup Unlock Items";
  virtual ~IPopupUnlockItems() = default;
  // actionClose runs once, when the popup hides.
  virtual void Show(EUnlockItemType type, const std::vector<UnlockItemData>& lstData, UiAction actionClose) = 0;
};

namespace Popups {
void ShowPopupUnlockItem(EUnlockItemType unlockItemType, const std::vector<UnlockItemData>& lstData,
                         UiAction actionOnClose);
}  // namespace Popups
