#pragma once
// The three small popups of the kitchen's display: "Popup Pause Game" (from
// day 2 on the settings button opens it; Home asks for confirmation),
// "Popup Setting" (day 1, and the home screen) and "Popup End Game" (nothing
// opens it); and the show operations of the popups the kitchen opens whose
// classes come with a kitchen or the meta game (the order result and day
// summary, the order preview, the confirmation and the language choice),
// with the contracts those classes implement.
#include <string>

#include "core/CoreEnums.h"
#include "core/ui/PopupContracts.h"
#include "core/ui/UIBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class OrderCompletionData;

class PopupPauseGame : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Pause Game";
  // Also one attempt of the developer-mode gesture.
  void Show() override;
  void OnClickHome();
};

class PopupSetting : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Setting";
  // At home also one attempt of the developer-mode gesture.
  void Show() override;
  void OnClickLanguage();
};

class PopupEndgame : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup End Game";
  engine::Ref<engine::ui::Text> txtShow;
  engine::Ref<engine::ui::Button> btnPlay;
  engine::Ref<engine::GameObject> resourceItem;
  engine::Ref<engine::GameObject> itemParent;

  void Show() override;
  void OnClickPlay();
  void OnClickHome();
};

// "Popup Confirm Action": the two-button confirmation and the one-button warning.
class IPopupConfirmAction {
 public:
  static constexpr const char* kTemplateName = "Popup Confirm Action";
  virtual ~IPopupConfirmAction() = default;
  virtual void ShowConfirmAction(UiAction actionOk, UiAction actionNo, const std::string& txtDesc,
                                 const std::string& txtTile, EButtonColor okColor, const std::string& txtBtnOk,
                                 EButtonColor noColor, const std::string& txtBtnNo) = 0;
  virtual void ShowWarning(UiAction actionClose, const std::string& txtDesc, const std::string& txtTile,
                           EButtonColor okColor, const std::string& txtBtnOk) = 0;
};

// "Popup Order Profit" and "Popup End Day Summary" (the day summary's class
// overrides the same show).
class IPopupOrderProfit {
 public:
  static constexpr const char* kTemplateName = "Popup Order Profit";
  static constexpr const char* kEndDaySummary = "Popup End Day Summary";
  virtual ~IPopupOrderProfit() = default;
  virtual void Show(const OrderCompletionData& data, UiAction actionOnClose) = 0;
};

namespace Popups {
inline constexpr const char* kPreviewOrder = "Popup Preview Order";
inline constexpr const char* kLanguage = "Popup Language";

void ShowPopupPauseGame();
void ShowPopupEndGame();
void ShowPopupSetting();
// The language buttons (a template without a class of its own).
void ShowPopupLanguage();
// The running kitchen's order preview; hiding touches only a preview that
// was opened in this scene and is active.
void ShowPopupPreviewOrder();
void HidePopupPreviewOrder();
void ShowPopupConfirm(UiAction actionOk, UiAction actionNo, const std::string& txtDesc, const std::string& txtTile,
                      EButtonColor okColor, const std::string& txtBtnOk, EButtonColor noColor,
                      const std::string& txtBtnNo);
void ShowPopupWarning(UiAction actionClose, const std::string& txtDesc, const std::string& txtTile,
                      EButtonColor okColor, const std::string& txtBtnOk);
// actionOnClose runs once after the result has hidden.
void ShowPopupProfit(const OrderCompletionData& data, UiAction actionOnClose);
void ShowPopupEndDaySummary(const OrderCompletionData& data);
}  // namespace Popups
