/*
 * Opens the kitchen's popups by name through the UIManager and handles the buttons of the pause,
 * setting and end popups. Popups that need no data go through ShowPlain; those that need arguments
 * go through Open, which hands back the contract their class implements so that the call can pass
 * texts, results and actions. Without a UIManager the operations in Popups do nothing.
 */
#include "gameplay/hud/GameplayPopups.h"

#include "app/startup/GameManager.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "gameplay/OrderModel.h"

// ---- the display's popups

void PopupPauseGame::Show() {
  UIBase::Show();
  if (GameManager* gm = GameManager::Instance()) gm->TryActiveHackMode();
}

void PopupPauseGame::OnClickHome() {
  // The first action runs on confirm and leaves for home; the second is empty, so cancelling just
  // stays in the kitchen. The description text comes before the title in the argument list.
  Popups::ShowPopupConfirm(
      [] {
        if (GameManager* gm = GameManager::Instance()) gm->GoSceneHome();
      },
      [] {}, Helper::GetI2Translation("txt_return_home"), Helper::GetI2Translation("txt_warning"),
      EButtonColor::Blue, Helper::GetI2Translation("txt_confirm"), EButtonColor::Green,
      Helper::GetI2Translation("txt_cancel"));
}

void PopupSetting::Show() {
  UIBase::Show();
  GameManager* gm = GameManager::Instance();
  // This popup also opens in the kitchen on day 1, so the gesture is counted only when the game
  // state is Home.
  if (gm && gm->GameState() == EGameState::Home) gm->TryActiveHackMode();
}

void PopupSetting::OnClickLanguage() { Popups::ShowPopupLanguage(); }

void PopupEndgame::Show() { UIBase::Show(); }

void PopupEndgame::OnClickPlay() {
  if (GameManager* gm = GameManager::Instance()) gm->PlayGame();
}

void PopupEndgame::OnClickHome() {
  if (GameManager* gm = GameManager::Instance()) gm->GoSceneHome();
}

// ---- show operations

namespace {
// Null when there is no manager, so each caller checks the result before using it.
template <typename I>
I* Open(const char* name) {
  UIManager* m = UIManager::Instance();
  return m ? m->Open<I>(name) : nullptr;
}
void ShowPlain(const char* name) {
  if (UIManager* m = UIManager::Instance()) m->ShowUI(name);
}
}  // namespace

void Popups::ShowPopupPauseGame() { ShowPlain(PopupPauseGame::kTemplateName); }
void Popups::ShowPopupEndGame() { ShowPlain(PopupEndgame::kTemplateName); }
void Popups::ShowPopupSetting() { ShowPlain(PopupSetting::kTemplateName); }
void Popups::ShowPopupLanguage() { ShowPlain(kLanguage); }
void Popups::ShowPopupPreviewOrder() { ShowPlain(kPreviewOrder); }

void Popups::HidePopupPreviewOrder() {
  // Only a preview that was ever opened can need hiding.
  if (UIManager* m = UIManager::Instance(); m && m->dicUsedUI.count(kPreviewOrder)) m->HideUI(kPreviewOrder);
}

void Popups::ShowPopupConfirm(UiAction actionOk, UiAction actionNo, const std::string& txtDesc,
                              const std::string& txtTile, EButtonColor okColor, const std::string& txtBtnOk,
                              EButtonColor noColor, const std::string& txtBtnNo) {
  // If the popup cannot be opened, neither action runs, so a caller must not count on an answer.
  if (auto* p = Open<IPopupConfirmAction>(IPopupConfirmAction::kTemplateName))
    p->ShowConfirmAction(std::move(actionOk), std::move(actionNo), txtDesc, txtTile, okColor, txtBtnOk, noColor,
                         txtBtnNo);
}

void Popups::ShowPopupWarning(UiAction actionClose, const std::string& txtDesc, const std::string& txtTile,
                              EButtonColor okColor, const std::string& txtBtnOk) {
  if (auto* p = Open<IPopupConfirmAction>(IPopupConfirmAction::kTemplateName))
    p->ShowWarning(std::move(actionClose), txtDesc, txtTile, okColor, txtBtnOk);
}

void Popups::ShowPopupProfit(const OrderCompletionData& data, UiAction actionOnClose) {
  if (auto* p = Open<IPopupOrderProfit>(IPopupOrderProfit::kTemplateName)) p->Show(data, std::move(actionOnClose));
}

void Popups::ShowPopupEndDaySummary(const OrderCompletionData& data) {
  // The summary shares the profit popup's contract, but has nothing to run when it closes.
  if (auto* p = Open<IPopupOrderProfit>(IPopupOrderProfit::kEndDaySummary)) p->Show(data, {});
}
