#pragma once
// The small popups every feature shares:
//  - PopupShowReward ("Popup Show Reward"): what a received package gave;
//  - PopupConfirmAction ("Popup Confirm Action"): a two-button confirmation
//    or a one-button warning;
//  - PopupBaner ("Popup Baner"): a text banner at the top, middle or bottom;
//  - PopupRating ("Popup Rating"): the one-time rating request, which opens
//    the game's store page or "Popup Feedback".
// All texts passed in are shown as given; callers translate them first.
#include <memory>
#include <string>
#include <vector>

#include "app/wallet/PackageResource.h"
#include "app/wallet/RewardPopup.h"
#include "core/ui/CommonButton.h"
#include "core/ui/UIBase.h"
#include "engine/Routine.h"
#include "gameplay/GameplayEnums.h"
#include "gameplay/hud/GameplayPopups.h"
#include "meta/MetaPopups.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
class UiResourceItem;

class PopupShowReward : public UIBase, public IPopupShowReward {
 public:
  static constexpr float kRowInterval = 0.1f;

  // The row template (a UiResourceItem) and where rows are made.
  std::string itemPefabs;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<UiResourceItem>> lstItems;
  // What is shown: the given package's visible rewards, equal kinds merged.
  PackageResource package;

  using UIBase::Show;
  void Show(const PackageResource& resource) override;

 private:
  engine::Routine IEShowRows();
};

class PopupConfirmAction : public UIBase, public IPopupConfirmAction {
 public:
  engine::Ref<CommonButton> btnOk;
  engine::Ref<CommonButton> btnNo;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDesc;

  // Each button runs its action (when given) and then hides; without
  // actionNo the no button is hidden.
  void ShowConfirmAction(UiAction actionOk, UiAction actionNo, const std::string& txtDesc,
                         const std::string& txtTile, EButtonColor okColor, const std::string& txtBtnOk,
                         EButtonColor noColor, const std::string& txtBtnNo) override;
  // The one button hides first and then runs actionClose (when given).
  void ShowWarning(UiAction actionClose, const std::string& txtDesc, const std::string& txtTile, EButtonColor okColor,
                   const std::string& txtBtnOk) override;

 private:
  void SetTexts(const std::string& txtDesc, const std::string& txtTile);
};

class PopupBaner : public UIBase, public IPopupBaner {
 public:
  static constexpr float kFadeTime = 0.5f;

  engine::Ref<engine::ui::Image> bgBase;
  engine::Ref<engine::ui::Image> boxBaner;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Text> txtBaner;
  float topY = 600.0f;
  float middleY = 0.0f;
  float bottomY = -600.0f;
  // One action per request made since the banner last hid, in request order.
  std::vector<UiAction> actionOnHide;

  void ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position, float timeAutoHide,
                 UiAction actionOnHide) override;
  // A tap on the background; hides only when the last request allowed it.
  void OnClickBackground();

 protected:
  void AfterHideAction() override;

 private:
  engine::Routine IEAutoHide(float seconds);
  engine::RoutineHandle autoHide_;
  bool tapToHide_ = false;
};

class PopupRating : public UIBase {
 public:
  static constexpr const char* kTemplateName = "Popup Rating";
  // The game's store page (a build setting: "storeUrl" of BuildVersion).
  static std::string StoreUrl();

  // Shows and records at once that the request was shown.
  void Show() override;
  // Hides, then opens the store page.
  void OnClickRate();
  // Hides, then opens "Popup Feedback".
  void OnClickNot();
};
