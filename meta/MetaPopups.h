#pragma once
// The show operations of the meta game's popups that only the meta game
// opens, with the contracts their classes implement. Each opens its template
// by name through the popup manager; a popup without data runs the base show.
#include <string>

#include "core/CoreEnums.h"
#include "core/ui/PopupContracts.h"
#include "gameplay/GameplayEnums.h"

struct DecorationItemConfig;

// "Popup Lucky Wheel".
class IPopupLuckyWheel {
 public:
  static constexpr const char* kTemplateName = "Popup Lucky Wheel";
  virtual ~IPopupLuckyWheel() = default;
  virtual void Show(bool spin) = 0;
};

// "Popup Baner".
class IPopupBaner {
 public:
  static constexpr const char* kTemplateName = "Popup Baner";
  virtual ~IPopupBaner() = default;
  virtual void ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position,
                         float timeAutoHide, UiAction actionOnHide) = 0;
};

// "Popup Decor Preview".
class IPopupDecorPreview {
 public:
  static constexpr const char* kTemplateName = "Popup Decor Preview";
  virtual ~IPopupDecorPreview() = default;
  virtual void Show(const DecorationItemConfig& itemConfig) = 0;
};

// "Popup Promote Resource".
class IPopupPromoteResource {
 public:
  static constexpr const char* kTemplateName = "Popup Promote Resource";
  virtual ~IPopupPromoteResource() = default;
  virtual void Show(ECommonResource commonResource) = 0;
};

namespace Popups {
void ShowPopupLeaderboard();
void ShowPopupQuest();
void ShowPopupLuckyWheel(bool spin = false);
void ShowPopupInviteFriend();
void ShowPopupPartnerReferal();
void ShowPopupMailBox();
void ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position = EBanerPosition::Bottom,
               float timeAutoHide = 0.0f, UiAction actionOnHide = {});
// Hides the banner, only when it is active.
void HideBaner();
void ShowPopupDecorationPreview(const DecorationItemConfig& itemConfig);
void ShowPopupShopDecoration();
void ShowPopupAchievement();
void ShowPopupDailyLogin();
void ShowPopupPromotion();
void ShowPopupRating();
void ShowPopupFeedback();
void ShowPopupPromoteResource(ECommonResource commonResource);
}  // namespace Popups
